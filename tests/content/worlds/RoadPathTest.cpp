#include "content/worlds/RoadPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {
namespace {

using engine::Vec3;

// The nearest point of the road found by walking every piece of it, the plain way.
RoadPath::Projection WalkedProjection(const RoadPath& road, Vec3 p) {
    const auto& s = road.Samples();
    RoadPath::Projection best{0, 0, 0};
    float bestFlat = 1e30f;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        Vec3 a = s[i].position, b = s[i + 1].position;
        Vec3 ab = b - a, ap = p - a;
        ab.y = ap.y = 0;
        float len2 = glm::dot(ab, ab);
        float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0;
        Vec3 d = p - (a + (b - a) * t);
        float flat = d.x * d.x + d.z * d.z;
        if (flat < bestFlat) {
            bestFlat = flat;
            best = {s[i].distance + (s[i + 1].distance - s[i].distance) * t,
                    glm::dot(Vec3(d.x, 0, d.z), s[i].right), d.y};
        }
    }
    return best;
}

// Hairpins that climb back over themselves and a loop that crosses its own road: where two
// stretches pass close, the nearer one must win, also for points far off the road.
TEST(RoadPath, ProjectionFindsTheNearestPieceAsAWalkAlongTheWholeRoadWould) {
    const RoadPath road({{0, 0, 0},
                         {300, 10, 0},
                         {320, 12, 40},
                         {20, 20, 45},
                         {0, 22, 90},
                         {310, 30, 95},
                         {200, 35, -60},
                         {150, 40, 200}});
    const std::vector<Vec3> points = {
        {0, 0, 0},     {160, 5, 22},    {160, 5, 23}, {310, 0, 20}, {-500, 0, -500},
        {2000, 0, 50}, {150, 100, 200}, {205, 0, 30}, {318, 0, 42}, {10, 0, 67.5f},
    };
    for (Vec3 p : points) {
        SCOPED_TRACE(testing::Message() << "point " << p.x << ", " << p.y << ", " << p.z);
        RoadPath::Projection got = road.Project(p), want = WalkedProjection(road, p);
        EXPECT_FLOAT_EQ(got.distance, want.distance);
        EXPECT_FLOAT_EQ(got.offset, want.offset);
        EXPECT_FLOAT_EQ(got.heightAbove, want.heightAbove);
    }
    // And everywhere on a field around the road, every few metres.
    for (float x = -60; x <= 380; x += 7.3f)
        for (float z = -90; z <= 230; z += 6.1f) {
            Vec3 p(x, 15, z);
            ASSERT_FLOAT_EQ(road.Project(p).distance, WalkedProjection(road, p).distance)
                << x << ", " << z;
        }
}

}  // namespace
}  // namespace content
