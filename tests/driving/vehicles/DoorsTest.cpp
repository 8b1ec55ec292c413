// Doors swing a degree a frame, wait for the walkers, and close themselves.

#include "driving/vehicles/Doors.h"

#include <gtest/gtest.h>

#include "core/UserPrefs.h"
#include "driving/passengers/PassengerControl.h"
#include "engine/scene/World.h"

namespace {

using engine::World;

constexpr int kFps = 60;

class DoorsTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    // The door hangs on a pivot below a vehicle root, and the pivot's name decides which way it
    // opens. The yaw is set before the component is added, and one step is run so that the door
    // has started before a test touches it.
    static Doors& Door(const char* name, float yaw = 0) {
        engine::Object& vehicle = World::Get().CreateObject("Bus");
        engine::Object& pivot = World::Get().CreateObject(name, &vehicle);
        pivot.GetTransform().SetLocalEulerAngles({0, yaw, 0});
        Doors& door = pivot.Add<Doors>();
        World::Get().Step();
        return door;
    }
    static float Yaw(const Doors& door) { return door.GetTransform().LocalEulerAngles().y; }
    /// Frames until the door stops turning, at most `limit`.
    static int FramesOfSwing(const Doors& door, int limit = 200) {
        int frames = 0;
        // Only frames that moved the door are counted, as the break skips the increment. At a
        // degree a frame, 75 frames therefore mean 75 degrees. A result equal to the limit means
        // it was still turning.
        for (float before = Yaw(door); frames < limit; ++frames) {
            World::Get().Step();
            if (std::abs(Yaw(door) - before) < 1e-3f) break;
            before = Yaw(door);
        }
        return frames;
    }
};

TEST_F(DoorsTest, EachSideOpensItsOwnWayToItsStop) {
    struct Case {
        const char* name;
        int frames;
        float open;
    };
    // Angles read from 0 to 360, so a right door, opening the negative way, ends at 360 - 65 =
    // 295.
    for (Case c : {Case{"Left", 75, 75}, Case{"DoorRearRight", 65, 295}}) {
        SCOPED_TRACE(c.name);
        Doors& door = Door(c.name);
        Doors::OpenAll(door.GetObject().Root());
        EXPECT_TRUE(door.OpenDoor && !door.CloseDoor);
        EXPECT_EQ(FramesOfSwing(door), c.frames);
        EXPECT_NEAR(Yaw(door), c.open, 0.01f);
        EXPECT_TRUE(UserPrefs::isBusStopped);
    }
}

TEST_F(DoorsTest, DoorsStayOpenWhileAnyoneWalksAndThenClose) {
    PassengerControl::isPassenerStillwalking = true;
    Doors& door = Door("DoorFront");
    Doors::OpenAll(door.GetObject());
    // Five seconds take in two polls, near 2 s and 4 s, and both must find someone walking and
    // leave the door open.
    for (int frame = 0; frame < 5 * kFps; ++frame) World::Get().Step();
    EXPECT_TRUE(door.OpenDoor && door.closeCallInvoked);
    EXPECT_FALSE(door.CloseDoor);

    // The poll looks every 2 s, counted from the first swing.
    PassengerControl::isPassenerStillwalking = false;
    int frames = 0;
    // The loop can run one frame beyond 2 s, so a poll that never closes the door leaves a count
    // of 121 and fails the check below.
    while (!door.CloseDoor && frames <= 2 * kFps) {
        World::Get().Step();
        ++frames;
    }
    EXPECT_LE(frames, 2 * kFps);
    EXPECT_FALSE(door.OpenDoor || door.closeCallInvoked);
    EXPECT_TRUE(door.CloseDoor);
    EXPECT_FALSE(UserPrefs::isBusStopped);
    EXPECT_GT(FramesOfSwing(door), 50);
    EXPECT_LT(Yaw(door), 1);
}

TEST_F(DoorsTest, ALeftDoorPastItsStopShutsAtOnceAndARightOneSwingsHome) {
    Doors& left = Door("Left", 75.5f);
    // Setting the flag directly skips the opening and the poll, leaving just the closing swing to
    // be tested.
    left.CloseDoor = true;
    World::Get().Step();
    EXPECT_EQ(Yaw(left), 0);

    Doors& right = Door("Right", 294.5f);
    right.CloseDoor = true;
    // From 294.5 the door turns up through 360: 66 frames bring it to 360.5, which reads as 0.5.
    EXPECT_EQ(FramesOfSwing(right), 66);
    EXPECT_NEAR(Yaw(right), 0.5f, 0.01f);
}

}  // namespace
