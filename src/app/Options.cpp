/*
 * Turns window-size text into a width and a height, each from 1 to 16384.
 */
#include "app/Options.h"

#include <charconv>

namespace app {

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    auto first = std::from_chars(text.data(), text.data() + x, w);
    auto second = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (first.ec != std::errc() || first.ptr != text.data() + x) return std::nullopt;
    // The second number must reach the end of the text, so "1280x720x2" fails: the split is at the
    // first x and the parse stops at the next.
    if (second.ec != std::errc() || second.ptr != text.data() + text.size()) return std::nullopt;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair{w, h};
}

}  // namespace app
