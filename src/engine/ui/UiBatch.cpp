/*
 * Gathers widget geometry into shared vertex and index lists, cut into commands that each cover
 * one run of indices with one image and clip.
 */
#include "engine/ui/UiBatch.h"

namespace engine {

// The reference points into `list.commands` and holds only until another command is added. A new
// command starts at the current end of the indices, so its indices must be appended before the
// next begins.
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
    list.AddQuad(image, corners, uvs, PackColor(color), clip);
}

void UiBatch::Triangles(const std::shared_ptr<const Image>& image, const Vertex2D* vertices,
                        size_t vertexCount, const uint32_t* indices, size_t indexCount) {
    if (indexCount == 0) return;
    DrawCommand2D& command = CommandFor(image);
    uint32_t base = uint32_t(list.vertices.size());
    list.vertices.insert(list.vertices.end(), vertices, vertices + vertexCount);
    // The caller's indices count from 0, so with 100 vertices already listed, index 2 becomes 102.
    for (size_t i = 0; i < indexCount; ++i) list.indices.push_back(base + indices[i]);
    command.indexCount += uint32_t(indexCount);
}

}  // namespace engine
