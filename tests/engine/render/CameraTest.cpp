#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

Camera& MakeCamera(bool orthographic) {
    Object& o = World::Get().CreateObject("Camera");
    o.GetTransform().SetPosition({2, 30, -4});
    o.GetTransform().SetEulerAngles({90, 35, 0});  // looking down, turned
    Camera& c = o.Add<Camera>();
    c.orthographic = orthographic;
    c.orthographicSize = 20;
    c.nearClip = orthographic ? -500 : 0.3f;
    c.viewport = {0.1f, 0.2f, 0.3f, 0.4f};
    return c;
}

// Viewport points go back to the world points they came from, in both kinds of view; a parallel
// view keeps a point's place on the picture whatever its height, and its rays run parallel.
TEST(CameraTest, ViewportPointsRoundTripAndAParallelViewIgnoresHeight) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "parallel" : "perspective");
        Camera& c = MakeCamera(orthographic);
        for (Vec3 p : {Vec3(2, 0, -4), Vec3(-10, 5, 12), Vec3(7, -40, 3), Vec3(1, 60, 1)}) {
            const Vec3 view = c.WorldToViewportPoint(p);
            if (!orthographic && view.z <= 0) continue;
            const Vec3 back = c.ViewportToWorldPoint(view);
            EXPECT_LT(glm::distance(back, p), 1e-3f * (1 + glm::length(p)));
            const Ray ray = c.ViewportPointToRay(Vec2(view));
            const Vec3 toPoint = p - ray.origin;
            EXPECT_LT(glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction)),
                      1e-3f * (1 + glm::length(toPoint)));
        }
        const Vec3 low = c.WorldToViewportPoint({12, 0, 6});
        const Vec3 high = c.WorldToViewportPoint({12, 50, 6});
        if (orthographic) {
            EXPECT_NEAR(low.x, high.x, 1e-4f);
            EXPECT_NEAR(low.y, high.y, 1e-4f);
            EXPECT_LT(glm::distance(c.ViewportPointToRay({0.1f, 0.9f}).direction,
                                    c.GetTransform().Forward()),
                      1e-5f);
        } else {
            EXPECT_GT(std::abs(low.x - high.x), 0.05f);
        }
    }
}

}  // namespace
}  // namespace engine
