/*
 * Keeps a mesh's identity, version and bounds in step with its vertex lists, and packs its
 * colours. Every constructed mesh, copies included, draws a fresh id, while the version rises when
 * content is assigned or Changed is called. ReleaseVertices frees the lists but leaves the version
 * alone, so it does not ask for an upload of the emptied mesh.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>

namespace engine {

namespace {

uint64_t NextMeshId() {
    // Atomic, so meshes constructed on different threads still get different ids.
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh() : id(NextMeshId()) {}

Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      uvs(other.uvs),
      indices(other.indices),
      readable(other.readable),
      bounds(other.bounds),
      releasedTriangles(other.releasedTriangles),
      id(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    positions = other.positions;
    normals = other.normals;
    colors = other.colors;
    uvs = other.uvs;
    indices = other.indices;
    readable = other.readable;
    bounds = other.bounds;
    releasedTriangles = other.releasedTriangles;
    // The target keeps its own id and raises its own version; taking the other's version could
    // leave the number unchanged and the new content unnoticed.
    ++version;
    return *this;
}

void Mesh::Changed() {
    if (positions.empty()) {
        bounds = {};
    } else {
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        bounds.min = bounds.max = positions[0];
        for (const Vec3& p : positions) bounds.Encapsulate(p);
    }
    releasedTriangles = 0;
    ++version;
}

void Mesh::ReleaseVertices() {
    // A second call finds no indices and stops here, so it cannot overwrite the stored triangle
    // count with zero.
    if (indices.empty()) return;
    releasedTriangles = indices.size() / 3;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    for (auto* list : {&positions, &normals}) std::vector<Vec3>().swap(*list);
    for (auto* list : {&colors, &indices}) std::vector<uint32_t>().swap(*list);
    std::vector<Vec2>().swap(uvs);
}

uint32_t PackStraight(Vec4 rgba) {
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return channel(rgba.x) | channel(rgba.y) << 8 | channel(rgba.z) << 16 | channel(rgba.w) << 24;
}

Vec4 UnpackStraight(uint32_t rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

Bounds TransformBounds(const Bounds& local, const Mat4& transform) {
    // The centre moves with the matrix; the half size spreads over the absolute axes.
    const Vec3 center = Vec3(transform * Vec4(local.Center(), 1));
    const Vec3 half = local.Size() * 0.5f;
    Vec3 extent{0};
    // A box of half size (1, 1, 1) turned 45 degrees about y gets the extent (1.41, 1, 1.41).
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(transform[axis])) * half[axis];
    return {center - extent, center + extent};
}

}  // namespace engine
