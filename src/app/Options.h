#pragma once
/// The options the game and the playtest share.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string dataDir;  // empty: the default under the XDG data folder
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool olderMenus = false;
    uint64_t seed = 0;  // 0: from the clock
    bool verbose = false;
    std::string launchUrl;
};

/// Parses "WxH"; nothing if it is not two positive whole numbers.
std::optional<std::pair<int, int>> ParseSize(const std::string& text);

}  // namespace app
