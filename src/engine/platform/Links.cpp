/*
 * Checks a link against a list of schemes and refused characters, then hands it to a desktop
 * handler in a child process. Open runs Allowed first, notes the link, and stops there in
 * recording mode; otherwise it spawns the handler and remembers its process id. That state is
 * shared by the static methods and lasts as long as the program.
 */
#include "engine/platform/Links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/platform/Log.h"

// POSIX leaves this declaration to the program; it passes the game's environment on to the
// handler.
extern char** environ;

namespace engine {
namespace {

// Schemes compared without case, as browsers do.
constexpr std::array<std::string_view, 6> kSchemes = {
    "http://", "https://", "mailto:", "market://", "itms-apps://", "itms-appss://"};
// Characters that mean something to a shell; a real link carries them percent-encoded.
constexpr std::string_view kRefused = " \t\"'`$;|<>\\^{}";
constexpr const char* kHandler = "xdg-open";

struct State {
    bool recordOnly = false;
    std::vector<std::string> opened;
    std::vector<pid_t> children;
};

State& Get() {
    static State state;
    return state;
}

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// Handlers exit on their own; collect them so that none lingers as a zombie.
void ReapChildren(State& state) {
    // With WNOHANG, waitpid gives 0 while the child still runs. Its id after exit, or -1 when
    // there is nothing to wait for, drops the entry.
    std::erase_if(state.children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool Links::Allowed(const std::string& url) {
    if (!std::any_of(kSchemes.begin(), kSchemes.end(),
                     [&](std::string_view s) { return StartsWithScheme(url, s); }))
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // The two bounds refuse control characters, the space, DEL and each byte of a non-ASCII
        // character.
        return u < 0x21 || u >= 0x7f || kRefused.find(c) != std::string_view::npos;
    });
}

bool Links::Open(const std::string& url) {
    State& state = Get();
    if (!Allowed(url)) {
        log::Warning("refused to open a link that is not a web, mail or store link");
        return false;
    }
    state.opened.push_back(url);
    if (state.recordOnly) return true;
    ReapChildren(state);

    // The handler's chatter stays off the game's terminal.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = kHandler;
    // argv takes pointers to mutable characters, so the constants are copied into strings that
    // outlive the spawn call.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The result is itself the error number, and 0 means only that the handler started, not that
    // it could show the link.
    int error = posix_spawnp(&pid, kHandler, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        log::Error("cannot start {} to open a link", kHandler);
        return false;
    }
    state.children.push_back(pid);
    return true;
}

void Links::SetRecordOnly(bool recordOnly) {
    Get().recordOnly = recordOnly;
}

bool Links::RecordOnly() {
    return Get().recordOnly;
}

// The reference is to the live list, which a later Open may grow and reallocate; copy what must
// outlast that.
const std::vector<std::string>& Links::Opened() {
    return Get().opened;
}

}  // namespace engine
