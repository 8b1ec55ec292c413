// The developers' free camera: the speed keys, the climb keys and the mouse's turn, whose pitch
// stops at straight up.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "driving/cameras/ExtendedFlycam.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;
using engine::World;

class FreeCamera : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().AddSystem(&input);
        cam = &World::Get().CreateObject("FreeCamera").Add<ExtendedFlycam>();
        World::Get().Step();
    }
    void TearDown() override {
        EXPECT_EQ(World::Get().Faults(), 0);
        World::Get().RemoveSystem(&input);
        engine::Destroy(cam->GetObject());
        World::Get().Step();
    }

    /// Holds the keys for `frames` frames and says how far the camera went.
    Vec3 Hold(std::initializer_list<const char*> keys, int frames) {
        for (const char* k : keys) input.InjectKey(k, true);
        Vec3 from = cam->GetTransform().Position();
        for (int i = 0; i < frames; ++i) World::Get().Step();
        for (const char* k : keys) input.InjectKey(k, false);
        World::Get().Step();
        return cam->GetTransform().Position() - from;
    }

    engine::Input input;
    ExtendedFlycam* cam = nullptr;
};

TEST_F(FreeCamera, FliesAtTheSpeedItsKeysAskShiftWinningOverControl) {
    struct Case {
        std::initializer_list<const char*> keys;
        Vec3 perSecond;
    };
    const Case cases[] = {
        {{"W"}, {0, 0, 10}},
        {{"W", "Left Shift"}, {0, 0, 30}},
        {{"S", "Right Ctrl"}, {0, 0, -2.5f}},
        {{"D", "Left Shift", "Left Ctrl"}, {30, 0, 0}},
        {{"Q"}, {0, 4, 0}},
        {{"E", "Left Shift"}, {0, -4, 0}},  // climbing has a speed of its own
    };
    const int frames = 30;
    for (const Case& c : cases) {
        // The first frame sees the keys go down and moves already; the release frame does not.
        Vec3 moved = Hold(c.keys, frames);
        Vec3 expected = c.perSecond * (float(frames) * engine::Time::DeltaTime());
        EXPECT_NEAR(moved.x, expected.x, 1e-3f) << *c.keys.begin();
        EXPECT_NEAR(moved.y, expected.y, 1e-3f) << *c.keys.begin();
        EXPECT_NEAR(moved.z, expected.z, 1e-3f) << *c.keys.begin();
    }
}

TEST_F(FreeCamera, TheMouseTurnsItAndItsPitchStopsAtStraightUp) {
    input.InjectMouseMotion({100, 0});
    World::Get().Step();
    float yaw = 100 * ExtendedFlycam::kMouseUnitsPerPixel * 90 * engine::Time::DeltaTime();
    EXPECT_NEAR(cam->rotationX, yaw, 1e-3f);
    EXPECT_GT(cam->GetTransform().Forward().x, 0);  // a move to the right turns it right

    for (int i = 0; i < 50; ++i) {
        input.InjectMouseMotion({0, 400});
        World::Get().Step();
    }
    EXPECT_FLOAT_EQ(cam->rotationY, 90);
    EXPECT_GT(cam->GetTransform().Forward().y, 0.999f);
    EXPECT_TRUE(input.CursorLocked());
}

}  // namespace
