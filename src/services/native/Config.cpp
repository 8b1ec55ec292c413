/*
 * Turns the configuration text into a checked document and answers questions about it. Load reads
 * the text into local values, has the helpers check them and replaces the stored state only when
 * everything is right. A check that fails throws Bad with the path of the key, which Load turns
 * into its error text. The getters lock the same mutex and return copies, so a caller's result
 * stays valid through a later reload.
 */
#include "services/native/Config.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace opaline {
namespace {

using nlohmann::json;

/// Raised by the checks with the path of the key that is wrong.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds the paths for messages: list "events.triggers" and index 2 give "events.triggers[2]",
// counted from 0.
std::string Item(const std::string& list, size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

/// What the record model leaves open and the library needs: every mediator, unit, trigger,
/// action and text has its name.
void CheckNames(const OpalineConfig& doc) {
    const auto& mediators = doc.ads.ad_mediators;
    for (size_t m = 0; m < mediators.size(); ++m) {
        const std::string at = Item("ads.ad_mediators", m);
        if (!mediators[m].name) throw Bad(at + ".name is missing");
        // A generic lambda, since banners, interstitials and rewarded videos are lists of
        // different record types that share the name field.
        auto units = [&](const auto& list, const char* key) {
            for (size_t i = 0; i < list.size(); ++i)
                if (!list[i].name) throw Bad(Item(at + "." + key, i) + ".name is missing");
        };
        units(mediators[m].banners, "banners");
        units(mediators[m].interstitials, "interstitials");
        units(mediators[m].rewarded_videos, "rewarded_videos");
    }
    const auto& triggers = doc.events.triggers;
    for (size_t t = 0; t < triggers.size(); ++t) {
        const std::string at = Item("events.triggers", t);
        if (!triggers[t].event) throw Bad(at + ".event is missing");
        for (size_t a = 0; a < triggers[t].actions.size(); ++a)
            if (!triggers[t].actions[a].action)
                throw Bad(Item(at + ".actions", a) + ".action is missing");
    }
    const auto& texts = doc.localizations.texts;
    for (size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].key) throw Bad(Item("localizations.texts", i) + ".key is missing");
}

/// The object under `key`, if the document has one there; anything else there is wrong.
const json* Section(const json& doc, const char* key) {
    // A missing key and an explicit null are treated alike, as a section left out. The returned
    // pointer leads into the document and is valid only as long as that lives.
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return nullptr;
    if (!it->is_object()) throw Bad(std::string(key) + " must be an object");
    return &*it;
}

/// The library's own keys: the servers, the limits of downloads and the debug keywords.
void ReadOwnKeys(const json& doc, std::map<std::string, std::string>& servers, HttpLimits& limits,
                 std::vector<std::string>& keywords) {
    if (const json* list = Section(doc, "servers"))
        for (const auto& [name, value] : list->items()) {
            if (!value.is_string()) throw Bad("servers." + name + " must be a text");
            servers[name] = value.get<std::string>();
        }
    if (const json* http = Section(doc, "http")) {
        // A key left out keeps the value already in the limits, so the defaults of HttpLimits
        // stand. The number must be written as an integer: 3000 is taken, while 3000.0 and 0 are
        // refused.
        auto take = [&](const char* key, int64_t& into) {
            auto it = http->find(key);
            if (it == http->end() || it->is_null()) return;
            if (!it->is_number_integer())
                throw Bad(std::string("http.") + key + " must be a whole number");
            if (it->get<int64_t>() <= 0) throw Bad(std::string("http.") + key + " must be above 0");
            into = it->get<int64_t>();
        };
        take("connect_timeout_ms", limits.connectTimeoutMs);
        take("timeout_ms", limits.timeoutMs);
        take("max_bytes", limits.maxBytes);
    }
    if (const json* debug = Section(doc, "debug")) {
        auto it = debug->find("keywords");
        // Leaves the whole function, which is fine only while this is the last section to be read.
        if (it == debug->end() || it->is_null()) return;
        if (!it->is_array()) throw Bad("debug.keywords must be a list");
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_string()) throw Bad(Item("debug.keywords", i) + " must be a text");
            keywords.push_back((*it)[i].get<std::string>());
        }
    }
}

template <class Unit>
void AddUnits(const std::string& mediator, const std::vector<Unit>& list,
              std::vector<AdUnit>& into) {
    for (const Unit& u : list) {
        AdUnit unit{.mediator = mediator, .name = u.name.value_or(""), .groups = u.groups};
        // The branch is compiled for banners alone, so the other record types need not have a
        // size, an anchor or offsets.
        if constexpr (std::is_same_v<Unit, OpalineConfig::AdBanner>) {
            unit.width = u.width;
            unit.height = u.height;
            unit.anchor = u.anchor.value_or("");
            unit.offsetX = u.offset_x;
            unit.offsetY = u.offset_y;
        }
        into.push_back(std::move(unit));
    }
}

/// The text of a localisation in a language of the document, if it has one.
const std::optional<std::string>* InLanguage(const OpalineConfig::Localization& l,
                                             const std::string& language) {
    // The table holds pointers to the localisation's own fields, so the result is valid only as
    // long as that record. Null means the code is not in the table; a pointer to an empty optional
    // means the language is known but has no text. Codes must match exactly, so "pt-BR" is not
    // found under "pt".
    const std::pair<const char*, const std::optional<std::string>*> kLanguages[] = {
        {"en", &l.en}, {"fr", &l.fr}, {"de", &l.de}, {"es", &l.es}, {"it", &l.it},
        {"ru", &l.ru}, {"pt", &l.pt}, {"ko", &l.ko}, {"zh", &l.zh}, {"ja", &l.ja}};
    for (const auto& [code, text] : kLanguages)
        if (language == code) return text;
    return nullptr;
}

}  // namespace

bool Config::Load(const std::string& text, std::string& error) {
    // With exceptions switched off, the parser returns a discarded value for malformed text. This
    // copy serves ReadOwnKeys; OpalineConfig::Load is given the text itself.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the document is not JSON";
        return false;
    }
    OpalineConfig parsed;
    std::map<std::string, std::string> newServers;
    HttpLimits newLimits;
    std::vector<std::string> newKeywords;
    try {
        parsed = OpalineConfig::Load(text);
        CheckNames(parsed);
        // Fills its results as it goes and may throw halfway, which is why it gets local variables
        // and not the members.
        ReadOwnKeys(doc, newServers, newLimits, newKeywords);
    } catch (const std::exception& bad) {  // nothing may cross the library's boundary
        error = bad.what();
        return false;
    }
    // Parsing and checking are done by now, so the lock is held only for the exchange and readers
    // see either the old configuration or the new one, never a mixture. A failed load has returned
    // before this point and leaves the earlier configuration in force.
    std::lock_guard guard(lock);
    document = std::move(parsed);
    servers = std::move(newServers);
    limits = newLimits;
    keywords = std::move(newKeywords);
    loaded = true;
    return true;
}

bool Config::Loaded() const {
    std::lock_guard guard(lock);
    return loaded;
}

std::vector<std::string> Config::Mediators() const {
    std::lock_guard guard(lock);
    std::vector<std::string> names;
    // The name is an optional in the record, but CheckNames has refused any document that lacks
    // one, so the fallback is not reached for a loaded document.
    for (const auto& m : document.ads.ad_mediators) names.push_back(m.name.value_or(""));
    return names;
}

// Units come in document order, mediator by mediator, each carrying its mediator's name. They are
// copies, which lets Ads::Refresh move them into its own table.
std::vector<AdUnit> Config::Units(AdKind kind) const {
    std::lock_guard guard(lock);
    std::vector<AdUnit> units;
    for (const auto& m : document.ads.ad_mediators) {
        const std::string mediator = m.name.value_or("");
        switch (kind) {
            case AdKind::Banner: AddUnits(mediator, m.banners, units); break;
            case AdKind::Interstitial: AddUnits(mediator, m.interstitials, units); break;
            case AdKind::RewardedVideo: AddUnits(mediator, m.rewarded_videos, units); break;
        }
    }
    return units;
}

std::vector<Trigger> Config::Triggers() const {
    std::lock_guard guard(lock);
    std::vector<Trigger> triggers;
    for (const auto& t : document.events.triggers) {
        Trigger trigger{.event = t.event.value_or(""), .wait = t.wait};
        for (const auto& action : t.actions) trigger.actions.push_back(action.action.value_or(""));
        triggers.push_back(std::move(trigger));
    }
    return triggers;
}

// Returns nullopt only for an unknown key. A known key falls back to English and then to an empty
// text: with en "Hello" and an empty fr, asking for "fr" gives "Hello". If a key occurs twice, the
// first entry decides.
std::optional<std::string> Config::Text(const std::string& key, const std::string& language) const {
    std::lock_guard guard(lock);
    for (const auto& t : document.localizations.texts) {
        if (t.key != key) continue;
        const std::optional<std::string>* text = InLanguage(t, language);
        if (text && *text && !(*text)->empty()) return **text;
        return t.en.value_or("");
    }
    return std::nullopt;
}

// Keys keep the document's order, which is therefore the order in which Ads rotates its house
// cards.
std::vector<std::string> Config::KeysWithPrefix(const std::string& prefix) const {
    std::lock_guard guard(lock);
    std::vector<std::string> keys;
    for (const auto& t : document.localizations.texts)
        if (t.key && t.key->starts_with(prefix)) keys.push_back(*t.key);
    return keys;
}

std::string Config::Server(const std::string& name) const {
    std::lock_guard guard(lock);
    auto it = servers.find(name);
    // An unknown server gives an empty string, so callers need to test for that before using the
    // result.
    return it == servers.end() ? std::string() : it->second;
}

HttpLimits Config::Limits() const {
    std::lock_guard guard(lock);
    // Before the first successful load these are the defaults of HttpLimits. Each load starts from
    // those again, so a limit dropped from the document does not linger.
    return limits;
}

std::vector<std::string> Config::DebugKeywords() const {
    std::lock_guard guard(lock);
    return keywords;
}

}  // namespace opaline
