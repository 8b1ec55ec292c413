#include "engine/math/Math.h"

#include <cmath>

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) {
    // glm rotates counter-clockwise in a right-handed frame; in our left-handed frame the same
    // numbers turn clockwise when looking along the axis, which is what we want.
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
    // Applied z, then x, then y: q = qy * qx * qz.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

float WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Rounding can give a hair below 360 for a tiny negative input; that reads as 0.
    if (a >= 359.9995f) a = 0.0f;
    if (std::abs(a) < 0.0005f) a = 0.0f;
    return a;
}

float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

Vec3 ToEuler(Quat q) {
    // Rotation matrix of qy * qx * qz; columns are the rotated axes.
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]. Forward axis (column 2) = (sin y cos x, -sin x, cos y cos x).
    float sinX = -m[2][1];
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all the turn about y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapAngle(x * kRadToDeg), WrapAngle(y * kRadToDeg), WrapAngle(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    Mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    static constexpr float kKnotPower = 0.5f;  // centripetal
    static constexpr float kMinKnotGap = 1e-4f;
    auto gap = [](Vec3 a, Vec3 b) {
        return std::max(std::pow(glm::length(b - a), kKnotPower), kMinKnotGap);
    };
    float t0 = 0;
    float t1 = t0 + gap(p0, p1);
    float t2 = t1 + gap(p1, p2);
    float t3 = t2 + gap(p2, p3);
    float u = Lerp(t1, t2, t);
    Vec3 a1 = (t1 - u) / (t1 - t0) * p0 + (u - t0) / (t1 - t0) * p1;
    Vec3 a2 = (t2 - u) / (t2 - t1) * p1 + (u - t1) / (t2 - t1) * p2;
    Vec3 a3 = (t3 - u) / (t3 - t2) * p2 + (u - t2) / (t3 - t2) * p3;
    Vec3 b1 = (t2 - u) / (t2 - t0) * a1 + (u - t0) / (t2 - t0) * a2;
    Vec3 b2 = (t3 - u) / (t3 - t1) * a2 + (u - t1) / (t3 - t1) * a3;
    return (t2 - u) / (t2 - t1) * b1 + (u - t1) / (t2 - t1) * b2;
}

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{1};
    return engine;
}

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

float Random::Value() {
    return static_cast<float>(Engine()() >> 11) * (1.0f / 9007199254740992.0f);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(max - min);
    return min + static_cast<int>(Engine()() % span);
}

}  // namespace engine
