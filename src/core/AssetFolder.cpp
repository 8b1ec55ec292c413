#include "core/AssetFolder.h"

#include <cstdlib>

std::string AssetFolder::Path() {
    if (!path.empty()) return path;
    const char* fromEnvironment = std::getenv("VELMONTRA_ASSETS");
    if (fromEnvironment && fromEnvironment[0]) return fromEnvironment;
    return VELMONTRA_DEFAULT_ASSETS;
}
