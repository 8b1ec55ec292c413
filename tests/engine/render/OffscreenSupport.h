#pragma once
/// Drawing in tests: a display without a window and its renderer, so that a test can take
/// pictures on a machine without a screen, and a measure of how much two pictures differ.

#include <cstdlib>
#include <memory>

#include "engine/render/Display.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"

namespace testing_support {

struct Offscreen {
    explicit Offscreen(int width = 1280, int height = 720)
        : display(Settings(width, height)), renderer() {}

    engine::Display display;
    engine::Renderer renderer;

private:
    static engine::DisplaySettings Settings(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::DisplaySettings settings;
        settings.headless = true;
        settings.width = width;
        settings.height = height;
        return settings;
    }
};

/// The share of pixels that differ clearly between two pictures of the same size.
inline float ChangedShare(const engine::Image& a, const engine::Image& b) {
    constexpr int kClearly = 24;
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
        if (d > kClearly) ++changed;
    }
    return float(changed) / (float(a.rgba.size()) / 4);
}

}  // namespace testing_support
