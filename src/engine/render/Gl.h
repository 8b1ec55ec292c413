#pragma once
/// The GL ES 3.0 declarations, and the vertex-array set-up that the render folder's meshes and
/// overlay share; for the render folder's own sources only.

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

/// Makes a vertex array with a vertex and an index buffer, and leaves all three bound.
inline void MakeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
}

/// Deletes what MakeVertexArray made, and forgets it.
inline void DeleteVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    vao = vbo = ibo = 0;
}

/// Attribute `index` of the bound vertex array reads `count` values of `type` at `offset` in
/// each vertex of the bound vertex buffer, `stride` bytes apart.
inline void VertexAttribute(GLuint index, GLint count, GLenum type, bool normalized, GLsizei stride,
                            size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalized ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

}  // namespace engine
