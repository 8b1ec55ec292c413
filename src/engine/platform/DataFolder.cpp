/*
 * Settles on one folder for the process and creates it only when it is needed. Set just stores a
 * path and clears the ready flag; the next Path call fills in the default if the path is empty and
 * creates the directories. File goes through Path, so asking for a file's name can create the
 * folder too.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFolderName = "velmontra";

struct Folder {
    std::string path;
    bool ready = false;
};

Folder& Get() {
    static Folder folder;
    return folder;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string DataFolder::Default() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative data home.
    if (xdg && xdg[0] == '/') return WithoutTrailingSlash(xdg) + "/" + kFolderName;
    const char* home = std::getenv("HOME");
    // Without a home directory the path starts at the working directory.
    std::string base = home && home[0] ? WithoutTrailingSlash(home) : std::string(".");
    return base + "/.local/share/" + kFolderName;
}

void DataFolder::Set(std::string path) {
    Folder& folder = Get();
    folder.path = path.empty() ? std::string() : WithoutTrailingSlash(std::move(path));
    folder.ready = false;
}

const std::string& DataFolder::Path() {
    Folder& folder = Get();
    if (!folder.ready) {
        if (folder.path.empty()) folder.path = Default();
        std::error_code error;
        std::filesystem::create_directories(folder.path, error);
        if (error) log::Error("cannot create the data folder {}: {}", folder.path, error.message());
        // Set even after a failure, so the error is logged once rather than on every call.
        folder.ready = true;
    }
    return folder.path;
}

std::string DataFolder::File(const std::string& name) {
    return Path() + "/" + name;
}

}  // namespace engine
