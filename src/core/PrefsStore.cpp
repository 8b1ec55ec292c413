/*
 * Keeps the saved values in one in-memory table, filled from the save file by the first call that
 * needs them and written back whole by Flush. Setters and typed getters go through Loaded and then
 * Put or Read, which keep the ordered entry list and its key index in step. A getter can change
 * the table too, because a missing or mistyped key is stored with its fallback. BuildLine and
 * ParseLine are the two directions of the text format and must change together.
 */
#include "core/PrefsStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {

// Both separators include their spaces. Escaping puts a backslash between a space and a colon or
// semicolon, so a key such as "a : b" is written "a \: b" and is not split.
constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";
constexpr size_t kFieldsPerEntry = 3;

constexpr std::string_view kIntType = "System.Int32";
constexpr std::string_view kBoolType = "System.Boolean";
constexpr std::string_view kFloatType = "System.Single";
constexpr std::string_view kStringType = "System.String";

struct Table {
    bool loaded = false;
    bool changed = false;  // never cleared: once set, every flush rewrites the file
    bool writeFailed = false;
    std::vector<PrefsStore::Entry> entries;
    // Key to position in `entries`. Entries are never removed or reordered here, so a position
    // stays valid; removing one would mean renumbering the index.
    std::unordered_map<std::string, size_t> index;
};

Table& State() {
    static Table table;
    return table;
}

// Cuts the text at each separator and returns at least one piece, empty ones included. The pieces
// are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t begin = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, begin)) {
        pieces.push_back(text.substr(begin, at - begin));
        begin = at + separator.size();
    }
    pieces.push_back(text.substr(begin));
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text: ":" becomes "\:", which itself holds a colon, so
    // searching from the same place again would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Colons first, in both directions; a backslash itself is not escaped.
std::string Escape(std::string text) {
    return ReplaceAll(ReplaceAll(std::move(text), ":", "\\:"), ";", "\\;");
}
std::string Unescape(std::string_view text) {
    return ReplaceAll(ReplaceAll(std::string(text), "\\:", ":"), "\\;", ";");
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Accepts the text only when all of it is a number in range: "12" gives 12 as an int, while "12x",
// an empty text or a value too large for the type gives nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string_view TypeName(const PrefsStore::Value& value) {
    // The case numbers are the positions of the types in PrefsStore::Value; reordering that
    // variant would write wrong type names to the file.
    switch (value.index()) {
        case 0: return kIntType;
        case 1: return kBoolType;
        case 2: return kFloatType;
        default: return kStringType;
    }
}

std::string ValueText(const PrefsStore::Value& value) {
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (auto* f = std::get_if<float>(&value)) return fmt::format("{}", *f);
    return std::get<std::string>(value);
}

// The value of a piece, or nothing (logged) when its text does not fit its type.
std::optional<PrefsStore::Value> ParseValue(const std::string& key, const std::string& text,
                                            std::string_view type) {
    std::optional<PrefsStore::Value> value;
    if (type == kIntType) {
        if (auto i = ParseNumber<int>(text)) value = *i;
    } else if (type == kBoolType) {
        if (EqualsIgnoringCase(text, "true")) value = true;
        if (EqualsIgnoringCase(text, "false")) value = false;
    } else if (type == kFloatType) {
        if (auto f = ParseNumber<float>(text)) value = *f;
    } else if (type == kStringType) {
        value = text;
    } else {
        // Returns at once because the error is logged here; the check below would report the same
        // entry again.
        engine::log::Error("Unsupported type: {}", type);
        return std::nullopt;
    }
    if (!value)
        engine::log::Error("Save entry {} holds \"{}\", not a {}; ignored", key, text, type);
    return value;
}

void Put(Table& table, const std::string& key, PrefsStore::Value value) {
    auto found = table.index.find(key);
    if (found == table.index.end()) {
        table.index.emplace(key, table.entries.size());
        table.entries.push_back({key, std::move(value)});
    } else {
        table.entries[found->second].value = std::move(value);
    }
    table.changed = true;
}

Table& Loaded() {
    Table& table = State();
    if (table.loaded) return table;
    // Marked before the read, so a missing file gives an empty table once and is not looked for
    // again.
    table.loaded = true;
    auto content = engine::ReadFile(PrefsStore::Path());
    if (!content) return table;
    std::string_view line(*content);
    line = line.substr(0, line.find('\n'));
    for (auto& entry : PrefsStore::ParseLine(line)) {
        // The index entry comes first, as the next line moves the key out of `entry`. `changed`
        // stays false, so loading alone causes no rewrite.
        table.index.emplace(entry.key, table.entries.size());
        table.entries.push_back(std::move(entry));
    }
    return table;
}

// The stored value of the wanted type; a missing or mistyped entry is replaced by `fallback`.
template <class T>
T Read(const std::string& key, T fallback) {
    Table& table = Loaded();
    auto found = table.index.find(key);
    if (found != table.index.end()) {
        const auto& stored = table.entries[found->second].value;
        // The type must match exactly: an int stored under a key that is read as a bool is not
        // converted but replaced.
        if (auto* value = std::get_if<T>(&stored)) return *value;
        engine::log::Error("Save entry {} is a {}, read as a {}; using {}", key, TypeName(stored),
                           TypeName(PrefsStore::Value(fallback)), ValueText(fallback));
    }
    Put(table, key, fallback);
    return fallback;
}

}  // namespace

std::string PrefsStore::Path() {
    return engine::DataFolder::File(kFileName);
}

void PrefsStore::SetInt(const std::string& key, int value) {
    Put(Loaded(), key, value);
}
void PrefsStore::SetBool(const std::string& key, bool value) {
    Put(Loaded(), key, value);
}
int PrefsStore::GetInt(const std::string& key, int fallback) {
    return Read(key, fallback);
}
bool PrefsStore::GetBool(const std::string& key, bool fallback) {
    return Read(key, fallback);
}
bool PrefsStore::HasKey(const std::string& key) {
    return Loaded().index.contains(key);
}

void PrefsStore::Flush() {
    Table& table = Loaded();
    if (!table.changed) return;
    std::string path = Path();
    std::string error;
    if (!engine::WriteFileAtomically(path, BuildLine(table.entries) + "\n", &error)) {
        engine::log::Warning("Writing the save file {} failed: {}", path, error);
        table.writeFailed = true;
    }
}

bool PrefsStore::WriteEverFailed() {
    // Asks State rather than Loaded, so polling this does not cause the file to be read.
    return State().writeFailed;
}

std::string PrefsStore::BuildLine(const std::vector<Entry>& entries) {
    std::string line;
    for (const auto& entry : entries) {
        if (!line.empty()) line += kEntrySeparator;
        line += Escape(entry.key);
        line += kFieldSeparator;
        line += Escape(ValueText(entry.value));
        line += kFieldSeparator;
        line += TypeName(entry.value);
    }
    return line;
}

std::vector<PrefsStore::Entry> PrefsStore::ParseLine(std::string_view line) {
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> seen;
    if (line.empty()) return entries;
    for (std::string_view piece : Split(line, kEntrySeparator)) {
        if (piece.empty()) continue;  // a trailing separator leaves an empty piece
        auto fields = Split(piece, kFieldSeparator);
        if (fields.size() < kFieldsPerEntry) {
            engine::log::Error("Skipped a damaged save entry \"{}\"", piece);
            continue;
        }
        if (fields.size() > kFieldsPerEntry)
            engine::log::Warning("Save entry with {} fields; the first three are used",
                                 fields.size());
        // Unescaping waits until after the split; done earlier, it would bring back colons and
        // semicolons that look like separators.
        std::string key = Unescape(fields[0]);
        auto value = ParseValue(key, Unescape(fields[1]), fields[2]);
        if (!value) continue;
        // Tested after the value has parsed, so a damaged entry does not block a good later one
        // with the same key. emplace copies the key, leaving it intact for the log and the move
        // below.
        if (!seen.emplace(key, entries.size()).second) {
            engine::log::Error("Save entry {} appears again; the first is kept", key);
            continue;
        }
        entries.push_back({std::move(key), std::move(*value)});
    }
    return entries;
}
