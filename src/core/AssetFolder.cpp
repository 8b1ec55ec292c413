#include "core/AssetFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// The installed folder NAME (assets, media): share/velmontra/NAME under the prefix that holds
// the running executable, or nothing when the game runs from its build.
std::string Installed(const char* name) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    std::filesystem::path folder = exe.parent_path() / VELMONTRA_INSTALLED_DATA / name;
    if (!std::filesystem::is_directory(folder, error)) return {};
    return folder.lexically_normal().string();
}

std::string FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::string AssetFolder::Path() {
    if (!path.empty()) return path;
    if (std::string folder = FromEnvironment("VELMONTRA_ASSETS"); !folder.empty()) return folder;
    static const std::string installed = Installed("assets");
    return installed.empty() ? VELMONTRA_DEFAULT_ASSETS : installed;
}

std::string AssetFolder::StreamingAssets() {
    if (std::string folder = FromEnvironment("VELMONTRA_MEDIA"); !folder.empty()) return folder;
    static const std::string installed = Installed("media");
    return installed.empty() ? VELMONTRA_DEFAULT_MEDIA : installed;
}
