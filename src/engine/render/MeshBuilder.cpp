/*
 * Builds flat-shaded meshes out of simple shapes. The shapes all come down to Triangle, which
 * applies the current transform and colour, works out one normal for the facet and stores three
 * corners of its own through Corner. Corners are never shared, so Build and Take can number the
 * indices 0, 1, 2 and so on. Build copies the lists and leaves the builder as it was; Take moves
 * them out and empties it.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace engine {

namespace {

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    // For corners running clockwise as seen from the front this points at the viewer: (0, 0, 0),
    // (0, 1, 0), (1, 1, 0) gives (0, 0, -1). A triangle without area has no direction and gets kUp
    // instead of a division by zero.
    const Vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    return length > 0 ? n / length : kUp;
}

Vec3 Ring(float angle, float radius) {
    // Angle 0 lies on +x and a quarter turn on +z; the shapes' winding relies on this direction of
    // turning.
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

}  // namespace

void MeshBuilder::Corner(Vec3 p, Vec3 n, Vec2 uv, Vec4 c) {
    positions.push_back(p);
    normals.push_back(n);
    colors.push_back(PackStraight(c));
    // Without uvs the list stays empty, which a mesh takes as zero for every vertex.
    if (withUvs) uvs.push_back(uv);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
    const Vec3 wa = Vec3(transform * Vec4(a, 1));
    Vec3 wb = Vec3(transform * Vec4(b, 1));
    Vec3 wc = Vec3(transform * Vec4(c, 1));
    // A mirroring transform turns the winding over; keep the front where it was meant.
    if (glm::determinant(Mat3(transform)) < 0) {
        std::swap(wb, wc);
        std::swap(uvB, uvC);
    }
    // Taken from the corners after the transform and the swap, so it is right under uneven scaling
    // and mirroring without a normal matrix.
    const Vec3 n = FaceNormal(wa, wb, wc);
    Corner(wa, n, uvA, color);
    Corner(wb, n, uvB, color);
    Corner(wc, n, uvC, color);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The uvs make `a` the lower left corner, `b` the upper left, `c` the upper right and `d` the
    // lower right. Both triangles share the diagonal from `a` to `c`, and each gets its own normal
    // if the four corners are not in one plane.
    Triangle(a, b, c, {0, 0}, {0, 1}, {1, 1});
    Triangle(a, c, d, {0, 0}, {1, 1}, {1, 0});
}

void MeshBuilder::Box(Vec3 center, Vec3 size) {
    const Vec3 h = size * 0.5f;
    // Each face from its normal and two axes across it, ordered so the corners run clockwise.
    struct Face {
        Vec3 normal, u, v;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        // The products work per component, so each axis picks out its own half size. For a size of
        // (2, 4, 6) the +x face has its centre 1 along x, `u` 3 along z and `v` 2 along y.
        const Vec3 c = center + f.normal * h;
        const Vec3 u = f.u * h;
        const Vec3 v = f.v * h;
        Quad(c - u - v, c - u + v, c + u + v, c + u - v);
    }
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides, bool caps) {
    if (caps) {
        // A capped cylinder is a cone whose top is as wide as its base.
        Cone(base, radius, height, sides, radius);
        return;
    }
    const Vec3 top = base + Vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        // The last side ends at a full turn, which meets the first one again: four sides run 0 to
        // 90, 90 to 180, 180 to 270 and 270 to 360 degrees.
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        Quad(base + Ring(a0, radius), top + Ring(a0, radius), top + Ring(a1, radius),
             base + Ring(a1, radius));
    }
}

void MeshBuilder::Cone(Vec3 base, float radius, float height, int sides, float topRadius) {
    const Vec3 top = base + Vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 b0 = base + Ring(a0, radius);
        const Vec3 b1 = base + Ring(a1, radius);
        // With a top radius each side is a quad plus a slice of the top cap; without one the side
        // narrows to a single triangle at the tip.
        if (topRadius > 0) {
            Quad(b0, top + Ring(a0, topRadius), top + Ring(a1, topRadius), b1);
            // The far corner comes before the near one here, the opposite of the base slice below,
            // so that this cap faces up and the base faces down.
            Triangle(top, top + Ring(a1, topRadius), top + Ring(a0, topRadius));
        } else {
            Triangle(b0, top, b1);
        }
        Triangle(base, b0, b1);
    }
}

void MeshBuilder::Sphere(Vec3 center, float radius, int rings, int segments) {
    auto point = [&](int ring, int segment) {
        // Ring 0 is the top pole and ring `rings` the bottom one.
        const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        const float around = 2 * kPi * static_cast<float>(segment) / static_cast<float>(segments);
        return center + Vec3(std::sin(polar) * std::cos(around), std::cos(polar),
                             std::sin(polar) * std::sin(around)) *
                            radius;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vec3 top0 = point(r, s), top1 = point(r, s + 1);
            const Vec3 bottom0 = point(r + 1, s), bottom1 = point(r + 1, s + 1);
            // At a pole two corners of the patch coincide, so the triangle that would have no area
            // is left out. With 4 rings and 8 segments this leaves 48 triangles.
            if (r > 0) Triangle(top0, top1, bottom1);
            if (r < rings - 1) Triangle(top0, bottom1, bottom0);
        }
}

void MeshBuilder::Extrude(const std::vector<Vec3>& path, const std::vector<Vec2>& profile,
                          bool closedProfile, Vec3 up) {
    // One path point has no direction and one profile point has no edge, so nothing is added.
    if (path.size() < 2 || profile.size() < 2) return;
    // The profile's frame at each path point follows the mean of the segments that meet there.
    std::vector<std::vector<Vec3>> rings(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // At either end of the path the index falls back on the point itself, giving a zero
        // vector, so only the one real segment sets the direction there.
        const Vec3 before = path[i] - path[i > 0 ? i - 1 : i];
        const Vec3 after = path[i + 1 < path.size() ? i + 1 : i] - path[i];
        // Segments are made unit length before they are added, so a long one does not outweigh a
        // short one; a repeated point gives a zero segment and is skipped rather than normalised.
        Vec3 tangent = glm::normalize((glm::length(before) > 0 ? glm::normalize(before) : Vec3(0)) +
                                      (glm::length(after) > 0 ? glm::normalize(after) : Vec3(0)));
        Vec3 right = glm::cross(up, tangent);
        // A path running along `up` leaves no sideways direction in the cross product, so kForward
        // stands in for it.
        if (glm::length(right) < 1e-4f) right = glm::cross(kForward, tangent);
        right = glm::normalize(right);
        // For a path along +z with `up` +y, `right` is +x and this is +y, so the profile's x goes
        // sideways and its y upwards.
        const Vec3 localUp = glm::cross(tangent, right);
        for (Vec2 q : profile) rings[i].push_back(path[i] + right * q.x + localUp * q.y);
    }
    // A closed profile has one more edge, from its last point back to its first: 4 points make 4
    // edges instead of 3. The two ends of the path get no caps.
    const size_t edges = closedProfile ? profile.size() : profile.size() - 1;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        for (size_t j = 0; j < edges; ++j) {
            const size_t k = (j + 1) % profile.size();
            // Clockwise seen from outside: along the path on the profile's left-hand edge.
            Quad(rings[i][j], rings[i + 1][j], rings[i + 1][k], rings[i][k]);
        }
}

void MeshBuilder::Merge(const Mesh& mesh, const Mat4& where) {
    // Triangle reads the builder's own transform and colour, so both are borrowed for the merge
    // and put back at the end.
    const Mat4 saved = transform;
    const Vec4 savedColor = color;
    // `where` acts on the mesh first and the builder's transform after it, so the merged mesh
    // moves along with shapes added directly.
    transform = transform * where;
    // The mesh's normals are not read, as Triangle makes flat ones anew. A mesh whose vertices
    // were released has no indices left and adds nothing.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        // The triangle takes the colour of its first corner: facets are of one colour.
        if (!mesh.colors.empty()) color = UnpackStraight(mesh.colors[i0]);
        auto uv = [&](uint32_t i) { return mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i]; };
        Triangle(mesh.positions[i0], mesh.positions[i1], mesh.positions[i2], uv(i0), uv(i1),
                 uv(i2));
    }
    transform = saved;
    color = savedColor;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = positions;
    mesh->normals = normals;
    mesh->colors = colors;
    mesh->uvs = uvs;
    mesh->indices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) mesh->indices[i] = static_cast<uint32_t>(i);
    // Needed after filling the lists directly, since the bounds are computed only here.
    mesh->Changed();
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Take() {
    auto mesh = std::make_shared<Mesh>();
    // Moved, then trimmed of what the vectors grew by, one at a time.
    auto move = [](auto& from, auto& to) {
        to = std::move(from);
        // A moved-from vector is valid but its contents are unspecified; clearing makes sure the
        // builder starts empty if it is used again. Its transform and colour stay as they are.
        from.clear();
        to.shrink_to_fit();
    };
    move(positions, mesh->positions);
    move(normals, mesh->normals);
    move(colors, mesh->colors);
    move(uvs, mesh->uvs);
    mesh->indices.resize(mesh->positions.size());
    for (size_t i = 0; i < mesh->indices.size(); ++i) mesh->indices[i] = static_cast<uint32_t>(i);
    mesh->Changed();
    return mesh;
}

}  // namespace engine
