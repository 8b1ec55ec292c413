#pragma once
/// Builds flat-shaded low-poly meshes from simple shapes: every triangle gets its own corners and
/// its face's normal, so that lighting per vertex shows each facet. Shapes take the current
/// colour and transform.
///
///     MeshBuilder b;
///     b.color = kChaletWood;
///     b.Box({0, 1.5f, 0}, {6, 3, 5});
///     b.color = kRoofRed;
///     b.Prism(...);
///     auto mesh = b.Build();

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    Vec4 color{1};        // colour of what is added next
    Mat4 transform{1};    // applied to what is added next
    bool withUvs = true;  // false for what is drawn untextured: a fifth less to hold

    /// One triangle, clockwise seen from its front.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uvA = {0, 0}, Vec2 uvB = {0, 1}, Vec2 uvC = {1, 1});
    /// A quad from corners in clockwise order seen from its front (bottom left, top left, top
    /// right, bottom right), with uvs spanning 0..1.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    void Box(Vec3 center, Vec3 size);
    /// An upright cylinder standing on `base`; `sides` facets around.
    void Cylinder(Vec3 base, float radius, float height, int sides, bool caps = true);
    /// A cone (a frustum when `topRadius` > 0) standing on `base`.
    void Cone(Vec3 base, float radius, float height, int sides, float topRadius = 0);
    /// A faceted sphere of `rings` bands and `segments` facets around.
    void Sphere(Vec3 center, float radius, int rings, int segments);
    /// Sweeps a profile along a path. The profile's points are (across, up) in the frame of the
    /// path, in clockwise order seen from the path's start; `up` is the world's up unless the path
    /// is vertical. `closed` joins the last profile point back to the first.
    void Extrude(const std::vector<Vec3>& path, const std::vector<Vec2>& profile,
                 bool closedProfile = false, Vec3 up = kUp);
    /// Appends a mesh moved by `where` (after this builder's transform), flat-shaded, keeping its
    /// own vertex colours unless it has none.
    void Merge(const Mesh& mesh, const Mat4& where = Mat4{1});

    size_t TriangleCount() const { return positions.size() / 3; }
    /// The mesh so far; the builder keeps its contents.
    std::shared_ptr<Mesh> Build() const;
    /// The mesh, made of the builder's own contents, which leaves the builder empty: for big
    /// meshes, where a copy would double what they hold while it is made.
    std::shared_ptr<Mesh> Take();

private:
    void Corner(Vec3 p, Vec3 n, Vec2 uv, Vec4 c);

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<uint32_t> colors;  // packed as the mesh holds them
    std::vector<Vec2> uvs;
};

}  // namespace engine
