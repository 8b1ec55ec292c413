#pragma once
/// The game's texts by key, one table a language, read from the `.json` files (each a flat object
/// of key to text) in the language's folder `<code>/` of the texts folder; a key belongs to one
/// file only. Get falls back to English and then to the key itself, so a missing translation
/// shows something readable and a missing key shows where it is.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Localization {
public:
    /// Reads every language's table from the folder; false (and a log line naming the file and
    /// the key) if one is missing or broken. English must be there.
    static bool Load(const std::string& folder);
    /// "English" or "French"; an unknown name is logged and leaves the language as it was.
    static bool SetLanguage(std::string_view language);
    static const std::string& Language();
    static std::string Get(std::string_view key);
    /// Whether the current language (not the fallback) has the key.
    static bool Has(std::string_view key);
    /// Every key of a language's own table, in order.
    static std::vector<std::string> Keys(std::string_view language);
};

/// Shorthand for the content's labels.
inline std::string Text(std::string_view key) {
    return Localization::Get(key);
}

/// A text as a title, its first letter in capitals: names that begin in lower case to sit inside
/// a sentence ("play 10 levels in the Winter Pass") stand at the head of a card.
inline std::string TitleText(std::string_view key) {
    std::string text = Localization::Get(key);
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace engine
