/*
 * Adds triangles to a MeshBuilder so that callers need not care about winding. Face splits a quad
 * into two calls of Facing, which turns each triangle by its outward direction, and the larger
 * shapes are built from these two. Silhouette also cuts its end caps with Triangulate, which
 * relies on the counter-clockwise order that Silhouette sets up first.
 */
#include "content/models/LowPoly.h"

#include <algorithm>
#include <cmath>

namespace content::lowpoly {

using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Twice the signed area of a, b, c: positive when they turn counter-clockwise, as (0,0), (1,0),
// (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b, c counter-clockwise. Points on an edge or corner count as outside, so a vertex
// that only touches an ear does not block it.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

/// Cuts a simple polygon, counter-clockwise, into triangles by clipping ears.
std::vector<int> Triangulate(const std::vector<Vec2>& poly) {
    std::vector<int> left(poly.size()), out;
    for (size_t i = 0; i < poly.size(); ++i) left[i] = int(i);
    constexpr float kFlat = 1e-7f;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            int a = left[(i + left.size() - 1) % left.size()], m = left[i],
                c = left[(i + 1) % left.size()];
            float turn = Cross(poly[a], poly[m], poly[c]);
            // A reflex corner cannot be an ear.
            if (turn < -kFlat) continue;
            bool ear = true;
            for (int k : left)
                if (k != a && k != m && k != c && Inside(poly[k], poly[a], poly[m], poly[c]))
                    ear = false;
            if (!ear) continue;
            // A point in line with its neighbours is dropped without a sliver.
            if (turn > kFlat) out.insert(out.end(), {a, m, c});
            // Erasing is fine inside this loop because the clipped flag ends it at once, and the
            // search starts again from the first point.
            left.erase(left.begin() + long(i));
            clipped = true;
        }
        if (!clipped) break;  // not simple; what is left stays open rather than hanging
    }
    if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

}  // namespace

// Only the sign of the dot product counts, so outward need not be of unit length.
void Facing(MeshBuilder& b, Vec3 a, Vec3 c1, Vec3 c2, Vec3 outward) {
    if (glm::dot(glm::cross(c1 - a, c2 - a), outward) < 0) std::swap(c1, c2);
    b.Triangle(a, c1, c2);
}

void Face(MeshBuilder& b, Vec3 a, Vec3 c1, Vec3 c2, Vec3 c3, Vec3 outward) {
    Facing(b, a, c1, c2, outward);
    Facing(b, a, c2, c3, outward);
}

void Silhouette(MeshBuilder& b, const std::vector<Vec2>& outline, float x0, float x1,
                const std::vector<int>& otherEdges, Vec4 otherColor) {
    std::vector<Vec2> poly = outline;
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        area += p.x * q.y - q.x * p.y;
    }
    // A negative shoelace sum means the outline came clockwise.
    bool reversed = area < 0;
    if (reversed) std::reverse(poly.begin(), poly.end());
    Vec4 own = b.color;
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % n];
        if (glm::distance(p, q) < 1e-5f) continue;
        // Counter-clockwise in (z, y): the outside of an edge is to its right.
        Vec2 d = q - p;
        Vec3 outward(0, -d.x, d.y);
        // Maps a reversed edge back to the caller's index: with n = 4, edge 0 runs from old point
        // 3 to 2, and (8 - 0 - 2) % 4 = 2. Using 2 * n keeps the unsigned sum from dropping below
        // zero at the last edge.
        int original = reversed ? int((2 * n - i - 2) % n) : int(i);
        bool other = std::find(otherEdges.begin(), otherEdges.end(), original) != otherEdges.end();
        b.color = other ? otherColor : own;
        Face(b, {x0, p.y, p.x}, {x0, q.y, q.x}, {x1, q.y, q.x}, {x1, p.y, p.x}, outward);
    }
    // The end caps and the caller's next shapes need the original colour back.
    b.color = own;
    std::vector<int> tris = Triangulate(poly);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        Vec2 p = poly[size_t(tris[t])], q = poly[size_t(tris[t + 1])],
             r = poly[size_t(tris[t + 2])];
        // The caps face away from each other even when x0 is greater than x1.
        Facing(b, {x0, p.y, p.x}, {x0, q.y, q.x}, {x0, r.y, r.x}, {x0 < x1 ? -1.0f : 1.0f, 0, 0});
        Facing(b, {x1, p.y, p.x}, {x1, q.y, q.x}, {x1, r.y, r.x}, {x0 < x1 ? 1.0f : -1.0f, 0, 0});
    }
}

// Blends the corners, so a pane on a tapered face follows its slant. Here outward must be a unit
// vector, or the lift is no longer in metres.
void Pane(MeshBuilder& b, const Vec3 (&c)[4], float u0, float u1, float v0, float v1, float lift,
          Vec3 outward) {
    auto at = [&](float u, float v) {
        Vec3 bottom = glm::mix(c[0], c[3], u), top = glm::mix(c[1], c[2], u);
        return glm::mix(bottom, top, v) + outward * lift;
    };
    Face(b, at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0), outward);
}

// The centre is (z, y), so 0 degrees points along +z and 90 straight up. Neighbouring segments
// compute their shared angle identically and leave no gap.
void ArcBand(MeshBuilder& b, Vec2 centre, float inner, float outer, float from, float to, int steps,
             float x, float side) {
    for (int i = 0; i < steps; ++i) {
        float a0 = glm::radians(glm::mix(from, to, float(i) / float(steps)));
        float a1 = glm::radians(glm::mix(from, to, float(i + 1) / float(steps)));
        auto at = [&](float a, float r) {
            return Vec3(x, centre.y + r * std::sin(a), centre.x + r * std::cos(a));
        };
        Face(b, at(a0, inner), at(a0, outer), at(a1, outer), at(a1, inner), {side, 0, 0});
    }
}

}  // namespace content::lowpoly
