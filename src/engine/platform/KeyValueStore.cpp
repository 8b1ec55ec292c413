/*
 * Keeps typed settings in one in-memory map and mirrors them to a JSON file. The getters, setters
 * and deletes reach the shared Store through Get, which loads the default file the first time;
 * Open and Save go through Unloaded, so neither triggers that load. Changes stay in memory behind
 * a dirty flag until Save rebuilds the whole document and writes it out.
 */
#include "engine/platform/KeyValueStore.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The file holds one object per kind, so that a whole number and a number never blur.
constexpr const char* kInts = "int";
constexpr const char* kFloats = "float";
constexpr const char* kStrings = "string";

struct Store {
    std::map<std::string, Value> values;
    std::string file;
    bool loaded = false;
    bool dirty = false;
};

// Copies the unreadable file to a ".bad" neighbour, because the next Save that has changes writes
// over the original. The outcome is not reported: a failed copy still leaves the game running with
// an empty store.
void SetAside(const std::string& file) {
    std::string error;
    auto content = ReadFile(file);
    if (content) WriteFileAtomically(file + ".bad", *content, &error);
}

void Load(Store& store, const std::string& file) {
    store.values.clear();
    store.file = file;
    // Set before the file is read, so a missing or broken file also counts as loaded and Get does
    // not try it again on each access.
    store.loaded = true;
    store.dirty = false;
    auto content = ReadFile(store.file);
    if (!content) return;  // a first launch
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line together with valid JSON of the wrong shape, such as a bare array.
    auto json = nlohmann::json::parse(*content, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        log::Warning("{} is not a store file; starting with an empty store", store.file);
        SetAside(store.file);
        return;
    }
    int skipped = 0;
    // Runs `accept` on each entry of one section. A missing section is fine; a section that is not
    // an object counts as a single skipped entry. If a key stands in several sections, the one
    // read last wins, so a string replaces a number.
    auto read = [&](const char* kind, auto accept) {
        auto it = json.find(kind);
        if (it == json.end()) return;
        if (!it->is_object()) {
            ++skipped;
            return;
        }
        for (auto& [key, value] : it->items())
            if (!accept(key, value)) ++skipped;
    };
    read(kInts, [&](const std::string& key, const nlohmann::json& v) {
        if (!v.is_number_integer()) return false;
        store.values[key] = v.get<int>();
        return true;
    });
    // Whole numbers are accepted here too: a 2 in the float section loads as 2.0f, and the section
    // alone decides the kind.
    read(kFloats, [&](const std::string& key, const nlohmann::json& v) {
        if (!v.is_number()) return false;
        store.values[key] = v.get<float>();
        return true;
    });
    read(kStrings, [&](const std::string& key, const nlohmann::json& v) {
        if (!v.is_string()) return false;
        store.values[key] = v.get<std::string>();
        return true;
    });
    if (skipped)
        log::Warning("{}: skipped {} entries that are not of their kind", store.file, skipped);
}

Store& Unloaded() {
    static Store store;
    return store;
}

Store& Get() {
    Store& store = Unloaded();
    if (!store.loaded) Load(store, DataFolder::File(KeyValueStore::kFileName));
    return store;
}

// T comes from the fallback's type and must match the stored alternative exactly: a key set as int
// 3 and read with a float fallback gives the fallback, not 3.0f.
template <class T>
T Read(const std::string& key, const T& fallback) {
    Store& store = Get();
    auto it = store.values.find(key);
    if (it == store.values.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return fallback;
}

// Variants compare equal only when kind and value both match. Setting int 1 over int 1 leaves the
// store clean, while float 1 over int 1 replaces the entry, changes its kind and marks the store
// dirty.
void Write(const std::string& key, Value value) {
    Store& store = Get();
    auto it = store.values.find(key);
    if (it != store.values.end() && it->second == value) return;
    store.values[key] = std::move(value);
    store.dirty = true;
}

}  // namespace

void KeyValueStore::Open(const std::string& file) {
    Load(Unloaded(), file);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Write(key, value);
}
int KeyValueStore::GetInt(const std::string& key, int fallback) {
    return Read(key, fallback);
}
void KeyValueStore::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
float KeyValueStore::GetFloat(const std::string& key, float fallback) {
    return Read(key, fallback);
}
void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}
std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
    return Read(key, fallback);
}

bool KeyValueStore::HasKey(const std::string& key) {
    return Get().values.contains(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    if (Get().values.erase(key)) Get().dirty = true;
}

void KeyValueStore::DeleteAll() {
    Store& store = Get();
    if (store.values.empty()) return;
    store.values.clear();
    store.dirty = true;
}

bool KeyValueStore::Save() {
    Store& store = Unloaded();
    if (!store.loaded || !store.dirty) return true;
    nlohmann::json json = {{kInts, nlohmann::json::object()},
                           {kFloats, nlohmann::json::object()},
                           {kStrings, nlohmann::json::object()}};
    for (const auto& [key, value] : store.values) {
        // Just one of the three tests matches, so a key lands in a single section even if its kind
        // has changed since the file was read.
        if (auto* i = std::get_if<int>(&value)) json[kInts][key] = *i;
        if (auto* f = std::get_if<float>(&value)) json[kFloats][key] = *f;
        if (auto* s = std::get_if<std::string>(&value)) json[kStrings][key] = *s;
    }
    std::string error;
    // The replace handler swaps invalid UTF-8 in a string for the replacement character; the
    // default handler would throw and lose the whole save.
    if (!WriteFileAtomically(
            store.file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
            &error)) {
        log::Error("cannot save the store: {}", error);
        return false;
    }
    // Cleared only after a successful write, so a failed Save is tried again by the next call.
    store.dirty = false;
    return true;
}

}  // namespace engine
