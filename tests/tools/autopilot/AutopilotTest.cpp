// The autopilot on the winter pass, with goals placed on the road by the test: it arrives at a
// stop's box slowly in every control mode, passes a barrier, lets an oncoming car by before it
// pulls out to pass one, taps a prompt away, and keeps its foot off the accelerator while the
// vehicle is held.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "app/Game.h"
#include "autopilot/Autopilot.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/WorldBuilder.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/level/LevelSetup.h"
#include "driving/level/Tutorial.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "playtest/Runner.h"
#include "playtest/Script.h"
#include "traffic/CCP.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/Vehicle_Control.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr int kFrames = 60;          // a second
constexpr float kStart = 80;         // where the first level starts along the road
constexpr float kArrivedSlowly = 4;  // m/s at most on entering the stop's box

/// Notes the speed of the player's vehicle when it first enters the trigger. The note outlives
/// the trigger, which the vehicle removes once it has served the stop.
class ArrivalWatch : public engine::Behaviour {
public:
    std::shared_ptr<float> speed = std::make_shared<float>(-1.0f);

private:
    void OnTriggerEnter(engine::Collider& other) override {
        Object* player = GameManager::Instance().CurrentPlayer();
        if (*speed >= 0 || !player || &other.GetObject().Root() != &player->Root()) return;
        *speed = glm::length(player->Get<engine::RigidBody>()->Velocity());
    }
};

class AutopilotOnThePass : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    /// Launches the game and starts the first level; the control mode is set before, as the
    /// options screen sets it.
    void Start(int controlMode = UserPrefs::accelerometerFactor, int vehicle = 1,
               bool traffic = false) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "autopilot-test-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        app::Game::Settings settings;
        settings.options.dataDir = pattern;
        settings.headless = true;
        settings.recordLinks = true;
        ASSERT_FALSE(game.Start(settings));
        UserPrefs::accelerometerFactor = controlMode;
        runner = std::make_unique<playtest::Runner>(game, 1, false);
        auto level = playtest::ParseScript("level 1 1 " + std::to_string(vehicle) + "\n", nullptr);
        ASSERT_TRUE(runner->Run(*level)) << runner->Failure();
        road = World::Get().Find(content::kRoadObject)->Get<content::RoadNetwork>();
        // The level's own ride is put away, so that only the goals a test places count.
        Object& first = *World::Get().FindOfType<LevelSpawing>()->levelsArray[0];
        for (Object* part : first.Children())
            if (part->Name() != "CarPos" && part->Name() != "IntroCamera") part->SetActive(false);
        // And so is the traffic, which comes at random: these tests are of the road and the goals
        // alone (a car that meets a barrier ahead stands in the lane to pass, say).
        if (Object* cars = engine::FindWithTag(TrafficEditorManage::kTag); cars && !traffic)
            cars->SetActive(false);
        pilot = std::make_unique<autopilot::Autopilot>(game);
    }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    /// A barrier across the vehicle's lane at `along` metres.
    void PlaceBarrier(float along) {
        content::RoadSample s = road->At(along);
        Object& barrier = World::Get().CreateObject("Barrier");
        barrier.AddTag(content::kObstacleTag);
        barrier.GetTransform().SetPosition(s.position + s.right * 2.0f + Vec3(0, 0.6f, 0));
        barrier.GetTransform().LookAt(barrier.GetTransform().Position() + s.forward);
        barrier.Add<engine::BoxCollider>().size = {2.4f, 1.2f, 0.4f};
    }
    float Along(Object& o) const { return road->Project(o.GetTransform().Position()).distance; }

    /// A trigger box named as the game names its stops, across the road at `along` metres.
    std::shared_ptr<float> PlaceStop(float along, float offset) {
        content::RoadSample s = road->At(along);
        Object& stop = World::Get().CreateObject("Parking");
        stop.GetTransform().SetPosition(s.position + s.right * offset + Vec3(0, 1, 0));
        stop.GetTransform().LookAt(stop.GetTransform().Position() + s.forward);
        auto& box = stop.Add<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {3, 3, 5};
        return stop.Add<ArrivalWatch>().speed;
    }
    /// Drives until `done` holds; false when it has not after `seconds`.
    template <class Done>
    bool DriveUntil(Done done, float seconds) {
        for (int frame = 0; frame < int(seconds * kFrames); ++frame) {
            if (done()) return true;
            pilot->Act();
            game.Step();
        }
        return done();
    }
    Object& Player() { return *GameManager::Instance().CurrentPlayer(); }

    app::Game game;
    std::unique_ptr<playtest::Runner> runner;
    const content::RoadNetwork* road = nullptr;
    std::unique_ptr<autopilot::Autopilot> pilot;
};

struct StopCase {
    int mode;
    float ahead, offset;  // where the stop's box is, from the level's start
};

class AutopilotAtAStop : public AutopilotOnThePass, public ::testing::WithParamInterface<StopCase> {
protected:
    void SetUp() override { Start(GetParam().mode); }
};

// From cruising speed, with the box in either lane, the vehicle rolls into the stop slowly.
TEST_P(AutopilotAtAStop, RollsInSlowly) {
    std::shared_ptr<float> arrival = PlaceStop(kStart + GetParam().ahead, GetParam().offset);
    ASSERT_TRUE(DriveUntil([&] { return *arrival >= 0; }, 90)) << pilot->Doing();
    EXPECT_LT(*arrival, kArrivedSlowly);
    EXPECT_GT(*arrival, 0.5f) << "it should roll in, not stop short";
}

// Wheel, tilt and buttons; the stops come after the vehicle has reached its cruising speed.
std::string ModeName(const ::testing::TestParamInfo<StopCase>& info) {
    static const char* const kModes[] = {"Wheel", "Tilt", "Buttons"};
    return kModes[info.param.mode];
}

INSTANTIATE_TEST_SUITE_P(EveryControlMode, AutopilotAtAStop,
                         ::testing::Values(StopCase{0, 260, 2}, StopCase{1, 420, -2},
                                           StopCase{2, 600, 2}),
                         ModeName);

class AutopilotPassing : public AutopilotOnThePass, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { Start(UserPrefs::accelerometerFactor, GetParam()); }
};

// A barrier in the vehicle's lane is passed on the other side; touching it would crash the level.
TEST_P(AutopilotPassing, PassesABarrierInItsLane) {
    constexpr float kBarrierAt = 200;
    PlaceBarrier(kStart + kBarrierAt);
    auto past = [&] { return Along(Player()) > kStart + kBarrierAt + 30; };
    ASSERT_TRUE(DriveUntil(past, 60)) << pilot->Doing();
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::GAMEPLAY);
}

// The taxi and the long coach.
INSTANTIATE_TEST_SUITE_P(Vehicles, AutopilotPassing, ::testing::Values(1, 5));

// A barrier in the vehicle's lane while a car comes the other way, from the traffic's own station
// beyond it, timed to meet the vehicle there: the vehicle stays on its side of the centre line
// until the car has gone by, then pulls out and passes. Had it pulled out, the car would have
// stopped in front of it for good.
class AutopilotInTraffic : public AutopilotOnThePass {
protected:
    void SetUp() override { Start(UserPrefs::accelerometerFactor, 1, true); }
};

TEST_F(AutopilotInTraffic, LetsAnOncomingCarByBeforePullingOut) {
    constexpr float kBarrierAt = 200, kStationBeyond = 150;
    constexpr float kNear = 30;  // metres ahead within which a car comes too close to pull out
    // The car keeps to this speed (m/s), so that it comes by as the vehicle reaches the barrier.
    constexpr float kOncomingSpeed = 10;
    PlaceBarrier(kStart + kBarrierAt);
    // Only the one station drops a car, at once, and none is on the road yet.
    CCP* station = nullptr;
    for (CCP* point : World::Get().FindAllOfType<CCP>()) {
        if (point->Spawn_Direction2 && !station &&
            Along(point->GetObject()) > kStart + kBarrierAt + kStationBeyond / 2)
            station = point;
        point->Spawn_Direction1 = point->Spawn_Direction2 = false;
    }
    ASSERT_TRUE(station) << "no station drops oncoming cars beyond the barrier";
    for (Vehicle_Control* car : World::Get().FindAllOfType<Vehicle_Control>())
        if (!car->isFreeNow) car->CustomDestroy();
    station->Spawn_Direction2 = true;
    station->TimeSpwan = 0;
    Vehicle_Control* oncoming = nullptr;
    bool metBeforeTheBarrier = false;
    float closestOverTheLine = std::numeric_limits<float>::max();
    auto past = [&] {
        if (!oncoming)
            for (Vehicle_Control* car : World::Get().FindAllOfType<Vehicle_Control>())
                if (!car->isFreeNow) {
                    oncoming = car;
                    oncoming->Max_Aceleration = kOncomingSpeed;
                    station->Spawn_Direction2 = false;
                }
        const float at = Along(Player());
        if (oncoming && !oncoming->isFreeNow) {
            const float ahead = Along(oncoming->GetObject()) - at;
            if (ahead < 0 && at < kStart + kBarrierAt) metBeforeTheBarrier = true;
            if (ahead > 0 && road->Project(Player().GetTransform().Position()).offset < 0)
                closestOverTheLine = std::min(closestOverTheLine, ahead);
        }
        return at > kStart + kBarrierAt + 30;
    };
    ASSERT_TRUE(DriveUntil(past, 90)) << pilot->Doing();
    ASSERT_TRUE(oncoming) << "no oncoming car came";
    EXPECT_TRUE(metBeforeTheBarrier) << "the car and the vehicle did not meet at the barrier";
    EXPECT_GT(closestOverTheLine, kNear) << "pulled out with the car close ahead";
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::GAMEPLAY);
}

// A prompt holds the drive until it is tapped away; then the vehicle drives on.
TEST_F(AutopilotOnThePass, TapsAPromptAwayAndDrivesOn) {
    // A teaching prompt as a trigger on the route shows one: the HUD's panel up, the vehicle held.
    auto& prompt = World::Get().CreateObject("Prompt").Add<Tutorial>();
    game.Step();
    prompt.showMiscellaneousDialog(GameManager::TutorialState::NONE);
    ASSERT_TRUE(prompt.TutorialPanel && prompt.TutorialPanel->ActiveSelf());
    Vec3 start = Player().GetTransform().Position();
    ASSERT_TRUE(DriveUntil([&] { return !prompt.isPopupShown; }, 5)) << pilot->Doing();
    EXPECT_FALSE(prompt.TutorialPanel->ActiveSelf());
    EXPECT_LT(glm::length(Player().GetTransform().Position() - start), 1) << "moved under a prompt";
    ASSERT_TRUE(DriveUntil(
        [&] { return road->Project(Player().GetTransform().Position()).distance > kStart + 50; },
        20));
}

// Held at a stop, the driver lets go of the accelerator, and drives on once it is let go.
TEST_F(AutopilotOnThePass, KeepsOffThePedalsWhileTheVehicleIsHeld) {
    ASSERT_TRUE(DriveUntil([&] { return SteerNew::accelDown; }, 3));
    auto& body = *Player().Get<engine::RigidBody>();
    body.isKinematic = true;
    DriveUntil([] { return false; }, 2);
    EXPECT_FALSE(SteerNew::accelDown);
    EXPECT_FALSE(SteerNew::brakeDown);
    body.isKinematic = false;
    EXPECT_TRUE(DriveUntil([] { return SteerNew::accelDown; }, 2));
}

}  // namespace
