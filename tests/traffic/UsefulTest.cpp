#include <gtest/gtest.h>

#include <cmath>

#include "traffic/Useful.h"

namespace {

using engine::Vec2;

TEST(Useful, HeadingsAndTurns) {
    const Useful u;
    const std::pair<Vec2, float> headings[] = {
        {{0, -5}, 0}, {{0, 5}, 180}, {{5, 0}, -90}, {{-5, 0}, 90}};
    for (auto [to, degrees] : headings)
        EXPECT_NEAR(u.AngleBetweenVectors({0, 0}, to), degrees, 1e-3f);
    // A cosine rounded past 1 still has a heading, and a point has none to itself.
    EXPECT_TRUE(std::isfinite(u.AngleBetweenVectors({1e-7f, 0}, {1e-7f, -3e7f})));
    EXPECT_EQ(u.AngleBetweenVectors({2, 2}, {2, 2}), 0);

    const float turns[][3] = {{350, 10, 20}, {10, 350, -20}, {80, 100, 20}, {-10, 10, 20}};
    for (const auto& t : turns) EXPECT_FLOAT_EQ(u.Turning_Aside(t[0], t[1]), t[2]) << t[0];
}

TEST(Useful, CrossingsOfLines) {
    const Useful u;
    Vec2 at = u.Intersection_Point({0, 0}, {4, 4}, {0, 4}, {4, 0});
    EXPECT_NEAR(at.x, 2, 1e-3f);
    EXPECT_NEAR(at.y, 2, 1e-3f);
    // A vertical line and parallel lines have no crossing that can be used.
    EXPECT_FALSE(Useful::IsFinite(u.Intersection_Point({0, 0}, {1, 0}, {3, -1}, {3, 1})));
    EXPECT_FALSE(Useful::IsFinite(u.Intersection_Point({0, 0}, {1, 1}, {0, 1}, {1, 2})));
}

}  // namespace
