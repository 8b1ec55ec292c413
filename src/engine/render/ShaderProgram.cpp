/*
 * Joins the version line, the defines and a source into one text per stage, compiles both stages
 * and links them; a failed build becomes an exception carrying the driver's log. Uniforms are then
 * set by name through Location, which remembers the driver's answers. The setters write to
 * whichever program is current, so Use has to come first.
 */
#include "engine/render/ShaderProgram.h"

#include <stdexcept>
#include <string>

#include "engine/render/Gl.h"

namespace engine {

namespace {

/// Throws with the driver's log when a shader or program did not build.
template <class GetStatus, class GetLog>
void Check(GLuint object, GLenum what, GetStatus getStatus, GetLog getLog, const char* failure) {
    GLint ok = 0;
    getStatus(object, what, &ok);
    if (ok) return;
    char message[2048] = {};
    getLog(object, sizeof message, nullptr, message);
    throw std::runtime_error(std::string(failure) + message);
}

constexpr std::string_view kVersionLine = "#version 300 es\n";

GLuint Compile(GLenum stage, std::string_view source, std::string_view defines) {
    // GLSL ES wants the version before everything else, so the defines cannot precede it. The
    // added newline keeps a last define from running into the source.
    const std::string text =
        std::string(kVersionLine) + std::string(defines) + "\n" + std::string(source);
    const GLuint shader = glCreateShader(stage);
    // No lengths are passed, so GL reads up to the terminator, which the joined string has and a
    // string_view need not.
    const char* data = text.c_str();
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
          "shader does not compile: ");
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment,
                             std::string_view defines) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines);
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // Attached shaders are merely marked here; GL frees them once the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    Check(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "shader does not link: ");
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id);
}

void ShaderProgram::Use() const {
    glUseProgram(id);
}

int ShaderProgram::Location(const char* name) {
    auto it = locations.find(name);
    // A missing name is stored as -1 too, so it is not asked for again, and GL silently ignores a
    // value set at -1.
    if (it == locations.end()) it = locations.emplace(name, glGetUniformLocation(id, name)).first;
    return it->second;
}

void ShaderProgram::Set(const char* name, int v) {
    glUniform1i(Location(name), v);
}
void ShaderProgram::Set(const char* name, float v) {
    glUniform1f(Location(name), v);
}
void ShaderProgram::Set(const char* name, Vec2 v) {
    glUniform2fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* name, Vec3 v) {
    glUniform3fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* name, Vec4 v) {
    glUniform4fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* name, const Mat3& m) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* name, const Mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
// The array's plain name locates its first element, and count elements are written from there.
void ShaderProgram::SetArray(const char* name, const Vec3* v, int count) {
    glUniform3fv(Location(name), count, glm::value_ptr(v[0]));
}
void ShaderProgram::SetArray(const char* name, const Vec4* v, int count) {
    glUniform4fv(Location(name), count, glm::value_ptr(v[0]));
}

}  // namespace engine
