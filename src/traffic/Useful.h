#pragma once
/// Small plane and space vector operations of the traffic: headings, turns, lines and their
/// crossings. The plane is the ground, a world position (x, y, z) taken as (x, z); headings are
/// the engine's yaw in degrees. Every operation is pure. The traffic classes each hold one in a
/// field named UTL.

#include "engine/math/Math.h"

class Useful {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    /// The plane of a space vector: 0 (z, y), 1 (x, z), 2 (x, y); any other (0, 0).
    Vec2 Perpendicular_Vector(Vec3 a, int origin) const;
    /// A at right angles: lado (a.y, -a.x), otherwise (-a.y, a.x).
    Vec2 Perpendicular_Reta2d(Vec2 a, bool lado) const;
    Vec2 Vector(Vec2 a, Vec2 b) const;
    Vec2 Vector_Addition(Vec2 a, Vec2 b) const;
    Vec3 Vector_Addition(Vec3 a, Vec3 b) const;
    float Vector_Size(Vec2 a) const;
    float Vector_Size(Vec3 a) const;
    float Distance(Vec2 a, Vec2 b) const;
    float Distance(Vec3 a, Vec3 b) const;
    Vec3 Normalize_Vector(Vec3 a) const;
    Vec2 Adjust_Size(Vec2 a, float size) const;
    float Natural_Number(float value) const;
    /// The heading of the direction from A to B in degrees: 0 towards -y, negative towards +x.
    float AngleBetweenVectors(Vec2 a, Vec2 b) const;
    /// The signed turn in degrees from heading A to heading B.
    float Turning_Aside(float a, float b) const;
    /// (a, b, c) of the line a x + b y + c = 0 through both points.
    Vec3 LineEquation(Vec2 n1, Vec2 n2) const;
    /// Where line A1-A2 crosses line B1-B2; parallel or vertical lines give components that are
    /// not finite, which callers test with IsFinite.
    Vec2 Intersection_Point(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) const;
    /// V turned about X (choice 0), Y (1) or Z (2) by an angle in radians; any other (0, 0, 0).
    Vec3 Euler_Rotation(Vec3 v, int choice, float angle) const;

    static bool IsFinite(Vec2 v);
};
