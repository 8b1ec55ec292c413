#include "engine/ui/Localization.h"

#include <map>
#include <nlohmann/json.hpp>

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
    std::map<std::string, Table, std::less<>> tables;  // by language name
    std::string language{kFallback};
};

State& Tables() {
    static State state;
    return state;
}

}  // namespace

bool Localization::Load(const std::string& folder) {
    bool ok = true;
    for (const LanguageFile& lang : kLanguages) {
        std::string file = std::string(lang.code) + ".json";
        std::optional<std::string> text = ReadFile(folder + "/" + file);
        if (!text) {
            log::Error("{}: cannot be read from {}", file, folder);
            ok = false;
            continue;
        }
        Table table;
        try {
            auto json = nlohmann::json::parse(*text);
            if (!json.is_object()) throw std::runtime_error("the texts are not an object");
            for (auto& [key, value] : json.items()) {
                if (!value.is_string()) {
                    log::Error("{}: {} is not a text", file, key);
                    ok = false;
                    continue;
                }
                table[key] = value.get<std::string>();
            }
        } catch (const std::exception& e) {
            log::Error("{}: {}", file, e.what());
            ok = false;
        }
        Tables().tables[std::string(lang.name)] = std::move(table);
    }
    return ok;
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
    for (std::string_view language : {std::string_view(Tables().language), kFallback}) {
        auto table = Tables().tables.find(language);
        if (table == Tables().tables.end()) continue;
        if (auto it = table->second.find(key); it != table->second.end()) return it->second;
    }
    return std::string(key);
}

}  // namespace engine
