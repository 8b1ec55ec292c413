/*
 * Checks built meshes by measuring their geometry rather than comparing stored vertices. For
 * solids, the signed volume tests closure, winding and size at once, and the normals are then held
 * against the winding. The open road and the hollow tube enclose nothing, so normals, bounds and
 * distances judge them.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// The volume enclosed by the triangles, by the divergence theorem: positive only when every
// facet faces outwards, and right only when the surface is closed.
float SignedVolume(const Mesh& mesh) {
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. Over a
    // closed surface the parts outside the solid cancel, so a shape may stand anywhere.
    float volume = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

// Area of the regular polygon inscribed in the circle, since the built shapes have flat sides. Six
// sides of radius 1 give 3 * sin(60 degrees) = 2.598, where the circle has 3.142.
float PolygonArea(int sides, float radius) {
    return 0.5f * static_cast<float>(sides) * radius * radius * std::sin(2 * kPi / sides);
}

TEST(MeshBuilderTest, ClosedShapesFaceOutwardAndEncloseTheirVolume) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
        float tolerance;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {2, 3, 4});
         },
         24, 1e-3f},
        {"cylinder",
         [](MeshBuilder& b) {
             b.Cylinder({0, -1, 0}, 1.5f, 2, 7);
         },
         PolygonArea(7, 1.5f) * 2, 1e-3f},
        {"cone",
         [](MeshBuilder& b) {
             b.Cone({2, 0, 0}, 1, 3, 6);
         },
         PolygonArea(6, 1) * 3 / 3, 1e-3f},
        {"frustum",
         [](MeshBuilder& b) {
             // Measured against the round frustum, 7 pi / 3 = 7.33; 64 flat sides enclose about
             // 0.16% less, well within the 2% allowed.
             b.Cone({0, 0, 0}, 2, 1, 64, 1);
         },
         kPi * (4 + 2 + 1) / 3, 0.02f},
        {"sphere",
         [](MeshBuilder& b) {
             b.Sphere({0, 5, 0}, 2, 16, 24);
         },
         4.0f / 3 * kPi * 8, 0.05f},
        {"mirrored box",
         [](MeshBuilder& b) {
             // Mirroring one axis reverses the winding, so the volume comes out as +6 and not -6
             // only if the builder turns the corners back.
             b.transform = glm::scale(Mat4(1), Vec3(-1, 1, 1));
             b.Box({0, 0, 0}, {1, 2, 3});
         },
         6, 1e-3f},
    };
    for (const Case& c : cases) {
        MeshBuilder builder;
        c.build(builder);
        const auto mesh = builder.Build();
        EXPECT_NEAR(SignedVolume(*mesh), c.volume, c.volume * c.tolerance) << c.name;
        // Flat shading: each facet's corners carry its own normal, the way its corners wind.
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            // Positions are read without going through the indices, which holds only while each
            // facet has three corners of its own, stored in index order.
            const Vec3 a = mesh->positions[i], b = mesh->positions[i + 1],
                       d = mesh->positions[i + 2];
            const Vec3 face = glm::normalize(glm::cross(b - a, d - a));
            for (size_t k = i; k < i + 3; ++k)
                ASSERT_NEAR(glm::dot(mesh->normals[k], face), 1, 1e-4f) << c.name;
        }
    }
}

TEST(MeshBuilderTest, ExtrudedRoadFacesUpAndFollowsItsPath) {
    MeshBuilder b;
    const std::vector<Vec3> path{{0, 0, 0}, {0, 1, 20}, {10, 2, 40}};
    b.Extrude(path, {{-4, 0}, {4, 0}});
    const auto road = b.Build();
    ASSERT_EQ(road->TriangleCount(), 4u);
    for (const Vec3& n : road->normals) EXPECT_GT(n.y, 0.9f);
    // The road's width lies across the path at every point.
    EXPECT_NEAR(glm::distance(road->positions[0], road->positions[5]), 8, 0.5f);
    // The last cross-section turns with its segment by atan2(10, 20) = 26.6 degrees, which carries
    // one corner 4 * 0.447 = 1.79 beyond z = 40.
    EXPECT_NEAR(road->LocalBounds().max.z, 40 + 4 * std::sin(std::atan2(10.0f, 20.0f)), 0.5f);

    // A closed square profile makes a tube that encloses nothing but faces outwards.
    MeshBuilder tube;
    tube.Extrude({{0, 0, 0}, {0, 0, 10}}, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, true);
    const auto t = tube.Build();
    for (size_t i = 0; i < t->positions.size(); ++i) {
        const Vec3 outwards = t->positions[i] - Vec3(0, 0, t->positions[i].z);
        EXPECT_GT(glm::dot(t->normals[i], outwards), 0);
    }
}

TEST(MeshBuilderTest, MergeMovesKeepsColoursAndTurnsNormals) {
    MeshBuilder part;
    part.color = {1, 0, 0, 1};
    part.Box({0, 0, 0}, {1, 1, 1});
    const auto box = part.Build();

    MeshBuilder whole;
    whole.color = {0, 1, 0, 1};
    whole.Cone({0, 0, 0}, 1, 1, 5);
    whole.Merge(*box, glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::mat4_cast(AngleAxis(90, kUp)));
    const auto mesh = whole.Build();
    ASSERT_EQ(mesh->TriangleCount(), 10u + 12u);
    EXPECT_NEAR(mesh->LocalBounds().max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(SignedVolume(*mesh), PolygonArea(5, 1) / 3 + 1, 1e-3f);
    // The cone's 10 triangles fill the first 30 corners; the merged box follows and must stay red
    // although the receiving builder's colour is green.
    for (size_t i = 30; i < mesh->positions.size(); ++i)
        EXPECT_EQ(mesh->colors[i], PackStraight(Vec4(1, 0, 0, 1)));
}

}  // namespace
}  // namespace engine
