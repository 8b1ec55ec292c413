#pragma once
/// Appends the widgets' quads and triangles to the frame's DrawList2D in pixels, starting a new
/// command only when the image or the clip changes, so that consecutive widgets batch.

#include <memory>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Color.h"

namespace engine {

class UiBatch {
public:
    UiBatch(DrawList2D& list, float pixelsPerUnit) : list(list), pixelsPerUnit(pixelsPerUnit) {}

    /// Pixels per canvas unit of the screen being drawn.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The clip that following drawing uses, in pixels (x, y, width, height).
    void SetClip(Vec4 rect) { clip = rect; }
    Vec4 Clip() const { return clip; }

    /// Corners bottom left, bottom right, top right, top left.
    void Quad(const std::shared_ptr<const Image>& image, const Vec2 (&corners)[4],
              const Vec2 (&uvs)[4], Color color);
    /// Triangles of vertices already in pixels with packed colours.
    void Triangles(const std::shared_ptr<const Image>& image, const Vertex2D* vertices,
                   size_t vertexCount, const uint32_t* indices, size_t indexCount);

private:
    DrawCommand2D& CommandFor(const std::shared_ptr<const Image>& image);

    DrawList2D& list;
    float pixelsPerUnit;
    Vec4 clip{0, 0, 1e9f, 1e9f};
};

}  // namespace engine
