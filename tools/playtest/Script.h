#pragma once
/// A playtest script: one command a line, `#` starts a comment.

#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Command {
    int line = 0;
    std::string text;               // the line as written, for failure reports
    std::string verb;               // "tap", "tap?", "until", ...
    std::vector<std::string> args;  // words; a "quoted text" is one word without its quotes
};

/// A condition of `expect` and `until`.
struct Condition {
    enum class Kind { State, Scene, Visible, Hidden, Text, Notifications, DeepLink } kind;
    std::string value;
};

/// Splits a script into commands. Fills `error` and returns nothing on a malformed line.
std::optional<std::vector<Command>> ParseScript(const std::string& source, std::string* error);

/// Reads a condition from `args` starting at `first`; returns how many words it took (0 if none).
size_t ParseCondition(const std::vector<std::string>& args, size_t first, Condition& out);

}  // namespace playtest
