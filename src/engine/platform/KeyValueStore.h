#pragma once
/// The engine's own small store of settings: string keys to a whole number, a number or a
/// string, kept in a file of the data folder. It is read on first use and written by Save, and
/// when the app is paused or quits. A missing or broken file starts it empty: a bad file never
/// stops the game, and it is kept aside for a look.

#include <string>

namespace engine {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "store.json";

    /// Reads the store from `file`, in place of what it held; without a call the first use
    /// reads kFileName in the data folder.
    static void Open(const std::string& file);

    // A key holds one kind of value; reading it as another kind gives the fallback.
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file if anything changed since it was read or last written.
    static bool Save();
};

}  // namespace engine
