/*
 * Works out the geometry that steers the cars and locates road crossings. AngleBetweenVectors
 * makes a heading from two points, and Turning_Aside makes a signed turn from two headings;
 * LineEquation gives the coefficients that Intersection_Point solves for a crossing. No method
 * keeps state, so calls may come in any order. Angles are in degrees except in Euler_Rotation,
 * which takes radians.
 */
#include "traffic/Useful.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// The reference of the headings: a step towards -y.
constexpr engine::Vec2 kReference{0, -100};
// A line's second point is pushed this many times further out before the crossing is solved.
constexpr float kLineReach = 100;

int Quadrant(float degrees) {
    if (degrees <= 90) return 1;
    if (degrees <= 180) return 2;
    if (degrees <= 270) return 3;
    return 4;
}

// Corrects by a single turn, so only inputs from -360 to 720 end up within 0 to 360: -90 becomes
// 270, while 360 stays 360.
float OneTurnInRange(float degrees) {
    if (degrees < 0) return degrees + 360;
    if (degrees > 360) return degrees - 360;
    return degrees;
}

}  // namespace

Useful::Vec2 Useful::Perpendicular_Vector(Vec3 a, int origin) const {
    switch (origin) {
        case 0: return {a.z, a.y};
        case 1: return {a.x, a.z};
        case 2: return {a.x, a.y};
        default: return {0, 0};
    }
}

// For travel along (0, 1), lado gives (1, 0) and otherwise (-1, 0); Vehicle_Control passes
// !Opposite_Direction to choose the lane's side.
Useful::Vec2 Useful::Perpendicular_Reta2d(Vec2 a, bool lado) const {
    return lado ? Vec2(a.y, -a.x) : Vec2(-a.y, a.x);
}

Useful::Vec2 Useful::Vector(Vec2 a, Vec2 b) const {
    return b - a;
}

Useful::Vec2 Useful::Vector_Addition(Vec2 a, Vec2 b) const {
    return a + b;
}

Useful::Vec3 Useful::Vector_Addition(Vec3 a, Vec3 b) const {
    return a + b;
}

float Useful::Vector_Size(Vec2 a) const {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

float Useful::Vector_Size(Vec3 a) const {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

float Useful::Distance(Vec2 a, Vec2 b) const {
    return Vector_Size(b - a);
}

float Useful::Distance(Vec3 a, Vec3 b) const {
    return Vector_Size(b - a);
}

Useful::Vec3 Useful::Normalize_Vector(Vec3 a) const {
    return a / Vector_Size(a);
}

Useful::Vec2 Useful::Adjust_Size(Vec2 a, float size) const {
    return a * size;
}

float Useful::Natural_Number(float value) const {
    return std::abs(value);
}

float Useful::AngleBetweenVectors(Vec2 a, Vec2 b) const {
    const Vec2 d = b - a;
    const float lengths = Vector_Size(d) * Vector_Size(kReference);
    if (lengths == 0) return 0;  // no direction from a point to itself
    // Rounding can take the cosine a hair past 1, where the arc cosine has no value.
    const float cosine =
        std::clamp((d.x * kReference.x + d.y * kReference.y) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kDegreesPerRadian;
    // The arc cosine yields 0 to 180 without a side, so x decides the sign: from (0, 0) to (10, 0)
    // is -90.
    return b.x > a.x ? -angle : angle;
}

float Useful::Turning_Aside(float a, float b) const {
    a = OneTurnInRange(a);
    b = OneTurnInRange(b);
    const int qa = Quadrant(a), qb = Quadrant(b);
    // Headings two or more quadrants apart are taken across 0: from 350 to 10, b becomes 370 and
    // the turn is 20, not -340.
    if (std::abs(qa - qb) <= 1) return b - a;
    if (qb < qa)
        b += 360;
    else
        a += 360;
    return b - a;
}

Useful::Vec3 Useful::LineEquation(Vec2 n1, Vec2 n2) const {
    return {n1.y - n2.y, n2.x - n1.x, n1.x * n2.y - n1.y * n2.x};
}

Useful::Vec2 Useful::Intersection_Point(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) const {
    a2 = a1 + kLineReach * (a2 - a1);
    b2 = b1 + kLineReach * (b2 - b1);
    const Vec3 la = LineEquation(a1, a2), lb = LineEquation(b1, b2);
    // Rewrites line A as y = f x + h and equates it with line B: y = x against y = 2 - x gives (1,
    // 1).
    const float f = -la.x / la.y, h = -la.z / la.y;
    const float x = (-lb.z / lb.y - h) / (f + lb.x / lb.y);
    return {x, h + f * x};
}

Useful::Vec3 Useful::Euler_Rotation(Vec3 v, int choice, float angle) const {
    const float c = std::cos(angle), s = std::sin(angle);
    switch (choice) {
        case 0: return {v.x, c * v.y - s * v.z, c * v.z + s * v.y};
        case 1: return {c * v.x + s * v.z, v.y, c * v.z - s * v.x};
        case 2: return {c * v.x - s * v.y, c * v.y + s * v.x, v.z};
        default: return {0, 0, 0};
    }
}

bool Useful::IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
