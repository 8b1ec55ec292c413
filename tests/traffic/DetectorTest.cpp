// The front detector: a car waits behind the player's vehicle, behind another car and at a red
// light, and drives on once the way is clear; only its own wheels stop meanwhile. Before an
// obstacle it waits until it can go back to the pool unseen, and so does the queue behind it.
// Met head on in its lane by the player's vehicle, it gives way.

#include <vector>

#include "TrafficFixture.h"
#include "traffic/Detectors.h"
#include "traffic/RotateTargetObject.h"
#include "traffic/SemiUnit.h"

namespace {

using engine::Vec3;

constexpr float kLane = 1.75f;     // half a road size right of the centre
constexpr float kObstacleZ = 130;  // out of sight of the first point, where cars come

std::vector<float> Spins(Vehicle_Control& car) {
    std::vector<RotateTargetObject*> wheels;
    car.GetObject().GetAllInChildren(wheels);
    std::vector<float> spins;
    spins.reserve(wheels.size());
    for (auto* wheel : wheels) spins.push_back(wheel->rotationFactor);
    return spins;
}

/// Whether the car's front left wheel rolls it forwards: its top turns towards the nose, by less
/// than a spoke's share a frame, so that the eye sees it turn that way.
bool RollsForward(Vehicle_Control& car) {
    constexpr float kMostPerFrame = 30;  // degrees; a five-spoke hub repeats every 72
    engine::Object* wheel =
        &car.GetObject().FindInChildren("FL")->GetInChildren<RotateTargetObject>()->GetObject();
    auto angle = [&] {
        const Vec3 hub = car.GetTransform().InverseTransformPoint(wheel->GetTransform().Position());
        const Vec3 top = car.GetTransform().InverseTransformPoint(
            wheel->GetTransform().TransformPoint({0, 0.3f, 0}));
        return std::atan2(top.z - hub.z, top.y - hub.y) * engine::kRadToDeg;
    };
    float turned = 0, last = angle();
    for (int i = 0; i < 12; ++i) {
        engine::World::Get().Step();
        const float now = angle(), step = engine::DeltaAngle(last, now);
        if (std::abs(step) > kMostPerFrame) return false;
        turned += step;
        last = now;
    }
    return turned > 0;
}

class Waiting : public TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        Manager(3);
        points = Chain({{0, 0, 0}, {0, 0, 150}, {0, 0, 300}, {0, 0, 450}});
        Road({{0, 0, 0}, {0, 0, 450}});
        Frames(1);  // the points start
    }

    /// Starts a car at the first point, or an oncoming one at the last.
    Vehicle_Control& Start(bool oncoming) {
        CCP& from = oncoming ? *points.back() : *points.front();
        (oncoming ? from.Spawn_Direction2 : from.Spawn_Direction1) = true;
        from.TimeSpwan = 0;
        Frames(1);
        from.Spawn_Direction1 = from.Spawn_Direction2 = false;
        return *from.NVehicle->Get<Vehicle_Control>();
    }

    /// Runs until the car has stood still for a second, at most `seconds`; its place then.
    static float StopsAt(Vehicle_Control& car, float seconds) {
        int still = 0;
        for (int i = 0; i < int(seconds * 60) && still < 60; ++i) {
            Frames(1);
            still = car.Aceleration < 0.05f ? still + 1 : 0;
        }
        EXPECT_EQ(still, 60) << "never stopped";
        return car.GetTransform().Position().z;
    }

    std::vector<CCP*> points;
};

TEST_F(Waiting, BehindThePlayerAndBehindEachOtherThenOn) {
    engine::Object& player = engine::World::Get().CreateObject("Truck Body");
    player.GetTransform().SetPosition({kLane, 0, kObstacleZ});
    auto& box = player.Add<engine::BoxCollider>();
    box.size = {1.8f, 1.5f, 4.4f};
    box.center = {0, 0.75f, 0};

    Vehicle_Control& first = Start(false);
    const float firstAt = StopsAt(first, 30);
    EXPECT_LT(firstAt, kObstacleZ - 2.2f);
    EXPECT_GT(firstAt, kObstacleZ - 12) << "stopped far short";
    Vehicle_Control& oncoming = Start(true);
    Vehicle_Control& second = Start(false);
    const float secondAt = StopsAt(second, 30);
    EXPECT_LT(secondAt, firstAt - 4) << "ran into the car ahead";
    EXPECT_GT(secondAt, firstAt - 14);
    // The waiting cars' wheels stand; the oncoming car's, under the same parent, spin on.
    for (float spin : Spins(first)) EXPECT_EQ(spin, 0);
    EXPECT_EQ(Spins(oncoming).size(), 4u);
    for (float spin : Spins(oncoming)) EXPECT_NE(spin, 0);
    EXPECT_TRUE(RollsForward(oncoming));
    EXPECT_GT(oncoming.Aceleration, 1);

    player.GetTransform().SetPosition({kLane + 40, 0, kObstacleZ});  // the player drives away
    Seconds(6);
    EXPECT_GT(first.GetTransform().Position().z, kObstacleZ + 10);
    EXPECT_GT(second.GetTransform().Position().z, kObstacleZ);
    for (float spin : Spins(first)) EXPECT_NE(spin, 0);
    EXPECT_TRUE(RollsForward(first)) << "the wheels turn backwards after a stop";
}

TEST_F(Waiting, AtARedLightUntilItTurns) {
    engine::Object& head = engine::World::Get().CreateObject("Head");
    head.AddTag(SemiUnit::kTriggerTag);
    head.GetTransform().SetPosition({kLane, 0, kObstacleZ});
    auto& trigger = head.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {3.5f, 3, 1};
    SemiUnit& light = head.Add<SemiUnit>();
    Frames(1);
    light.State = SemiUnit::kRed;

    Vehicle_Control& car = Start(false);
    const float at = StopsAt(car, 30);
    EXPECT_LT(at, kObstacleZ);
    Seconds(10);
    EXPECT_LT(car.Aceleration, 0.05f) << "went through the red";
    light.State = SemiUnit::kGreen;
    Seconds(5);
    EXPECT_GT(car.GetTransform().Position().z, kObstacleZ + 10);
}

TEST_F(Waiting, BeforeAnObstacleUntilItCanLeaveUnseen) {
    engine::Object& barrier = engine::World::Get().CreateObject("Barrier");
    barrier.AddTag(Vehicle_Detector::kObstacleTag);
    barrier.GetTransform().SetPosition({kLane, 0, kObstacleZ});
    auto& box = barrier.Add<engine::BoxCollider>();
    box.size = {2.8f, 1.1f, 0.5f};
    box.center = {0, 0.55f, 0};
    // The player looks on from the roadside.
    engine::Object& player = engine::World::Get().CreateObject("Truck Body");
    player.GetTransform().SetPosition({kLane + 8, 0, kObstacleZ - 15});
    player.Add<engine::BoxCollider>().size = {1.8f, 1.5f, 4.4f};

    Vehicle_Control& car = Start(false);
    const float at = StopsAt(car, 30);
    EXPECT_LT(at, kObstacleZ - 2.5f) << "pushed against it";
    for (float spin : Spins(car)) EXPECT_EQ(spin, 0);
    // A second car queues behind it, held up by the obstacle as well.
    Vehicle_Control& queued = Start(false);
    EXPECT_LT(StopsAt(queued, 30), at - 4) << "ran into the car ahead";
    Seconds(10);
    EXPECT_FALSE(car.isFreeNow) << "vanished in the player's sight";
    EXPECT_FALSE(queued.isFreeNow) << "the queue vanished in the player's sight";
    player.GetTransform().SetPosition({kLane + 8, 0, kObstacleZ - 200});
    Seconds(Vehicle_Control::kRecycleSeconds + 1);
    EXPECT_TRUE(car.isFreeNow) << "still waiting where nobody sees it";
    EXPECT_TRUE(queued.isFreeNow) << "the queue behind it waits on for ever";
}

TEST_F(Waiting, NoseToNoseWithThePlayerBacksOffThenGoesOnOnceItsLaneIsFree) {
    // The player's vehicle stands in the oncoming car's lane, facing it, as when out passing,
    // just short of a point: the car backs into the segment it came along.
    constexpr float kPlayerZ = 288;
    engine::Object& player = engine::World::Get().CreateObject("Truck Body");
    player.GetTransform().SetPosition({-kLane, 0, kPlayerZ});
    auto& box = player.Add<engine::BoxCollider>();
    box.size = {1.8f, 1.5f, 4.4f};
    box.center = {0, 0.75f, 0};

    Vehicle_Control& first = Start(true);
    const float stoppedAt = StopsAt(first, 30);
    EXPECT_GT(stoppedAt, kPlayerZ + 4.4f) << "ran into the player";
    Seconds(2);
    EXPECT_NEAR(first.GetTransform().Position().z, stoppedAt, 0.2f) << "gave way at once";

    // It backs off slowly, the queue that comes up behind it with it, and then waits with the
    // player well in sight.
    Vehicle_Control& queued = Start(true);
    float gap = queued.GetTransform().Position().z, mostAway = 0, lastAway = 0;
    for (int i = 0; i < 40 * 60; ++i) {
        Frames(1);
        const float at = first.GetTransform().Position().z;
        gap = std::min(gap, queued.GetTransform().Position().z - at);
        mostAway = std::max(mostAway, at - kPlayerZ);
        lastAway = at - kPlayerZ;
    }
    EXPECT_GT(gap, 4.4f) << "backed into the queue";
    EXPECT_GT(lastAway, 14) << "did not give way";
    EXPECT_LT(mostAway, 30) << "backed off far beyond the player";
    EXPECT_NEAR(lastAway, mostAway, 0.5f) << "came back towards the player";
    EXPECT_LT(std::abs(RightOf(first, {0, 0, 450}, {0, 0, 0}) - kLane), 0.3f) << "left its lane";

    // The player follows it a long way, then goes back to its own lane; both cars drive on.
    for (int i = 0; i < 20 * 60; ++i) {
        player.GetTransform().Translate({0, 0, 2.0f / 60});
        Frames(1);
        if (i == 10 * 60) {
            for (float spin : Spins(first)) EXPECT_GT(spin, 0) << "the wheels roll it forwards";
        }
    }
    const float playerZ = player.GetTransform().Position().z;
    EXPECT_GT(first.GetTransform().Position().z - playerZ, 10) << "let the player come too near";
    player.GetTransform().SetPosition({kLane, 0, playerZ});
    Seconds(12);
    EXPECT_LT(first.GetTransform().Position().z, playerZ - 10);
    EXPECT_LT(queued.GetTransform().Position().z, playerZ - 5);
    EXPECT_FALSE(first.isFreeNow);
}

}  // namespace
