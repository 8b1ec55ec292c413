// The wall sensors and the rays that move the chase camera's limits, on a few boxes.

#include <gtest/gtest.h>

#include <string>

#include "core/UserPrefs.h"
#include "driving/cameras/CamCollisonWithRay.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/CarRayCast.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

// Lines up boxes on the z axis and checks how far the sensor and the camera's rays see. The chase
// limits are static fields of CameraControlPPnew that the rays change step by step each frame, so
// the expected values depend on the exact number of frames run.
class CameraLimits : public ::testing::Test {
protected:
    void SetUp() override { World::Get().AddSystem(&physics); }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    static Object& Box(const std::string& name, Vec3 at) {
        Object& o = World::Get().CreateObject(name);
        o.GetTransform().SetPosition(at);
        // The box is 1 m deep around its centre, so its near face is half a metre closer than the
        // position given.
        o.Add<engine::BoxCollider>().size = {4, 4, 1};
        return o;
    }
    /// The main camera at the origin looking along +z, with the limit rays and their origin
    /// 2 m behind it.
    void Camera() {
        Object& camera = World::Get().CreateObject("Main Camera");
        camera.AddTag("MainCamera");
        camera.Add<engine::Camera>();
        Object& origin = World::Get().CreateObject("Origin");
        // This point looks for room behind the camera, so distances to a wall at the back are
        // counted from z = -2.
        origin.GetTransform().SetPosition({0, 0, -2});
        camera.Add<CamCollisonWithRay>().origin = &origin;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }

    engine::Physics physics;
};

TEST_F(CameraLimits, ASensorReadsWallsOnlyAndKeepsItsLastReadingWhenNothingIsAhead) {
    Object& sensor = World::Get().CreateObject("back");
    auto& ray = sensor.Add<CarRayCast>();
    Frames(1);
    EXPECT_FLOAT_EQ(ray.distance, CarRayCast::kRange) << "an open road until it meets something";

    Object& wall = Box("walls", {0, 0, 2});
    Frames(1);
    // The wall's centre is at 2 and its face at 1.5.
    EXPECT_NEAR(ray.distance, 1.5f, 0.01f) << "to the wall's near face";

    World::Get().Destroy(wall);
    // Its face is at 0.5, nearer than the wall's was, yet the reading returns to the full range:
    // the sensor goes by what it meets, not only by how near it is.
    Object& rock = Box("Rock", {0, 0, 1});
    Frames(2);
    EXPECT_FLOAT_EQ(ray.distance, CarRayCast::kRange) << "a close rock is no wall";

    World::Get().Destroy(rock);
    Frames(2);
    EXPECT_FLOAT_EQ(ray.distance, CarRayCast::kRange) << "the last reading stays";
}

TEST_F(CameraLimits, ABlockedViewBringsTheCameraInNoNearerThanOneMetreAndRaisesIt) {
    Camera();
    Box("Pole", {0, 0, 10});
    Frames(10);
    // Ten frames at 0.07 bring the distance from 5 to 4.3. The first frame lifts the height from
    // 2.2 to 2.4 and the other nine add 0.04 each, which gives 2.76.
    EXPECT_NEAR(CameraControlPPnew::distance, 5 - 10 * 0.07f, 1e-3f);
    EXPECT_NEAR(CameraControlPPnew::height, 2.4f + 9 * 0.04f, 1e-3f)
        << "first raised to its floor, then by 0.04 a frame";
    // After 110 frames the unbounded steps would have passed both ends, so the values now show the
    // stops: 1 for the distance and 3.5 for the height.
    Frames(100);
    EXPECT_FLOAT_EQ(CameraControlPPnew::distance, 1) << "never through the vehicle";
    EXPECT_FLOAT_EQ(CameraControlPPnew::height, 3.5f);
}

TEST_F(CameraLimits, TheRoofInViewLetsTheCameraBackOutOnlyWithRoomBehindIt) {
    struct Case {
        const char* name;
        float behind;  // z of a wall behind the origin; 0: none
        // The limits expected after a single frame.
        float distance, height;
    };
    // The wall at -2.8 has its face at -2.3, only 0.3 m from the origin, so nothing moves. At -6
    // the face is 3.5 m away, and the distance grows by 0.02 while the height rises to its floor
    // of 2.4.
    const Case cases[] = {
        {"open air behind", 0, 5 + 0.02f, 2.4f},
        {"a wall 0.3 m behind", -2.8f, 5, 2.2f},
        {"room behind", -6, 5 + 0.02f, 2.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limits are static and would otherwise carry over from the previous case.
        CameraControlPPnew::distance = 5;
        CameraControlPPnew::height = 2.2f;
        Camera();
        Object& roof = Box("RoofCollider", {0, 0, 10});
        roof.Get<engine::BoxCollider>()->isTrigger = true;
        // A stop's box in between is invisible and blocks nothing.
        Object& stop = Box("Parking", {0, 0, 6});
        stop.Get<engine::BoxCollider>()->isTrigger = true;
        Object* wall = c.behind != 0 ? &Box("walls", {0, 0, c.behind}) : nullptr;
        Frames(1);
        EXPECT_NEAR(CameraControlPPnew::distance, c.distance, 1e-4f);
        EXPECT_NEAR(CameraControlPPnew::height, c.height, 1e-4f);
        // Each case builds its own camera, origin and boxes under the same names, so the old ones
        // have to go, and a frame passes before the next case begins.
        World::Get().Destroy(roof);
        World::Get().Destroy(stop);
        if (wall) World::Get().Destroy(*wall);
        World::Get().Destroy(*World::Get().Find("Main Camera"));
        World::Get().Destroy(*World::Get().Find("Origin"));
        Frames(1);
    }
}

TEST_F(CameraLimits, OutsideTheChaseViewTheLimitsStay) {
    // The pole stands as in the blocked view, where ten frames shorten the distance to 4.3; with
    // this flag off the same frames must change nothing.
    UserPrefs::isRestCam = false;
    Camera();
    Box("Pole", {0, 0, 10});
    Frames(10);
    EXPECT_FLOAT_EQ(CameraControlPPnew::distance, 5);
    EXPECT_FLOAT_EQ(CameraControlPPnew::height, 2.2f);
}

}  // namespace
