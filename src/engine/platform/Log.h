#pragma once
/// The engine's log. The game is talkative, some of it every frame: the terminal shows only
/// faults unless verbose, the file in the data folder is bounded, and a line that nobody will
/// read is never formatted. Errors are lines that the game itself logs as such; faults are the
/// engine's own reports of a broken callback.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error, Fault };

/// Opens the bounded log file (none when `file` is empty).
void Open(const std::string& file, bool verbose);
/// Whether a line of that level goes anywhere.
bool Wanted(Level level);
void Write(Level level, std::string_view line);
/// Lines written at Error level since launch, for tests that watch for them.
int ErrorCount();
/// The last line written at Error level, for tests.
std::string LastError();

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
    if (Wanted(Level::Debug)) Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    if (Wanted(Level::Info)) Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    if (Wanted(Level::Warning)) Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    if (Wanted(Level::Error)) Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Fault, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine::log
