/*
 * Turns meshes into the renderer's packed vertex layout and keeps them in GPU buffers. A buffer is
 * filled in one of two ways: Upload replaces everything at once, while Reserve allocates room that
 * Append then fills piece by piece. Both go through Create, which makes the GL objects on first
 * use, and both set `sequential`, by which Draw chooses between drawing with and without indices.
 * The GL names have a single owner, so moving hands them over, and a GL context must be current
 * whenever they are made, used or released.
 */
#include "engine/render/GpuMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine {

uint32_t PackNormal(Vec3 normal) {
    constexpr float kLargest = 511;  // of a signed 10-bit component
    auto component = [](float v) {
        // The mask cuts a negative value to its own ten bits, so its sign does not spill into the
        // next component: -1 becomes -511, stored as 513.
        return static_cast<uint32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * kLargest)) & 0x3ff;
    };
    return component(normal.x) | component(normal.y) << 10 | component(normal.z) << 20;
}

bool InOrder(const std::vector<uint32_t>& indices, size_t corners) {
    if (indices.size() != corners) return false;
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] != i) return false;
    return true;
}

void AppendVertices(const Mesh& mesh, const Mat4& transform, std::vector<GpuVertex>& vertices,
                    std::vector<uint32_t>& indices) {
    // Mesh indices count from the mesh's own first vertex, so they are shifted past those already
    // in the list: after 100 vertices, index 2 becomes 102.
    const auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // where the plain matrix would tilt them. It needs a transform that can be inverted.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    const uint32_t white = PackStraight(Vec4(1));
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        GpuVertex v;
        v.position = Vec3(transform * Vec4(mesh.positions[i], 1));
        v.normal = PackNormal(
            i < mesh.normals.size() ? glm::normalize(normalMatrix * mesh.normals[i]) : kUp);
        v.color = i < mesh.colors.size() ? mesh.colors[i] : white;
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        vertices.push_back(v);
    }
    for (uint32_t index : mesh.indices) indices.push_back(base + index);
}

GpuMesh::~GpuMesh() {
    Release();
}

GpuMesh::GpuMesh(GpuMesh&& other) noexcept {
    *this = std::move(other);
}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    if (this != &other) {
        Release();
        // Zeroing the source keeps its destructor from deleting buffers that now belong here.
        vao = std::exchange(other.vao, 0);
        vbo = std::exchange(other.vbo, 0);
        ibo = std::exchange(other.ibo, 0);
        indexCount = std::exchange(other.indexCount, 0);
        capacity = std::exchange(other.capacity, 0);
        sequential = other.sequential;
        version = other.version;
        lastUsed = other.lastUsed;
    }
    return *this;
}

void GpuMesh::Release() {
    // The three names are made and deleted together, so `vao` alone tells whether there is
    // anything to delete.
    if (vao) DeleteVertexArray(vao, vbo, ibo);
}

void GpuMesh::Create() {
    if (vao) {
        // The attribute set-up and the index buffer are remembered by the vertex array, but the
        // GL_ARRAY_BUFFER binding is not, so it is bound again for the caller's upload.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        return;
    }
    MakeVertexArray(vao, vbo, ibo);
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    VertexAttribute(0, 3, GL_FLOAT, false, stride, offsetof(GpuVertex, position));
    // This packed type must be read as four components, though only three are filled; normalising
    // turns 511 back into 1.
    VertexAttribute(1, 4, GL_INT_2_10_10_10_REV, true, stride, offsetof(GpuVertex, normal));
    VertexAttribute(2, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(GpuVertex, color));
    VertexAttribute(3, 2, GL_FLOAT, false, stride, offsetof(GpuVertex, uv));
}

void GpuMesh::Upload(const std::vector<GpuVertex>& vertices, const std::vector<uint32_t>& indices,
                     bool dynamic) {
    Create();
    const GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), usage);
    indexCount = static_cast<uint32_t>(indices.size());
    // With no capacity Room() is 0, so nothing is appended to a mesh that was uploaded whole.
    capacity = 0;
    // Flat-shaded meshes list every corner once, in order: drawing them without the indices
    // takes the software rasteriser's quicker path, and spares it a copy of them.
    sequential = InOrder(indices, vertices.size());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(sequential ? 0 : indices.size() * sizeof(uint32_t)),
                 sequential ? nullptr : indices.data(), usage);
    // Unbound so that a later index buffer binding elsewhere cannot alter this vertex array.
    glBindVertexArray(0);
}

void GpuMesh::Reserve(uint32_t corners) {
    Create();
    // A null pointer allocates the storage without filling it; whatever the buffer held before is
    // gone.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners * sizeof(GpuVertex)), nullptr,
                 GL_STATIC_DRAW);
    indexCount = 0;
    capacity = corners;
    sequential = true;
    glBindVertexArray(0);
}

uint32_t GpuMesh::Append(const std::vector<GpuVertex>& corners) {
    // The corners drawn so far double as the write position. After Reserve(100), appending 36
    // corners returns 0, appending 24 more returns 36, and Room() is then 40.
    const uint32_t first = indexCount;
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(GpuVertex)),
                    static_cast<GLsizeiptr>(corners.size() * sizeof(GpuVertex)), corners.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    indexCount += static_cast<uint32_t>(corners.size());
    return first;
}

void GpuMesh::Draw(uint32_t first, uint32_t count) const {
    if (!vao || indexCount == 0) return;
    glBindVertexArray(vao);
    // A zero count runs from `first` to the end: with 60 indices and `first` 36, it draws 24.
    const auto n = static_cast<GLsizei>(count ? count : indexCount - first);
    if (sequential)
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), n);
    else
        glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
}

}  // namespace engine
