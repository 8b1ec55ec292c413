#include "core/AssetFolder.h"

#include <cstdlib>

std::string AssetFolder::Path() {
    if (!path.empty()) return path;
    const char* fromEnvironment = std::getenv("VELMONTRA_ASSETS");
    if (fromEnvironment && fromEnvironment[0]) return fromEnvironment;
    return VELMONTRA_DEFAULT_ASSETS;
}

std::string AssetFolder::StreamingAssets() {
    const char* fromEnvironment = std::getenv("VELMONTRA_MEDIA");
    if (fromEnvironment && fromEnvironment[0]) return fromEnvironment;
    return VELMONTRA_DEFAULT_MEDIA;
}
