// The older vehicles as the levels build them, knocked on the road: the crash detector on the
// body ends the level once, the bay's gauge goes, and the end waits for the tap that leads to
// the crash popup. The bus and the tank take the road under their roof as the road; the truck,
// which rides high, does not. A level already over stays as it ended, whatever falls on it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/models/OlderVehicles.h"
#include "driving/older/SelfDrivenVehicles.h"
#include "driving/older/Steer.h"
#include "driving/vehicles/RideScene.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"

namespace {

using content::OlderVehicle;
using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

struct Case {
    OlderVehicle vehicle;
    const char* name;
    bool roofOnTheRoadCrashes;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class OlderKnocks : public RideScene, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        RideScene::SetUp();
        World::Get().AddSystem(&input);
        testing_support::RegisterTaggedTemplate(BayParking::kGaugeTemplate);
        Steer::forward = Steer::back = Steer::brake = Steer::reverse = false;
        Ground(Vec3(0), 80);
        World::Get().Find("Ground")->AddTag("MainBase");
    }
    void TearDown() override {
        Steer::forward = false;
        World::Get().RemoveSystem(&input);
        RideScene::TearDown();
    }
    /// The vehicle of the case on its wheels, at rest, in play.
    Object& Vehicle(Vec3 at, Vec3 euler = Vec3(0)) {
        Object& v = content::BuildOlderVehicle(World::Get(), GetParam().vehicle);
        v.GetTransform().SetPosition(at);
        v.GetTransform().SetEulerAngles(euler);
        GameManager::Instance().CurrentPlayer(&v);
        Frames(60);
        return v;
    }
    static void Wall(Vec3 at) {
        Object& wall = World::Get().CreateObject("Rail");
        wall.GetTransform().SetPosition(at);
        wall.Add<engine::BoxCollider>().size = {12, 3, 0.5f};
    }
    void Tap() {
        input.InjectTouch(1, engine::Input::Action::Down, {100, 100});
        input.InjectTouch(1, engine::Input::Action::Up, {100, 100});
        Frames(2);
    }

    engine::Input input;
};

TEST_P(OlderKnocks, DrivenIntoARailTheLevelCrashesOnceAndWaitsForTheTap) {
    Object& v = Vehicle(Vec3(0, 0.1f, 0));
    auto* bay = v.Get<BayParking>();
    ASSERT_NE(bay, nullptr);
    ASSERT_EQ(State(), GameState::GAMEPLAY) << "standing on its wheels is no knock";
    bay->ShowGauge();
    ASSERT_NE(engine::FindWithTag(BayParking::kGaugeTag), nullptr);

    Wall(Vec3(0, 1.5f, 12));
    Steer::forward = true;
    ASSERT_TRUE(RunUntil([] { return State() != GameState::GAMEPLAY; }, 20));
    EXPECT_EQ(State(), GameState::CAMERAROTATION);
    Frames(60);
    // One change of state: a second crash would have left the end view as the state before.
    EXPECT_EQ(GameManager::Instance().previousGameState, GameState::GAMEPLAY);
    EXPECT_EQ(engine::FindWithTag(BayParking::kGaugeTag), nullptr) << "the gauge goes";
    EXPECT_TRUE(bay->isLevelFinished);
    EXPECT_EQ(State(), GameState::CAMERAROTATION) << "the end waits for a tap";
    Tap();
    EXPECT_EQ(State(), GameState::CRASHED);
}

TEST_P(OlderKnocks, OnItsRoofOnTheRoadOnlyTheTruckCrashes) {
    Vehicle(Vec3(0, 4, 0), Vec3(0, 0, 180));
    EXPECT_EQ(State() == GameState::CAMERAROTATION, GetParam().roofOnTheRoadCrashes);
}

// Parked, the vehicle stands for the end view; a crate that falls on it then changes nothing.
TEST_P(OlderKnocks, AKnockAfterTheLevelIsWonChangesNothing) {
    Vehicle(Vec3(0, 0.1f, 0));
    for (GameState ended : {GameState::CAMERAROTATION, GameState::LEVELCOMPLETE}) {
        SCOPED_TRACE(int(ended));
        GameManager::Instance().ChangeState(GameManager::SoundState::APPLAUSESOUND, ended);
        const GameState before = GameManager::Instance().previousGameState;
        Object& crate = World::Get().CreateObject("Crate");
        crate.GetTransform().SetPosition({0, 6, 0});
        crate.Add<engine::RigidBody>();
        crate.Add<engine::BoxCollider>();
        Frames(90);
        EXPECT_GT(crate.GetTransform().Position().y, 2) << "it lies on the vehicle";
        EXPECT_EQ(State(), ended);
        EXPECT_EQ(GameManager::Instance().previousGameState, before);
        engine::Destroy(crate);
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(EachVehicle, OlderKnocks,
                         ::testing::Values(Case{OlderVehicle::Bus, "Bus", false},
                                           Case{OlderVehicle::ArmyTruck, "ArmyTruck", true},
                                           Case{OlderVehicle::Tank, "Tank", false}),
                         [](const ::testing::TestParamInfo<Case>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
