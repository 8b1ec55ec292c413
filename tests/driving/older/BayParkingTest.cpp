// The older vehicles' parking test against their bay: the yaw window either way round, the
// gauge, holding still (with the brake where the vehicle needs it), several bays, and the end
// view that waits for a tap.

#include "driving/older/SelfDrivenVehicles.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/older/Steer.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

class BayParkingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        World::Get().AddSystem(&input);
        Game().ChangeState(GameState::GAMEPLAY);  // the first change reads the save
        UserPrefs::totalCoins = 1000;
        UserPrefs::totalParkingLot = 1;
        Steer::brake = false;
        bay = &World::Get().CreateObject(BayParking::kBayName);
    }
    void TearDown() override {
        World::Get().RemoveSystem(&input);
        GameTest::TearDown();
    }
    static GameManager& Game() { return GameManager::Instance(); }

    template <class Vehicle>
    Vehicle& Make(Vec3 at, float yaw) {
        Object& o = World::Get().CreateObject("Vehicle");
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetEulerAngles({0, yaw, 0});
        auto& v = o.Add<Vehicle>();
        Frames(1);
        return v;
    }
    /// One report of the bay's trigger a frame, `n` times, the vehicle moved by `step` each time.
    void Reports(BayParking& v, int n, Vec3 step = Vec3(0)) {
        for (int i = 0; i < n; ++i) {
            v.Park(*bay);
            v.GetObject().GetTransform().SetPosition(v.GetTransform().Position() + step);
            Frames(1);
        }
    }

    engine::Input input;
    Object* bay = nullptr;
};

TEST_F(BayParkingTest, TheYawWindowHoldsEitherWayRoundAndAcrossNorth) {
    auto& bus = Make<Wheels6Control>(Vec3(0, 0, 1), 0);
    const struct {
        float vehicleYaw;
        float folded;
        bool inside;
    } cases[] = {{0, 0, true},    {20, 20, true},     {30, 30, false}, {100, 100, false},
                 {185, -5, true}, {339, -159, false}, {340, 20, true}, {355, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vehicleYaw);
        const float a = bus.YawDifference(0, c.vehicleYaw);
        EXPECT_NEAR(a, c.folded, 1e-3f);
        EXPECT_EQ(a > BayParking::kWindowLow && a < BayParking::kWindowHigh, c.inside);
    }
    // Out of the window the gauge stays empty; in line it fills as the vehicle nears the middle.
    bus.GetObject().GetTransform().SetEulerAngles({0, 60, 0});
    Reports(bus, 1);
    EXPECT_EQ(UserPrefs::parkingLotLoadingValue, 0);
    bus.GetObject().GetTransform().SetEulerAngles({0, 0, 0});
    Reports(bus, 1);
    EXPECT_NEAR(UserPrefs::parkingLotLoadingValue, BayParking::kGaugeFull - 1.0f / 7, 1e-3f);
}

TEST_F(BayParkingTest, OnlyStandingStillParksAndTheBusMustHoldItsBrake) {
    auto& bus = Make<Wheels6Control>(Vec3(0, 0, 1), 0);
    Reports(bus, 10, Vec3(0, 0, 0.006f));  // crawling
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
    Reports(bus, 10);  // still, but the brake is off
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
    Steer::brake = true;
    Reports(bus, 2);
    EXPECT_EQ(Game().currentGameState, GameState::CAMERAROTATION);
    EXPECT_TRUE(bus.isLevelFailOrComplete);
    EXPECT_EQ(UserPrefs::totalCoins, 1250);
    EXPECT_EQ(bay->GetTransform().Position(), Vec3(-40, 0, 0)) << "the bay is taken away";
}

TEST_F(BayParkingTest, TheTruckParksWithoutTheBrakeFartherFromTheMiddle) {
    // 9 m off is 0.45 of its divisor of 20: parked; the bus would need to be within 3.15 m.
    auto& truck = Make<ArmyTruckControl>(Vec3(0, 0, -9), 0);
    Reports(truck, 2);
    EXPECT_EQ(Game().currentGameState, GameState::CAMERAROTATION);
    EXPECT_EQ(bay->GetTransform().Position(), Vec3(0)) << "the truck's bay stays";
}

TEST_F(BayParkingTest, WithThreeBaysTheFirstTwoPauseAndTheThirdCompletes) {
    UserPrefs::totalParkingLot = 3;
    Steer::brake = true;
    auto& bus = Make<Wheels6Control>(Vec3(0, 0, 1), 0);
    for (int park = 1; park <= 2; ++park) {
        bay->GetTransform().SetPosition(Vec3(0));
        Reports(bus, 2);
        EXPECT_EQ(Game().currentGameState, GameState::PAUSED) << park;
        Game().ChangeState(GameState::GAMEPLAY);
    }
    bay->GetTransform().SetPosition(Vec3(0));
    Reports(bus, 2);
    EXPECT_EQ(Game().currentGameState, GameState::CAMERAROTATION);
    EXPECT_EQ(UserPrefs::totalCoins, 1250) << "the level's coins once";
}

TEST_F(BayParkingTest, TheEndIsWatchedUntilATap) {
    Steer::brake = true;
    auto& tank = Make<TankCollisionControl>(Vec3(0, 0, 1), 180);
    Reports(tank, 2);
    ASSERT_EQ(Game().currentGameState, GameState::CAMERAROTATION);
    Frames(600);
    EXPECT_EQ(Game().currentGameState, GameState::CAMERAROTATION);
    input.InjectTouch(1, engine::Input::Action::Down, {100, 100});
    input.InjectTouch(1, engine::Input::Action::Up, {100, 100});
    Frames(2);
    EXPECT_EQ(Game().currentGameState, GameState::LEVELCOMPLETE);
    // A crash ends the other way.
    Game().ChangeState(GameState::GAMEPLAY);
    tank.isLevelFinished = false;
    tank.Crash("Rail");
    EXPECT_EQ(Game().currentGameState, GameState::CAMERAROTATION);
    input.InjectTouch(2, engine::Input::Action::Down, {100, 100});
    input.InjectTouch(2, engine::Input::Action::Up, {100, 100});
    Frames(2);
    EXPECT_EQ(Game().currentGameState, GameState::CRASHED);
}

}  // namespace
