// The small camera behaviours: the look-at, the fixed opening view and the cut-scene camera.

#include <gtest/gtest.h>

#include "driving/cameras/CamPos1.h"
#include "driving/cameras/CameraAnimation.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/cameras/SmoothLookAt.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr int kFps = 60;

// Registers the tweens because the cut-scene camera's moves depend on them; no physics is needed
// here.
class CutSceneCameras : public ::testing::Test {
protected:
    void SetUp() override { World::Get().AddSystem(&tweens); }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }
    static Object& At(const char* name, Vec3 p) {
        Object& o = World::Get().CreateObject(name);
        o.GetTransform().SetPosition(p);
        return o;
    }
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // so it is clamped first.
    static float AngleBetween(Vec3 a, Vec3 b) {
        return glm::degrees(
            std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
    }

    engine::Tweens tweens;
};

TEST_F(CutSceneCameras, TheLookAtTurnsGentlyOrPointsItsBackAtOnce) {
    // Both watchers start facing +z and the door lies along +x, so each has 90 degrees to turn.
    Object& door = At("Door", {10, 0, 0});
    Object& gentle = At("Walker", {0, 0, 0});
    auto& look = gentle.Add<SmoothLookAt>();
    look.target = &door;
    Object& sharp = At("Sharp", {0, 0, 0});
    auto& snap = sharp.Add<SmoothLookAt>();
    snap.target = &door;
    // Without smoothing the turn is complete in one frame, and it is the back that ends up facing
    // the door, hence the negated forward vector below.
    snap.smooth = false;
    Frames(1);
    float first = AngleBetween(gentle.GetTransform().Forward(), {1, 0, 0});
    // A tenth of 90 degrees leaves about 81; the wide bounds only rule out no turn at all and a
    // jump to the target.
    EXPECT_GT(first, 60) << "a tenth of the way from 90 degrees";
    EXPECT_LT(first, 89);
    EXPECT_LT(AngleBetween(-sharp.GetTransform().Forward(), {1, 0, 0}), 0.1f);
    Frames(2 * kFps);
    EXPECT_LT(AngleBetween(gentle.GetTransform().Forward(), {1, 0, 0}), 0.5f);
}

TEST_F(CutSceneCameras, TheOpeningViewHoldsTheCameraThenTheChaseCameraTakesOver) {
    Object& main = At("Main Camera", {0, 5, 0});
    main.AddTag("MainCamera");
    main.Add<engine::Camera>();
    World::Get().CreateObject("Car").AddTag("Player2");  // no vehicle is spawned
    auto& follow = main.Add<SmoothFollow>();
    At("Opening", {30, 8, -4}).Add<CamPos1>();
    Frames(2);
    EXPECT_FALSE(follow.Enabled());
    EXPECT_NEAR(glm::length(main.GetTransform().Position() - Vec3(30, 8, -4)), 0, 1e-4f);
    // Comes on top of the two frames already run, so the hold is just over when the chase camera
    // is checked.
    Frames(int(CamPos1::kHold * kFps));
    EXPECT_TRUE(follow.Enabled());
}

TEST_F(CutSceneCameras, TheCutSceneCameraStopsTwiceWatchingTheThief) {
    At("EmptyBodyThief", {0, 0, 50});
    Object& mid = At("Mid", {0, 10, 0});
    Object& last = At("Final", {20, 10, 10});
    Object& camera = World::Get().CreateObject("CutScene");
    // Kept inactive until both stops are assigned, so the animation does not start without them.
    camera.SetActive(false);
    auto& animation = camera.Add<CameraAnimation>();
    animation.midCamera = &mid;
    animation.finalCamera = &last;
    camera.SetActive(true);
    // Half a second covers half of the way from (0, 0, 0) to (0, 10, 0), so the first leg takes
    // one second at even speed.
    Frames(kFps / 2);
    EXPECT_NEAR(glm::length(camera.GetTransform().Position() - Vec3(0, 5, 0)), 0, 0.2f)
        << "halfway to the middle stop, evenly";
    // Brings the total to 122 frames, two more than the 2 s that both legs take.
    Frames(3 * kFps / 2 + 2);
    Vec3 at = camera.GetTransform().Position();
    EXPECT_NEAR(glm::length(at - Vec3(20, 10, 10)), 0, 0.05f);
    // On arrival the camera must still face the thief, although it has moved sideways and forward
    // since the middle stop.
    EXPECT_LT(AngleBetween(camera.GetTransform().Forward(), Vec3(0, 0, 50) - at), 0.1f);
}

}  // namespace
