/*
 * Resolves the data and asset folders afresh on each call, taking the first non-empty source: the
 * static field, then environment variables, then a fixed default.
 */
#include "core/GameFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// getenv returns null for an unset variable; mapping that to an empty string lets callers test
// unset and empty alike.
std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string GameFolders::Data() {
    std::string folder = data;
    if (folder.empty()) folder = FromEnvironment("VELMONTRA_DATA");
    if (folder.empty()) {
        std::string base = FromEnvironment("XDG_DATA_HOME");
        // With HOME=/home/p and nothing else set, the result is /home/p/.local/share/velmontra.
        if (base.empty()) base = FromEnvironment("HOME") + "/.local/share";
        folder = base + "/velmontra";
    }
    std::error_code ignored;  // a folder that cannot be made shows up as a failed write
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string GameFolders::Assets() {
    if (!assets.empty()) return assets;
    std::string folder = FromEnvironment("VELMONTRA_ASSETS");
    return folder.empty() ? "assets" : folder;
}
