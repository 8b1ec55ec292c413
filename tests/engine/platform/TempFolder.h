/*
 * Ties a uniquely named folder under the system's temporary directory to an object's lifetime.
 */
#pragma once
/// A fresh folder for one test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmontra-XXXXXX").string();
        // mkdtemp replaces the X's in place; on failure the path stays empty and the destructor
        // deletes nothing.
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string File(const std::string& name) const { return path + "/" + name; }

    std::string path;
};
