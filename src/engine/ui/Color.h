#pragma once
/// Colours of the widget toolkit: straight (not premultiplied) RGBA in 0..1, written as
/// "#rrggbb" in content.

#include <string_view>

#include "engine/math/Math.h"

namespace engine {

using Color = Vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// "#rrggbb" or "#rrggbbaa"; anything else reads as magenta, so that a typo shows.
constexpr Color Hex(std::string_view text, float alpha = 1) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return Color(1, 0, 1, 1);
    float parts[4] = {0, 0, 0, alpha};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = digit(text[2 * i]), lo = digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return Color(1, 0, 1, 1);
        parts[i] = float(hi * 16 + lo) / 255.0f;
    }
    return Color(parts[0], parts[1], parts[2], parts[3]);
}

}  // namespace engine
