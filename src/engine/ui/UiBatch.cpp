#include "engine/ui/UiBatch.h"

#include <cmath>

namespace engine {

uint32_t UiBatch::Pack(Color c) {
    auto byte = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255.0f)); };
    float a = Clamp01(c.w);
    return byte(c.x * a) | byte(c.y * a) << 8 | byte(c.z * a) << 16 | byte(a) << 24;
}

DrawCommand2D& UiBatch::CommandFor(const std::shared_ptr<const Image>& image) {
    if (list.commands.empty() || list.commands.back().image != image ||
        list.commands.back().clip != clip) {
        DrawCommand2D command;
        command.image = image;
        command.firstIndex = uint32_t(list.indices.size());
        command.clip = clip;
        list.commands.push_back(command);
    }
    return list.commands.back();
}

void UiBatch::Quad(const std::shared_ptr<const Image>& image, const Vec2 (&corners)[4],
                   const Vec2 (&uvs)[4], Color color) {
    if (color.w <= 0) return;
    DrawCommand2D& command = CommandFor(image);
    uint32_t base = uint32_t(list.vertices.size());
    uint32_t packed = Pack(color);
    for (int i = 0; i < 4; ++i) list.vertices.push_back({corners[i], uvs[i], packed});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    command.indexCount += 6;
}

void UiBatch::Triangles(const std::shared_ptr<const Image>& image, const Vertex2D* vertices,
                        size_t vertexCount, const uint32_t* indices, size_t indexCount) {
    if (indexCount == 0) return;
    DrawCommand2D& command = CommandFor(image);
    uint32_t base = uint32_t(list.vertices.size());
    list.vertices.insert(list.vertices.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) list.indices.push_back(base + indices[i]);
    command.indexCount += uint32_t(indexCount);
}

}  // namespace engine
