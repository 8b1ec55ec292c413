/*
 * Routes log lines to a terminal logger and an optional rotating file. The header's templates ask
 * Wanted before formatting and then call Write, which hands the line to the file if one is open,
 * and to the terminal for faults or in verbose mode. Error lines also update a counter and a
 * last-line string that tests read back.
 */
#include "engine/platform/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace engine::log {
namespace {

constexpr size_t kLogFileBytes = size_t{2} * 1024 * 1024;
// Counts the rotated files kept beside the current one, so the log takes about 3 x 2 MiB = 6 MiB
// at most.
constexpr size_t kLogFiles = 2;

struct Sinks {
    std::shared_ptr<spdlog::logger> terminal;
    std::shared_ptr<spdlog::logger> file;
    bool verbose = false;
};

Sinks& Get() {
    // Built once, on first use, so lines can be written before Open; spdlog refuses to register
    // the same logger name twice.
    static Sinks sinks = [] {
        Sinks s;
        s.terminal = spdlog::stderr_color_mt("velmontra");
        s.terminal->set_pattern("%^%l%$: %v");
        return s;
    }();
    return sinks;
}

std::atomic<int> errors{0};

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
        case Level::Fault: return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

void Open(const std::string& file, bool verbose) {
    Sinks& s = Get();
    s.verbose = verbose;
    if (!file.empty()) {
        try {
            s.file = spdlog::rotating_logger_mt("velmontra-file", file, kLogFileBytes, kLogFiles);
            s.file->set_level(spdlog::level::debug);
            s.file->flush_on(spdlog::level::warn);
            spdlog::flush_every(std::chrono::seconds(1));  // so a crash loses at most a second
        } catch (const spdlog::spdlog_ex& e) {
            // Failing to open the file is no reason to stop: logging goes on with the terminal.
            s.terminal->warn("cannot open the log file {}: {}", file, e.what());
        }
    }
}

std::mutex lastErrorLock;
std::string lastError;

// Relies on the order of Level, where Error and Fault come last.
bool Wanted(Level level) {
    const Sinks& s = Get();
    // Errors are always formatted: tests and the playtest watch for them.
    return s.file || s.verbose || level >= Level::Error;
}

void Write(Level level, std::string_view line) {
    Sinks& s = Get();
    // Faults are not counted here, so ErrorCount and LastError cover the Error level alone.
    if (level == Level::Error) {
        ++errors;
        std::lock_guard lock(lastErrorLock);
        lastError = line;
    }
    if (s.file) s.file->log(ToSpd(level), line);
    if (s.verbose || level == Level::Fault) s.terminal->log(ToSpd(level), line);
}

int ErrorCount() {
    return errors;
}

std::string LastError() {
    // The copy is made under the lock, as another thread may be replacing the string.
    std::lock_guard lock(lastErrorLock);
    return lastError;
}

}  // namespace engine::log
