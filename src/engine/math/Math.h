#pragma once
/// Vectors, quaternions and the engine's conventions for angles.
///
/// Space is left-handed, in metres: +x right, +y up, +z forward. Euler angles are degrees,
/// applied z, then x, then y; yaw 90 faces +x and positive pitch looks down. Angles read back
/// from a rotation lie in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Rotation about `axis` (unit length) by `degrees`, clockwise when looking along the axis,
/// as the left-handed convention has it.
Quat AngleAxis(float degrees, Vec3 axis);

/// Rotation from Euler angles in degrees: z first, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Euler angles in degrees in [0, 360) that FromEuler turns back into `q`.
Vec3 ToEuler(Quat q);

/// Rotation that looks along `forward` with `up` as close to up as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The yaw in degrees that turns the forward axis (+z) towards `direction` seen from above.
inline float YawTowards(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

/// Angle in [0, 360).
float WrapAngle(float degrees);

/// Shortest signed difference from `a` to `b` in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The point at `t` in [0, 1] between p1 and p2 of a centripetal Catmull-Rom curve through
/// p0..p3: it passes through every point and makes no cusps or loops where points bunch up.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// An axis-aligned box in world space.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
               p.z <= max.z;
    }
    void Encapsulate(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

/// The one seeded random source of the game: the same seed and input give the same run.
class Random {
public:
    static void Seed(uint64_t seed);
    /// A float in [min, max].
    static float Range(float min, float max);
    /// A whole number in [min, max): the upper end is excluded.
    static int Range(int min, int max);
    static float Value();  // [0, 1]

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
