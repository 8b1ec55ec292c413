#pragma once
/// The folder where the game keeps what it writes: saves, the key-value store and the log.
/// By default `velmontra` under the XDG data home; the app may name another (--data-dir).

#include <string>

namespace engine {

class DataFolder {
public:
    /// `velmontra` under $XDG_DATA_HOME, or under ~/.local/share when that is not set.
    static std::string Default();
    /// Uses `path` from now on (empty goes back to the default).
    static void Set(std::string path);
    /// The folder, created on first use. Never ends with a slash.
    static const std::string& Path();
    /// A file inside the folder.
    static std::string File(const std::string& name);
};

}  // namespace engine
