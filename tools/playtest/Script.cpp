/*
 * Turns the text of a playtest script into commands, and words of a command into a condition.
 * ParseScript takes one line at a time: it cuts the comment, splits the rest into words, and makes
 * the first word the verb and the others its arguments. Verbs are not checked here, so a misspelt
 * one still parses. ParseCondition works on words already split, so a quoted value reaches it as
 * one argument.
 */
#include "playtest/Script.h"

#include <sstream>

namespace playtest {
namespace {

// A quote opens a quoted word only where a word starts: x"y z gives x"y and z. A pair of quotes
// with nothing between them gives an empty word, so an argument can be empty.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string* error) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            auto end = line.find('"', i + 1);
            if (end == std::string::npos) {
                if (error) *error = "unterminated quote";
                return false;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        auto end = line.find_first_of(" \t", i);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

// Has to run before the split, while the quotes are still there to protect a # inside a quoted
// text.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

}  // namespace

std::optional<std::vector<Command>> ParseScript(const std::string& source, std::string* error) {
    std::vector<Command> commands;
    std::istringstream in(source);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so that reported numbers match the script.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words;
        std::string why;
        if (!SplitWords(StripComment(line), words, &why)) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        if (words.empty()) continue;
        Command c;
        c.line = number;
        c.text = line;
        c.verb = words.front();
        c.args.assign(words.begin() + 1, words.end());
        commands.push_back(std::move(c));
    }
    return commands;
}

size_t ParseCondition(const std::vector<std::string>& args, size_t first, Condition& out) {
    // A kind needs a value after it. Whenever 0 is returned, out is left unchanged.
    if (first + 1 >= args.size()) return 0;
    const std::string& kind = args[first];
    using K = Condition::Kind;
    if (kind == "state")
        out.kind = K::State;
    else if (kind == "scene")
        out.kind = K::Scene;
    else if (kind == "visible")
        out.kind = K::Visible;
    else if (kind == "hidden")
        out.kind = K::Hidden;
    else if (kind == "text")
        out.kind = K::Text;
    else if (kind == "notifications")
        out.kind = K::Notifications;
    else if (kind == "deeplink")
        out.kind = K::DeepLink;
    else
        return 0;
    out.value = args[first + 1];
    return 2;
}

}  // namespace playtest
