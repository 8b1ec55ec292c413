#pragma once
/// The file-backed key-value store that keeps the player's progress and settings.
///
/// The file is one line of entries "key : value : type" joined by " ; ", with ":" and ";" in keys
/// and values escaped by a backslash. The store reads the file once, at its first use in the
/// process, keeps every key in memory, and rewrites the whole file on each flush once anything
/// has changed. The rewrite goes through a temporary file, so a failed or interrupted write
/// leaves the old file whole. A damaged entry is logged and counts as absent; the rest loads.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

class PrefsStore {
public:
    static constexpr const char* kFileName = "save.txt";

    using Value = std::variant<int, bool, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    static void SetInt(const std::string& key, int value);
    static void SetBool(const std::string& key, bool value);
    /// The stored value; a key that is absent (or held with another type) takes `fallback`,
    /// which is then written at the next flush.
    static int GetInt(const std::string& key, int fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static bool HasKey(const std::string& key);
    /// Rewrites the file if anything was stored or defaulted since launch. A failed write (a
    /// full disk, a read-only folder) keeps the old file and is tried again at the next flush.
    static void Flush();
    /// Whether a flush since launch could not write the file.
    static bool WriteEverFailed();

    /// The save file inside the data folder.
    static std::string Path();

    /// The file's line for these entries, without the line break.
    static std::string BuildLine(const std::vector<Entry>& entries);
    /// The entries of a line, in order; damaged pieces and repeated keys are logged and left out.
    static std::vector<Entry> ParseLine(std::string_view line);
};
