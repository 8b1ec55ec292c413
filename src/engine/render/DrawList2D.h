#pragma once
/// Flat drawing in screen pixels (from the bottom left): what widgets and immediate-mode screens
/// hand to the renderer each picture. Images live on the CPU; the renderer uploads them when
/// their version changes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// RGBA8 pixels with premultiplied alpha, first row at the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint32_t version = 1;  // bump after changing the pixels
    bool smooth = true;    // linear filtering
};

struct Vertex2D {
    Vec2 position;  // pixels
    Vec2 uv;
    uint32_t color;  // RGBA8, premultiplied, R in the lowest byte
};

struct DrawCommand2D {
    std::shared_ptr<const Image> image;  // null draws the colour alone
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Vec4 clip{0, 0, 1e9f, 1e9f};  // x, y, width, height in pixels
};

struct DrawList2D {
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand2D> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    /// Appends a quad from its four corners (bottom left, bottom right, top right, top left).
    void AddQuad(const std::shared_ptr<const Image>& image, const Vec2 (&corners)[4],
                 const Vec2 (&uvs)[4], uint32_t color, Vec4 clip = {0, 0, 1e9f, 1e9f});
};

/// Packs a colour of 0..1 components into premultiplied RGBA8.
uint32_t PackColor(Vec4 rgba);

}  // namespace engine
