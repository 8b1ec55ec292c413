/*
 * Answers questions about the app, the machine and the user's language. The app's identifier and
 * version live in one shared object with defaults that hold until SetApp replaces them. The model
 * and the language are worked out afresh on each call, from system files and environment
 * variables, with a fallback when those say nothing. SystemLanguage picks a locale and leaves its
 * meaning to LanguageOfLocale.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/platform/Files.h"

namespace engine {
namespace {

struct App {
    std::string identifier = "com.velmontra.game";
    std::string version = "0.0.0";
};

App& Get() {
    static App app;
    return app;
}

// Two-letter language codes and the names the game's services expect.
constexpr auto kLanguages = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
});

// Strips white space at both ends; text of nothing but white space comes out empty, which
// DeviceModel takes as no answer. The casts are needed because isspace is undefined for negative
// char values.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

}  // namespace

void DeviceInfo::SetApp(std::string identifier, std::string version) {
    Get().identifier = std::move(identifier);
    Get().version = std::move(version);
}

const std::string& DeviceInfo::AppIdentifier() {
    return Get().identifier;
}

const std::string& DeviceInfo::AppVersion() {
    return Get().version;
}

std::string DeviceInfo::DeviceModel() {
    for (const char* file :
         {"/sys/devices/virtual/dmi/id/product_name", "/sys/firmware/devicetree/base/model"}) {
        // A file that cannot be read, or is blank once trimmed, passes the turn to the next one.
        // Text without a zero is kept whole, as substr then runs to the end.
        if (auto content = ReadFile(file)) {
            // The device tree ends its string with a zero.
            std::string model = Trimmed(content->substr(0, content->find('\0')));
            if (!model.empty()) return model;
        }
    }
    // Neither file named a model, so the kernel's machine field stands in, as in "Linux x86_64".
    utsname name{};
    if (uname(&name) == 0) return std::string("Linux ") + name.machine;
    return "Linux";
}

std::string DeviceInfo::LanguageOfLocale(const std::string& locale) {
    // The C locale speaks English.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "English";
    std::string code;
    // Takes the leading letters in lower case: "fr_CH.UTF-8" stops at the underscore and leaves
    // "fr", which the table turns into "French".
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The whole code must match, so a three-letter code such as "fil" is "Unknown" and not taken
    // for "fi".
    for (const auto& [key, name] : kLanguages)
        if (key == code) return std::string(name);
    return "Unknown";
}

std::string DeviceInfo::SystemLanguage() {
    // The order in which the C library picks the language of messages; LANGUAGE is a list.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !value[0]) continue;
        std::string first(value);
        // "de:en" gives "de"; a value without a colon stays whole. If nothing stands before the
        // colon, the next variable is tried.
        first = first.substr(0, first.find(':'));
        if (!first.empty()) return LanguageOfLocale(first);
    }
    return "English";
}

}  // namespace engine
