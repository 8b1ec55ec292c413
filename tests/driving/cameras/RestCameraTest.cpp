// The rest camera on a vehicle with its four wall sensors, next to walls made of boxes.

#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/ArrowCameraRotation.h"
#include "driving/cameras/CarRayCast.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

class RestCamera : public ::testing::Test {
protected:
    void SetUp() override {
        World& w = World::Get();
        w.AddSystem(&physics);
        body = &Car({0, 0, 0});
        // Far scenery on every side, which the sensors read as open road.
        for (Vec3 at : {Vec3(0, 0, 50), Vec3(50, 0, 0), Vec3(0, 0, -50), Vec3(-50, 0, 0)})
            Wall(at, "Hill").GetTransform().SetLocalScale({20, 20, 20});
        GameManager::Instance().CurrentPlayer(&*body->Parent());
        follow = &w.CreateObject("Main Camera").Add<SmoothFollow>();
        rest = &w.CreateObject("Arrow").Add<ArrowCameraRotation>();
        Frames(1);
    }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    // A vehicle facing +z, its sensors looking out on four sides; returns its "EmptyBody".
    static Object& Car(Vec3 at) {
        World& w = World::Get();
        Object& car = w.CreateObject("Car");
        car.GetTransform().SetPosition(at);
        car.AddTag("Player2");
        Object& emptyBody = w.CreateObject("EmptyBody", &car);
        const std::pair<const char*, float> sensors[] = {
            {"front", 0}, {"right", 90}, {"back", 180}, {"left", 270}};
        for (auto [name, yaw] : sensors) {
            Object& s = w.CreateObject(name, &car);
            s.GetTransform().SetLocalEulerAngles({0, yaw, 0});
            s.Add<CarRayCast>();
        }
        return emptyBody;
    }
    static Object& Wall(Vec3 at, const std::string& name = "walls") {
        Object& o = World::Get().CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.Add<engine::BoxCollider>().size = {1, 1, 1};
        return o;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }
    float Yaw() const { return body->GetTransform().LocalEulerAngles().y; }
    float Z() const { return body->GetTransform().LocalPosition().z; }

    engine::Physics physics;
    Object* body = nullptr;
    SmoothFollow* follow = nullptr;
    ArrowCameraRotation* rest = nullptr;
};

TEST_F(RestCamera, OnTheOpenRoadTheChaseCameraTakesTheLimits) {
    Frames(2);
    EXPECT_FLOAT_EQ(follow->d, 5);
    EXPECT_FLOAT_EQ(follow->h, 2.2f);
}

TEST_F(RestCamera, AWallCloseBehindBringsTheCameraInAndPushesTheTargetForward) {
    Object& wall = Wall({0, 0, -1.5f});  // its face 1 m behind
    SteerNew::accelDown = true;
    Frames(1);
    EXPECT_FLOAT_EQ(follow->d, 1.16f);
    EXPECT_FLOAT_EQ(follow->h, 3.68f);
    EXPECT_NEAR(Z(), -1.3f + 0.01f, 1e-4f) << "pushed, then eased once";

    World::Get().Destroy(wall);
    Frames(1);  // the wall is still there in this frame
    Frames(10);
    EXPECT_NEAR(Z(), -1.3f + 0.11f, 1e-3f) << "eases back at 0.01 a frame";
    Frames(200);
    EXPECT_FLOAT_EQ(Z(), 0) << "and stops in the middle";
}

TEST_F(RestCamera, AVehicleGivenBackAfterACrashIsReadAfresh) {
    Wall({0, 0, -1.5f});
    SteerNew::accelDown = true;
    Frames(1);
    ASSERT_FLOAT_EQ(follow->d, 1.16f);
    // The wreck goes and a new vehicle stands on the open road, as a try-again leaves them.
    World::Get().Destroy(*GameManager::Instance().CurrentPlayer());
    GameManager::Instance().CurrentPlayer(&*Car({0, 0, 20}).Parent());
    Frames(3);
    EXPECT_FLOAT_EQ(follow->d, 5);
    EXPECT_FLOAT_EQ(follow->h, 2.2f);
}

TEST_F(RestCamera, ReversingTurnsTheViewRoundUntilTheAcceleratorIsPressed) {
    SteerNew::backDown = true;
    Frames(1);
    EXPECT_NEAR(Yaw(), 180, 0.01f);
    SteerNew::backDown = false;
    Frames(5);
    EXPECT_NEAR(Yaw(), 180, 0.01f) << "released, the rear view stays";
    EXPECT_FALSE(rest->isDefauilView);
    SteerNew::accelDown = true;
    Frames(1);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
}

TEST_F(RestCamera, AWallBesideTurnsTheViewAwayTheRightOneWinning) {
    Wall({2, 0, 0});   // 1.5 m to the right
    Wall({-2, 0, 0});  // and as far to the left
    Wall({0, 0, 3}, "Rock");
    Frames(1);
    EXPECT_NEAR(Yaw(), 10, 0.01f);
    EXPECT_FLOAT_EQ(follow->d, 5) << "nothing behind";
    SteerNew::accelDown = true;
    Frames(1);
    EXPECT_NEAR(Yaw(), 0, 0.01f) << "the accelerator straightens it in the same frame";
}

}  // namespace
