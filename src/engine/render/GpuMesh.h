#pragma once
/// Vertex and index buffers of a mesh on the GPU, in the renderer's one vertex layout.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

/// 28 bytes a corner: the software rasteriser keeps a copy of every buffer, and the scenery has
/// millions of corners.
struct GpuVertex {
    Vec3 position;
    uint32_t normal;  // signed 10-bit x, y and z, x in the lowest bits (see PackNormal)
    uint32_t color;   // RGBA8, R in the lowest byte, alpha not premultiplied
    Vec2 uv;
};

/// Packs a unit vector into three signed 10-bit components, read back normalised by the GPU: a
/// tenth of a degree off at most, which no lit facet shows.
uint32_t PackNormal(Vec3 normal);

/// Whether the indices count 0, 1, 2... over all the corners: a mesh that lists every corner once,
/// in order, as flat-shaded ones do.
bool InOrder(const std::vector<uint32_t>& indices, size_t corners);

/// Appends a mesh's vertices and indices, moved by `transform`, to a vertex list.
void AppendVertices(const Mesh& mesh, const Mat4& transform, std::vector<GpuVertex>& vertices,
                    std::vector<uint32_t>& indices);

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Replaces the buffers' contents; `dynamic` for what changes every picture.
    void Upload(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices,
                bool dynamic = false);
    /// Makes an empty buffer with room for `corners` drawn in order, without indices, which
    /// Append fills: one buffer for many meshes that never change.
    void Reserve(uint32_t corners);
    /// Copies corners drawn in order after those already there, and returns the first one's place.
    /// Only after Reserve, and only as many as Room() says.
    uint32_t Append(const std::vector<GpuVertex>& corners);
    uint32_t Room() const { return capacity - std::min(capacity, indexCount); }
    /// Draws `count` indices from `first` (all when count is 0).
    void Draw(uint32_t first = 0, uint32_t count = 0) const;
    uint32_t IndexCount() const { return indexCount; }

    uint32_t version = 0;   // of the mesh it holds
    uint64_t lastUsed = 0;  // the picture that last drew it

private:
    /// Makes the buffers and the vertex array that reads them, once.
    void Create();
    void Release();

    unsigned vao = 0, vbo = 0, ibo = 0;
    uint32_t indexCount = 0;
    uint32_t capacity = 0;    // corners that Reserve made room for
    bool sequential = false;  // the indices count 0, 1, 2...: drawn without them
};

}  // namespace engine
