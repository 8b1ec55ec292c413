/*
 * Gathers coloured quads into one vertex and one index list, cut into commands that each cover a
 * run of indices with the same image and clip.
 */
#include "engine/render/DrawList2D.h"

#include <cmath>

namespace engine {

void DrawList2D::AddQuad(const std::shared_ptr<const Image>& image, const Vec2 (&corners)[4],
                         const Vec2 (&uvs)[4], uint32_t color, Vec4 clip) {
    // Read before the corners go in: with 8 vertices present the indices become 8, 9, 10 and 8,
    // 10, 11.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
    // Quads that share an image and a clip rectangle join the previous command.
    if (commands.empty() || commands.back().image != image || commands.back().clip != clip)
        commands.push_back({image, static_cast<uint32_t>(indices.size()), 0, clip});
    for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
    commands.back().indexCount += 6;
}

uint32_t PackColor(Vec4 rgba) {
    const float alpha = Clamp01(rgba.w);
    // Half-transparent red (1, 0, 0, 0.5) packs to 0x80000080, as 127.5 rounds up to 128.
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return channel(rgba.x * alpha) | channel(rgba.y * alpha) << 8 | channel(rgba.z * alpha) << 16 |
           channel(alpha) << 24;
}

}  // namespace engine
