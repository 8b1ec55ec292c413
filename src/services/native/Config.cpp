#include "services/native/Config.h"

#include <stdexcept>

namespace opaline {
namespace {

using nlohmann::json;

/// Raised by the checks with the path of the key that is wrong.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const json* Member(const json& object, const char* key, json::value_t type, const std::string& at) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    bool ok =
        it->type() == type || (type == json::value_t::number_integer && it->is_number_integer());
    if (!ok) {
        static constexpr const char* kTypeNames[] = {
            "null",          "an object",      "a list",         "a text",
            "true or false", "a whole number", "a whole number", "a number"};
        auto index = static_cast<size_t>(type);
        throw Bad(at + key + " must be " +
                  (index < std::size(kTypeNames) ? kTypeNames[index] : "something else"));
    }
    return &*it;
}

void CheckTexts(const json& list, const std::string& at) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].is_string()) throw Bad(at + "[" + std::to_string(i) + "] must be a text");
}

void CheckUnits(const json& mediator, const char* key, bool banner, const std::string& at) {
    const json* units = Member(mediator, key, json::value_t::array, at);
    if (!units) return;
    for (size_t i = 0; i < units->size(); ++i) {
        std::string here = at + key + "[" + std::to_string(i) + "].";
        const json& unit = (*units)[i];
        if (!unit.is_object()) throw Bad(here.substr(0, here.size() - 1) + " must be an object");
        if (!Member(unit, "name", json::value_t::string, here)) throw Bad(here + "name is missing");
        if (const json* groups = Member(unit, "groups", json::value_t::array, here))
            CheckTexts(*groups, here + "groups");
        Member(unit, "adunit_id", json::value_t::string, here);
        if (banner) {
            for (const char* number : {"width", "height", "offset_x", "offset_y"})
                Member(unit, number, json::value_t::number_integer, here);
            Member(unit, "anchor", json::value_t::string, here);
        }
    }
}

void Check(const json& doc) {
    if (!doc.is_object()) throw Bad("the document must be a JSON object");
    Member(doc, "version", json::value_t::string, "");
    if (const json* ads = Member(doc, "ads", json::value_t::object, "")) {
        if (const json* mediators = Member(*ads, "ad_mediators", json::value_t::array, "ads.")) {
            for (size_t i = 0; i < mediators->size(); ++i) {
                std::string here = "ads.ad_mediators[" + std::to_string(i) + "].";
                const json& m = (*mediators)[i];
                if (!m.is_object()) throw Bad(here + " must be an object");
                if (!Member(m, "name", json::value_t::string, here))
                    throw Bad(here + "name is missing");
                CheckUnits(m, "banners", true, here);
                CheckUnits(m, "interstitials", false, here);
                CheckUnits(m, "rewarded_videos", false, here);
            }
        }
    }
    if (const json* events = Member(doc, "events", json::value_t::object, "")) {
        if (const json* triggers = Member(*events, "triggers", json::value_t::array, "events.")) {
            for (size_t i = 0; i < triggers->size(); ++i) {
                std::string here = "events.triggers[" + std::to_string(i) + "].";
                const json& t = (*triggers)[i];
                if (!t.is_object() || !Member(t, "event", json::value_t::string, here))
                    throw Bad(here + "event is missing");
                Member(t, "wait", json::value_t::boolean, here);
                if (const json* actions = Member(t, "actions", json::value_t::array, here))
                    for (size_t a = 0; a < actions->size(); ++a)
                        if (!(*actions)[a].is_object() ||
                            !Member((*actions)[a], "action", json::value_t::string,
                                    here + "actions[" + std::to_string(a) + "]."))
                            throw Bad(here + "actions[" + std::to_string(a) +
                                      "].action is missing");
            }
        }
    }
    if (const json* loc = Member(doc, "localizations", json::value_t::object, "")) {
        if (const json* texts = Member(*loc, "texts", json::value_t::array, "localizations.")) {
            for (size_t i = 0; i < texts->size(); ++i) {
                std::string here = "localizations.texts[" + std::to_string(i) + "].";
                if (!(*texts)[i].is_object() ||
                    !Member((*texts)[i], "key", json::value_t::string, here))
                    throw Bad(here + "key is missing");
            }
        }
    }
    if (const json* servers = Member(doc, "servers", json::value_t::object, ""))
        for (const auto& [name, value] : servers->items())
            if (!value.is_string()) throw Bad("servers." + name + " must be a text");
    if (const json* http = Member(doc, "http", json::value_t::object, "")) {
        for (const char* limit : {"connect_timeout_ms", "timeout_ms", "max_bytes"})
            if (const json* v = Member(*http, limit, json::value_t::number_integer, "http."))
                if (v->get<int64_t>() <= 0)
                    throw Bad(std::string("http.") + limit + " must be above 0");
    }
    if (const json* debug = Member(doc, "debug", json::value_t::object, ""))
        if (const json* words = Member(*debug, "keywords", json::value_t::array, "debug."))
            CheckTexts(*words, "debug.keywords");
}

std::string TextOr(const json& object, const char* key, std::string fallback = {}) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int IntOr(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

const json& Path(const json& doc, std::initializer_list<const char*> keys) {
    static const json kNone;
    const json* at = &doc;
    for (const char* key : keys) {
        if (!at->is_object()) return kNone;
        auto it = at->find(key);
        if (it == at->end()) return kNone;
        at = &*it;
    }
    return *at;
}

}  // namespace

bool Config::Load(const std::string& text, std::string& error) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the document is not JSON";
        return false;
    }
    try {
        Check(doc);
    } catch (const Bad& bad) {
        error = bad.what();
        return false;
    }
    std::lock_guard guard(lock);
    document = std::move(doc);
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
    const json& mediators = Path(document, {"ads", "ad_mediators"});
    if (mediators.is_array())
        for (const json& m : mediators) names.push_back(TextOr(m, "name"));
    return names;
}

std::vector<AdUnit> Config::Units(AdKind kind) const {
    static constexpr const char* kKeys[] = {"banners", "interstitials", "rewarded_videos"};
    std::lock_guard guard(lock);
    std::vector<AdUnit> units;
    const json& mediators = Path(document, {"ads", "ad_mediators"});
    if (!mediators.is_array()) return units;
    for (const json& m : mediators) {
        const json& list = Path(m, {kKeys[static_cast<int>(kind)]});
        if (!list.is_array()) continue;
        for (const json& u : list) {
            AdUnit unit{.mediator = TextOr(m, "name"), .name = TextOr(u, "name")};
            if (auto g = u.find("groups"); g != u.end() && g->is_array())
                for (const json& group : *g) unit.groups.push_back(group.get<std::string>());
            unit.width = IntOr(u, "width");
            unit.height = IntOr(u, "height");
            unit.anchor = TextOr(u, "anchor");
            unit.offsetX = IntOr(u, "offset_x");
            unit.offsetY = IntOr(u, "offset_y");
            units.push_back(std::move(unit));
        }
    }
    return units;
}

std::vector<Trigger> Config::Triggers() const {
    std::lock_guard guard(lock);
    std::vector<Trigger> triggers;
    const json& list = Path(document, {"events", "triggers"});
    if (!list.is_array()) return triggers;
    for (const json& t : list) {
        Trigger trigger{.event = TextOr(t, "event")};
        if (auto a = t.find("actions"); a != t.end() && a->is_array())
            for (const json& action : *a) trigger.actions.push_back(TextOr(action, "action"));
        if (auto w = t.find("wait"); w != t.end() && w->is_boolean()) trigger.wait = w->get<bool>();
        triggers.push_back(std::move(trigger));
    }
    return triggers;
}

std::optional<std::string> Config::Text(const std::string& key, const std::string& language) const {
    std::lock_guard guard(lock);
    const json& texts = Path(document, {"localizations", "texts"});
    if (!texts.is_array()) return std::nullopt;
    for (const json& t : texts) {
        if (TextOr(t, "key") != key) continue;
        std::string text = TextOr(t, language.c_str());
        return text.empty() ? TextOr(t, "en") : text;
    }
    return std::nullopt;
}

std::vector<std::string> Config::KeysWithPrefix(const std::string& prefix) const {
    std::lock_guard guard(lock);
    std::vector<std::string> keys;
    const json& texts = Path(document, {"localizations", "texts"});
    if (texts.is_array())
        for (const json& t : texts)
            if (std::string key = TextOr(t, "key"); key.starts_with(prefix)) keys.push_back(key);
    return keys;
}

std::string Config::Server(const std::string& name) const {
    std::lock_guard guard(lock);
    return TextOr(Path(document, {"servers"}), name.c_str());
}

HttpLimits Config::Limits() const {
    std::lock_guard guard(lock);
    HttpLimits limits;
    const json& http = Path(document, {"http"});
    auto take = [&](const char* key, int64_t& into) {
        if (http.is_object())
            if (auto it = http.find(key); it != http.end() && it->is_number_integer())
                into = it->get<int64_t>();
    };
    take("connect_timeout_ms", limits.connectTimeoutMs);
    take("timeout_ms", limits.timeoutMs);
    take("max_bytes", limits.maxBytes);
    return limits;
}

std::vector<std::string> Config::DebugKeywords() const {
    std::lock_guard guard(lock);
    std::vector<std::string> words;
    const json& list = Path(document, {"debug", "keywords"});
    if (list.is_array())
        for (const json& w : list) words.push_back(w.get<std::string>());
    return words;
}

}  // namespace opaline
