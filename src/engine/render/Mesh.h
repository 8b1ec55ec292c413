#pragma once
/// Triangles with a position, normal, colour and uv per vertex, and their bounds. Content builds
/// meshes once (mostly with MeshBuilder) and shares them; the renderer uploads a mesh when its
/// version changes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;      // one per position
    std::vector<uint32_t> colors;   // one per position, packed by PackStraight; white when empty
    std::vector<Vec2> uvs;          // one per position; zero when empty
    std::vector<uint32_t> indices;  // three per triangle, clockwise seen from the front

    /// False for a big mesh that only the renderer reads, such as the scenery: the renderer lets
    /// go of its vertices once they are on the GPU, and keeps that copy for as long as the scene.
    /// Set it only on a mesh made as a non-const object; once the vertices are gone, setting it
    /// back brings them back no more.
    bool readable = true;

    /// Call after changing the vertices: recomputes the bounds and asks for an upload.
    void Changed();
    /// Empties the vertex lists, keeping the bounds, the triangle count and the version.
    void ReleaseVertices();
    bool Released() const { return releasedTriangles > 0; }
    const Bounds& LocalBounds() const { return bounds; }
    size_t TriangleCount() const { return Released() ? releasedTriangles : indices.size() / 3; }

    /// Identifies the mesh to the renderer's caches; a copy gets an id of its own.
    uint64_t Id() const { return id; }
    uint32_t Version() const { return version; }

private:
    Bounds bounds;
    size_t releasedTriangles = 0;
    uint64_t id;
    uint32_t version = 1;
};

/// Packs 0..1 components into RGBA8 as they are, R in the lowest byte: a vertex colour as the GPU
/// reads it, in a quarter of the room of four floats.
uint32_t PackStraight(Vec4 rgba);
/// The colour that PackStraight packed.
Vec4 UnpackStraight(uint32_t rgba);

/// The box around `local` once moved by `transform`.
Bounds TransformBounds(const Bounds& local, const Mat4& transform);

}  // namespace engine
