// The camera zone lowers the chase camera's height limit for 4 s after each entry, outside the
// first two episodes.

#include <gtest/gtest.h>

#include "core/UserPrefs.h"
#include "driving/cameras/AutoRotateCam.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr int kFps = 60;
constexpr float kUntouched = 1.5f;  // a height limit that no zone writes

// Places one trigger zone and one car, then counts frames at 60 a second to find out when the
// height limit changes.
class CameraZone : public ::testing::Test {
protected:
    void SetUp() override { World::Get().AddSystem(&physics); }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    void Build(int episode) {
        UserPrefs::currentEpisode = episode;
        CameraControlPPnew::height = kUntouched;
        Object& zone = World::Get().CreateObject("DetectHurdles");
        // With a depth of 2 the zone reaches from z = 9 to 11, so a car at 10 is inside and a car
        // at 0 is well outside.
        zone.GetTransform().SetPosition({0, 0, 10});
        auto& box = zone.Add<engine::BoxCollider>();
        box.size = {4, 4, 2};
        box.isTrigger = true;
        zone.Add<AutoRotateCam>();
        car = &World::Get().CreateObject("Car");
        // Kinematic, so the car stays where the test puts it while physics can still report the
        // overlap.
        car->Add<engine::RigidBody>().isKinematic = true;
        car->Add<engine::BoxCollider>().size = {1, 1, 1};
        Frames(2);
    }
    /// The car drives through the zone and out again.
    void Pass() {
        // Five frames inside and five outside make a pass ten frames long.
        car->GetTransform().SetPosition({0, 0, 10});
        Frames(5);
        car->GetTransform().SetPosition({0, 0, 0});
        Frames(5);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }

    engine::Physics physics;
    Object* car = nullptr;
};

TEST_F(CameraZone, OverlappingEntriesEndFourSecondsAfterTheFirst) {
    Build(3);
    Pass();
    EXPECT_FLOAT_EQ(CameraControlPPnew::height, 3.8f);
    Frames(2 * kFps);
    Pass();
    // Two passes of 10 frames, the 120 between them and these 102 make 242, just over 4 s after
    // the first entry.
    Frames(2 * kFps - 20 + 2);
    EXPECT_FLOAT_EQ(CameraControlPPnew::height, 6.8f) << "4 s after the first entry";
    // Overwritten so that the second entry's own return can be seen. That entry came about 130
    // frames in, so its 4 s end near frame 370, before the 382 reached below.
    CameraControlPPnew::height = kUntouched;
    Frames(2 * kFps + 20);
    EXPECT_FLOAT_EQ(CameraControlPPnew::height, 6.8f) << "the second entry's return";
}

TEST_F(CameraZone, TheFirstTwoEpisodesLeaveTheLimitAlone) {
    for (int episode : {1, 2}) {
        SCOPED_TRACE(episode);
        Build(episode);
        Pass();
        // Five seconds outlast the zone's 4 s, so a late return would be caught as well as an
        // immediate change.
        Frames(5 * kFps);
        EXPECT_FLOAT_EQ(CameraControlPPnew::height, kUntouched);
    }
}

}  // namespace
