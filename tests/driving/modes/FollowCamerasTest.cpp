// The alternative follow cameras: the thief camera's fixed offset and the return to the vehicle
// at the end of a stop.

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/followcams/FollowCameras.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

// The camera starts with yaw 30 and the thief is turned to 0, 90 and 200 degrees. Neither the
// camera's yaw nor its place may react to those turns, so an offset taken in the thief's own axes
// would fail at 90 and 200.
TEST_F(GameTest, TheThiefCameraStaysBehindOnTheWorldZWhateverWayTheThiefFaces) {
    World& w = World::Get();
    Object& thief = w.CreateObject("EmptyBodyThief");
    Object& camera = w.CreateObject("Camera");
    camera.GetTransform().SetEulerAngles({10, 30, 0});
    camera.Add<SmoothFollowThief>();
    for (float yaw : {0.0f, 90.0f, 200.0f}) {
        thief.GetTransform().SetPositionAndRotation({5, 1, 40}, engine::FromEuler({0, yaw, 0}));
        Frames(1);
        // The offset is 5.5 m back along world z with x and y unchanged: a thief at z 40 puts the
        // camera at 40 - 5.5 = 34.5.
        EXPECT_NEAR(glm::distance(camera.GetTransform().Position(), Vec3(5, 1, 34.5f)), 0, 1e-4f);
        EXPECT_NEAR(camera.GetTransform().EulerAngles().y, 30, 1e-3f);
    }
}

// Index 0 and index 2 of three both return the view to the vehicle, but the ball is destroyed only
// for index 2, the last one (2 == 3 - 1).
TEST_F(GameTest, TheLastOfThreeHandsTheViewBackAndNotTheFirst) {
    testing_support::StartGame(MenuManager::kNewMenus);
    World& w = World::Get();
    for (int player : {0, 2}) {
        SCOPED_TRACE(player);
        // Held by reference only: the last of the three destroys it.
        engine::Ref<Object> ball = &w.CreateObject("Ball");
        ball->AddTag("Ball");
        // A yaw away from 0 lets the check at the end of the first pass see that the ball has been
        // turned back.
        ball->GetTransform().SetLocalEulerAngles({0, 45, 0});
        Object& body = w.CreateObject("Body");
        body.AddTag("EmptyBody");
        auto& camera = w.CreateObject("Camera").Add<SmoothFollowNew>();
        camera.isSpacePoint = true;
        // The distance is static and outlives each camera, so every pass sets it away from the
        // default before checking that it is restored.
        SmoothFollowNew::distance = 3;
        GameManager::Instance().ChangeState(GameState::PASSENGRS);
        Frames(1);
        camera.setEmptyBody(player, 3);
        Frames(2);
        EXPECT_EQ(ball.Get() == nullptr, player == 2);
        Frames(30);
        EXPECT_EQ(camera.target.Get(), &body);
        EXPECT_EQ(SmoothFollowNew::distance, SmoothFollowNew::kDistance);
        EXPECT_EQ(GameManager::Instance().currentGameState, GameState::GAMEPLAY);
        EXPECT_FALSE(camera.isSpacePoint);
        Frames(60);
        // In the pass for index 2 the ball is already gone and the reference is null, so it may be
        // read only here.
        if (player == 0) {
            EXPECT_NEAR(ball->GetTransform().LocalEulerAngles().y, 0, 1e-3f);
        }
        // The second pass builds objects with the same names and tags, so these must be gone
        // before it starts; the extra frame lets the destruction take effect.
        for (Object* o : {&body, &camera.GetObject()}) engine::Destroy(*o);
        if (player == 0) engine::Destroy(*ball);
        Frames(1);
    }
}

TEST_F(GameTest, SmoothFollow1TakesItsViewFromTheVehicleAndSpawnsOnlyItsFive) {
    struct Case {
        int vehicle;
        float distance, height;
        bool spawns;
    };
    testing_support::StartGame(MenuManager::kNewMenus);
    for (const Case c : {Case{3, 9.4f, 3.2f, true}, Case{6, 9.5f, 3.2f, false}}) {
        SCOPED_TRACE(c.vehicle);
        // The first character tells whether the template name is empty: a non-empty name means
        // that this camera spawns the vehicle.
        EXPECT_EQ(*SmoothFollow1::TemplateOf(c.vehicle) != 0, c.spawns);
        // Set before the camera is added, so that it is in place whenever the camera reads it.
        UserPrefs::currentVehicle = c.vehicle;
        auto& camera = World::Get().CreateObject("Camera").Add<SmoothFollow1>();
        Frames(1);
        EXPECT_EQ(SmoothFollow1::distance, c.distance);
        EXPECT_EQ(SmoothFollow1::height, c.height);
        // Distance and height are static, so the old camera goes before the next one sets them.
        engine::Destroy(camera.GetObject());
        Frames(1);
    }
}

}  // namespace
