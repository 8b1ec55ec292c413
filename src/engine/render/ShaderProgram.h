#pragma once
/// A linked GLSL ES program and its uniform locations, looked up once by name.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"

namespace engine {

class ShaderProgram {
public:
    /// Compiles and links; `defines` go after the version line. Throws on a compile error with
    /// the driver's message.
    ShaderProgram(std::string_view vertex, std::string_view fragment,
                  std::string_view defines = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    /// -1 when the program has no such uniform (the compiler may drop unused ones).
    int Location(const char* name);

    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, Vec2 v);
    void Set(const char* name, Vec3 v);
    void Set(const char* name, Vec4 v);
    void Set(const char* name, const Mat3& m);
    void Set(const char* name, const Mat4& m);
    void SetArray(const char* name, const Vec3* v, int count);
    void SetArray(const char* name, const Vec4* v, int count);

private:
    unsigned id = 0;
    std::unordered_map<std::string, int> locations;
};

}  // namespace engine
