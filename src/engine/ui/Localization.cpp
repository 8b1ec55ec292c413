/*
 * Reads each language's JSON files into one table in memory and answers lookups by key from there.
 * Load builds the tables, SetLanguage chooses the current one, and Get and Has look through that
 * choice. The tables and the choice share one static state, so until Load has run there is nothing
 * to find and Get returns the key it was given.
 */
#include "engine/ui/Localization.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct LanguageFile {
    std::string_view name;
    std::string_view code;  // the table's file name
};
constexpr LanguageFile kLanguages[] = {{"English", "en"}, {"French", "fr"}};
constexpr std::string_view kFallback = "English";

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, Table, std::less<>> tables;  // by language name
    std::string language{kFallback};
};

State& Tables() {
    static State state;
    return state;
}

// Adds one file's texts to the table; a key that another file already holds is an error.
bool ReadTable(const std::string& path, const std::string& file, Table& table) {
    std::optional<std::string> text = ReadFile(path);
    if (!text) {
        log::Error("{}: cannot be read", file);
        return false;
    }
    bool ok = true;
    try {
        // Parsing throws before any entry is added, so a malformed file contributes nothing.
        auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("the texts are not an object");
        for (auto& [key, value] : json.items()) {
            if (!value.is_string()) {
                // A bad entry is skipped and the loop goes on, so one run can report several of
                // them. For a repeated key, the text added first stays.
                log::Error("{}: {} is not a text", file, key);
                ok = false;
            } else if (!table.emplace(key, value.get<std::string>()).second) {
                log::Error("{}: {} is already given by another file", file, key);
                ok = false;
            }
        }
    } catch (const std::exception& e) {
        log::Error("{}: {}", file, e.what());
        ok = false;
    }
    return ok;
}

}  // namespace

bool Localization::Load(const std::string& folder) {
    bool ok = true;
    for (const LanguageFile& lang : kLanguages) {
        // One folder a language, one file a family of screens, read in name order.
        const std::filesystem::path dir = std::filesystem::path(folder) / lang.code;
        std::vector<std::filesystem::path> files;
        std::error_code error;
        // With the error code passed, a folder that cannot be opened gives an empty loop, reported
        // below.
        for (const auto& entry : std::filesystem::directory_iterator(dir, error))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        if (error || files.empty()) {
            log::Error("{}: holds no texts", dir.string());
            ok = false;
        }
        // Directory order is unspecified; sorting fixes which file keeps a repeated key, a.json
        // before b.json.
        std::sort(files.begin(), files.end());
        Table table;
        for (const auto& path : files) {
            const std::string file = std::string(lang.code) + "/" + path.filename().string();
            // ReadTable stands left of && so that it still runs after an earlier file has failed.
            ok = ReadTable(path.string(), file, table) && ok;
        }
        // Replaces the language's whole table, even with a partial or empty one.
        Tables().tables[std::string(lang.name)] = std::move(table);
    }
    return ok;
}

std::vector<std::string> Localization::Keys(std::string_view language) {
    std::vector<std::string> keys;
    if (auto table = Tables().tables.find(language); table != Tables().tables.end())
        for (const auto& [key, text] : table->second) keys.push_back(key);
    return keys;
}

bool Localization::SetLanguage(std::string_view language) {
    for (const LanguageFile& lang : kLanguages)
        if (lang.name == language) {
            Tables().language = std::string(language);
            return true;
        }
    log::Error("no language called '{}'", language);
    return false;
}

const std::string& Localization::Language() {
    return Tables().language;
}

bool Localization::Has(std::string_view key) {
    auto table = Tables().tables.find(Tables().language);
    return table != Tables().tables.end() && table->second.contains(key);
}

std::string Localization::Get(std::string_view key) {
    // With French current, a key held only by English misses in the first pass and is found in the
    // second.
    for (std::string_view language : {std::string_view(Tables().language), kFallback}) {
        auto table = Tables().tables.find(language);
        if (table == Tables().tables.end()) continue;
        if (auto it = table->second.find(key); it != table->second.end()) return it->second;
    }
    return std::string(key);
}

}  // namespace engine
