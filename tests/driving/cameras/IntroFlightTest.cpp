// The intro flight of a level: it hands the picture to the main camera and the HUD when its path
// ends or at a touch, once; and the winter pass's flights stay over the ground.

#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/IntroSweep.h"
#include "driving/cameras/LevelCameraControl.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/CameraPathAnimator.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

// At kFrames to the second the flight takes 120 frames, so Frames(kFrames) stops it halfway and
// Frames(3 * kFrames) runs well past its end.
constexpr float kFlight = 2;  // seconds
constexpr int kFrames = 60;   // a second

// SetUp puts the main camera, the HUD and the listener in the world first; a test then calls
// Intro() when it wants the flight to begin, so it can set input or preferences beforehand. Each
// step of the world drives both the input and the tweens that move the camera.
class IntroFlight : public ::testing::Test {
protected:
    void SetUp() override {
        World& w = World::Get();
        w.AddSystem(&input);
        w.AddSystem(&tweens);
        Object& main = w.CreateObject("Main Camera");
        main.AddTag("MainCamera");
        mainCamera = &main.Add<engine::Camera>();
        hud = &w.CreateObject("Hud");
        hud->AddTag("Hud");
        listener = &w.CreateObject("Listener");
        // The listener is handed over through the sound manager, where the camera and the HUD
        // carry tags.
        SoundManager::Instance().listner = listener;
    }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    /// The intro camera on a straight level road along +z, the vehicle at z = 0.
    LevelCameraControl& Intro() {
        intro = &World::Get().CreateObject("IntroCamera");
        intro->Add<engine::Camera>();
        IntroSweep sweep;
        sweep.duration = kFlight;
        // The vehicle's place along the road is 0; the last two numbers are how far behind it and
        // how high the path ends, so the flight finishes at z = -4.2, y = 1.75.
        sweep.Apply(intro->Add<engine::CameraPathAnimator>(), Straight, 0, 4.2f, 1.75f);
        return intro->Add<LevelCameraControl>();
    }
    static IntroSweep::RoadPoint Straight(float along) { return {{0, 0, along}, {0, 0, 1}}; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }
    // Checks both sides of the handover: the main camera must be enabled and also be the one
    // Main() returns, and the intro object must be inactive.
    void ExpectHandedOver() {
        EXPECT_TRUE(mainCamera->Enabled());
        EXPECT_EQ(engine::Camera::Main(), mainCamera);
        EXPECT_TRUE(hud->ActiveSelf());
        EXPECT_FALSE(intro->ActiveSelf());
    }

    engine::Input input;
    engine::Tweens tweens;
    engine::Camera* mainCamera = nullptr;
    Object* hud = nullptr;
    Object* listener = nullptr;
    Object* intro = nullptr;
};

TEST_F(IntroFlight, FliesWithTheMainCameraAndHudOffThenHandsOverAtItsEnd) {
    LevelCameraControl& control = Intro();
    Frames(kFrames);
    EXPECT_FALSE(mainCamera->Enabled());
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_EQ(engine::Camera::Main(), intro->Get<engine::Camera>());
    EXPECT_FALSE(control.isAnimationEnded);
    Vec3 midway = intro->GetTransform().Position();
    EXPECT_GT(midway.z, 4.2f) << "still ahead of the vehicle";

    // Two frames more than the remaining second, so rounding in the summed frame times cannot
    // leave the path just short of its end.
    Frames(kFrames + 2);
    EXPECT_TRUE(control.isAnimationEnded);
    ExpectHandedOver();
    // The intro object is switched off but still exists, so its last position can be read.
    Vec3 end = intro->GetTransform().Position();
    EXPECT_NEAR(end.z, -4.2f, 0.01f) << "where the chase camera waits";
    EXPECT_NEAR(end.y, 1.75f, 0.01f);
}

TEST_F(IntroFlight, ATouchHeldFromTheFirstFrameEndsItAtOnceAndOnlyOnce) {
    // The finger goes down before the intro camera exists and is not lifted until after the
    // handover, so the flight meets a touch that is already held.
    input.InjectTouch(engine::Input::kMouseFinger, engine::Input::Action::Down, {100, 100});
    LevelCameraControl& control = Intro();
    Frames(2);
    EXPECT_TRUE(control.isAnimationEnded);
    ExpectHandedOver();
    // A later end of the path must not switch anything again.
    hud->SetActive(false);
    input.InjectTouch(engine::Input::kMouseFinger, engine::Input::Action::Up, {100, 100});
    Frames(3 * kFrames);
    EXPECT_FALSE(hud->ActiveSelf());
}

TEST_F(IntroFlight, SkippingEndsItAsATouchDoes) {
    LevelCameraControl& control = Intro();
    Frames(10);
    Vec3 where = intro->GetTransform().Position();
    // No frame runs between this call and the checks below, so the handover has to happen inside
    // SkipIntro() itself.
    EXPECT_TRUE(LevelCameraControl::SkipIntro());
    EXPECT_TRUE(control.isAnimationEnded);
    ExpectHandedOver();
    EXPECT_FALSE(LevelCameraControl::SkipIntro()) << "nothing left to skip";
    Frames(2);
    EXPECT_EQ(intro->GetTransform().Position(), where) << "the path stopped where it was";
}

TEST_F(IntroFlight, WithSoundOffTheListenerStaysOff) {
    UserPrefs::isSound = false;
    Intro();
    Frames(3 * kFrames);
    EXPECT_FALSE(listener->ActiveSelf());
    ExpectHandedOver();
}

TEST(IntroSweepShape, StaysOverTheRoadAndUnderALowRoof) {
    IntroSweep sweep;
    // A roof 3 m above the road, from 40 m to 80 m along it.
    sweep.low.push_back({40, 80, 3});
    auto points = sweep.Points(
        [](float along) {
            // The road climbs 5 cm a metre: at 40 m it lies 2 m up, so the roof there is at y = 5.
            return IntroSweep::RoadPoint{{0, 0.05f * along, along}, {0, 0, 1}};
        },
        0, 4.2f, 1.75f);
    ASSERT_GE(points.size(), 3u);
    EXPECT_NEAR(points.front().position.z, sweep.ahead, 0.01f);
    EXPECT_NEAR(points.front().position.y - 0.05f * sweep.ahead, sweep.startHeight, 0.01f);
    for (const auto& p : points) {
        // Height over the road, not over zero: a point at z = 60 and y = 5.5 is 2.5 m above a road
        // that has climbed 3 m.
        float above = p.position.y - 0.05f * p.position.z;
        if (p.position.z >= 40 && p.position.z <= 80) {
            EXPECT_LE(above, 3.0f) << "under the roof at " << p.position.z;
        }
        EXPECT_GE(above, 1.7f) << "over the road at " << p.position.z;
        // An assertion that ends the test, because the next line dereferences the optional.
        ASSERT_TRUE(p.lookAt);
        EXPECT_NEAR(p.lookAt->z, 0, 0.01f) << "looks at the vehicle";
    }
}

}  // namespace
