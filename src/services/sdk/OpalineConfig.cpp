/*
 * Turns JSON text into an OpalineConfig by walking the two structures together. Load wraps the
 * root object in a Reader. Its Read overloads choose the expected kind from the field's type, and
 * nested records go through a Fill overload with a new Reader one level down. Each level extends
 * the path, so a failure deep inside can report a place such as `events.triggers[2].event`. The
 * first wrong value throws out of Load, so a caller gets a complete configuration or none.
 */
#include "services/sdk/OpalineConfig.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using nlohmann::json;

/// Reads fields by name from one JSON object, naming the key's path in every failure.
class Reader {
public:
    // Holds a reference, so the JSON must outlive the Reader; Load's `doc` outlives them all. The
    // check calls Where(), which uses the member path, since the parameter of that name has been
    // moved from by then.
    Reader(const json& object, std::string path) : object(object), path(std::move(path)) {
        if (!object.is_object()) throw std::runtime_error(Where() + " is not a JSON object");
    }

    void Read(const char* key, std::string& into) const {
        if (const json* v = Find(key))
            into = Expect(*v, v->is_string(), key, "a text").get<std::string>();
    }
    void Read(const char* key, std::optional<std::string>& into) const {
        if (const json* v = Find(key))
            into = Expect(*v, v->is_string(), key, "a text").get<std::string>();
    }
    // A number written with a fraction, such as 3.0, is refused too, because the parser stores it
    // as floating point.
    void Read(const char* key, int& into) const {
        // Integers are signed 32-bit: a larger one is refused rather than cut short.
        if (const json* v = Find(key))
            into = static_cast<int>(
                Expect(*v, FitsInt(*v), key, "a whole number of 32 bits").get<int64_t>());
    }
    void Read(const char* key, bool& into) const {
        if (const json* v = Find(key))
            into = Expect(*v, v->is_boolean(), key, "true or false").get<bool>();
    }
    // Being no template, this overload wins over the one below for lists of strings, which have no
    // Fill. A null entry fails here, though a null under a key counts as absent.
    void Read(const char* key, std::vector<std::string>& into) const {
        if (const json* v = Find(key)) {
            Expect(*v, v->is_array(), key, "a list");
            for (size_t i = 0; i < v->size(); ++i)
                into.push_back(Expect((*v)[i], (*v)[i].is_string(), Item(key, i), "a text")
                                   .get<std::string>());
        }
    }
    // Fill is declared further down but still found, because argument lookup searches Reader's
    // namespace when the template is instantiated. An entry that is not an object, null included,
    // throws in the Reader's constructor.
    template <class T>
    void Read(const char* key, std::vector<T>& into) const {
        if (const json* v = Find(key)) {
            Expect(*v, v->is_array(), key, "a list");
            for (size_t i = 0; i < v->size(); ++i) {
                T item;
                Fill(Reader((*v)[i], Path(Item(key, i))), item);
                into.push_back(std::move(item));
            }
        }
    }
    template <class T>
    void ReadRecord(const char* key, T& into) const {
        if (const json* v = Find(key)) Fill(Reader(*v, Path(key)), into);
    }

private:
    // The parser stores non-negative integers as unsigned, so that case comes first. Read as
    // int64_t, 18446744073709551615 would turn into -1 and pass the range test.
    static bool FitsInt(const json& v) {
        if (v.is_number_unsigned()) return v.get<uint64_t>() <= std::numeric_limits<int>::max();
        if (!v.is_number_integer()) return false;
        const auto n = v.get<int64_t>();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    // An explicit null is treated like a missing key: the field keeps its default.
    const json* Find(const char* key) const {
        auto it = object.find(key);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }
    std::string Where() const { return path.empty() ? "the document" : path; }
    std::string Path(const std::string& key) const { return path.empty() ? key : path + "." + key; }
    static std::string Item(const char* key, size_t i) {
        return std::string(key) + "[" + std::to_string(i) + "]";
    }
    // Checks before the caller's get(), whose own exception would not carry the path. Passing the
    // value through lets the conversion follow in the same expression.
    const json& Expect(const json& v, bool ok, const std::string& key, const char* kind) const {
        if (!ok) throw std::runtime_error(Path(key) + " must be " + kind);
        return v;
    }

    const json& object;
    std::string path;
};

// Takes the shared part by reference, so the values land in the derived unit itself.
void FillBase(const Reader& r, OpalineConfig::AdBase& unit) {
    r.Read("name", unit.name);
    r.Read("groups", unit.groups);
    r.Read("adunit_id", unit.adunit_id);
    r.Read("device", unit.device);
}

// Filled by name, field for field, as the document's keys are the fields' names.
void Fill(const Reader& r, OpalineConfig::AdBanner& b) {
    FillBase(r, b);
    r.Read("width", b.width);
    r.Read("height", b.height);
    r.Read("anchor", b.anchor);
    r.Read("offset_x", b.offset_x);
    r.Read("offset_y", b.offset_y);
}
void Fill(const Reader& r, OpalineConfig::AdInterstitial& i) {
    FillBase(r, i);
}
void Fill(const Reader& r, OpalineConfig::AdRewardedVideo& v) {
    FillBase(r, v);
}
void Fill(const Reader& r, OpalineConfig::AdMediator& m) {
    r.Read("sdk_key", m.sdk_key);
    r.Read("name", m.name);
    r.Read("banners", m.banners);
    r.Read("interstitials", m.interstitials);
    r.Read("rewarded_videos", m.rewarded_videos);
}
void Fill(const Reader& r, OpalineConfig::Ads& a) {
    r.Read("ad_mediators", a.ad_mediators);
}
void Fill(const Reader& r, OpalineConfig::Action& a) {
    r.Read("action", a.action);
}
// An absent `event` stays nullopt rather than becoming an empty text; the debug panel replaces it
// with "" when it draws.
void Fill(const Reader& r, OpalineConfig::Trigger& t) {
    r.Read("event", t.event);
    r.Read("actions", t.actions);
    r.Read("wait", t.wait);
}
void Fill(const Reader& r, OpalineConfig::Events& e) {
    r.Read("triggers", e.triggers);
}
// A language the document lacks stays nullopt and can be told apart from one given as an empty
// text.
void Fill(const Reader& r, OpalineConfig::Localization& l) {
    r.Read("key", l.key);
    r.Read("en", l.en);
    r.Read("fr", l.fr);
    r.Read("de", l.de);
    r.Read("es", l.es);
    r.Read("it", l.it);
    r.Read("ru", l.ru);
    r.Read("pt", l.pt);
    r.Read("ko", l.ko);
    r.Read("zh", l.zh);
    r.Read("ja", l.ja);
}
void Fill(const Reader& r, OpalineConfig::Localizations& l) {
    r.Read("texts", l.texts);
}

}  // namespace

OpalineConfig OpalineConfig::Load(const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // a number too large for a double is one as well
        // The JSON library's exceptions are not std::runtime_error, so they are converted to the
        // one type callers are told to expect.
        throw std::runtime_error(std::string("the document is not JSON: ") + e.what());
    }
    OpalineConfig config;
    Reader r(doc, "");
    r.Read("version", config.version);
    r.ReadRecord("ads", config.ads);
    r.ReadRecord("events", config.events);
    r.ReadRecord("localizations", config.localizations);
    return config;
}
