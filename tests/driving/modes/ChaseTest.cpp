// The thief's chase: decided once, at the end of its route, by the player's distance behind it;
// a capture opens the next level like any completion. Scripted cars halt behind each other.

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/chase/TraficCarControls.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

class Chase : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testing_support::StartGame(MenuManager::kNewMenus, {"ThiefEscapedMenu", "LevelComplete"});
        GameManager::Instance().ChangeState(GameState::GAMEPLAY);
    }

    /// A car at the origin facing +z whose route is one waypoint `ahead` metres on.
    static TraficCarControls& Car(const std::string& name, const char* tag, float ahead) {
        World& w = World::Get();
        Object& car = w.CreateObject(name);
        car.AddTag(tag);
        Object& route = w.CreateObject(name + "Route");
        w.CreateObject("Point", &route).GetTransform().SetPosition({0, 0, ahead});
        auto& controls = car.Add<TraficCarControls>();
        controls.waypointContainer = &route;
        return controls;
    }
};

TEST_F(Chase, TheThiefIsCaughtOnlyFromBetween15And35MetresBehind) {
    struct Case {
        float behind;
        GameState outcome;
    };
    for (const Case c : {Case{10, GameState::THIEFESCAPED}, Case{20, GameState::LEVELCOMPLETE},
                         Case{35, GameState::THIEFESCAPED}}) {
        SCOPED_TRACE(c.behind);
        EXPECT_EQ(TraficCarControls::IsCaptureDistance(c.behind),
                  c.outcome == GameState::LEVELCOMPLETE);
    }
    UserPrefs::currentEpisode = 3;
    UserPrefs::currentLevel = 2;
    UserPrefs::unlockLevelsArrays = {1, 1, 2};
    TraficCarControls& thief = Car("ThiefCar", "Thief", 100);  // within reach at once
    World::Get().CreateObject("Taxi").AddTag("Player");
    World::Get().Find("Taxi")->GetTransform().SetPosition({0, 0, -20});
    bool captured = false;
    World::Get().Find("Taxi")->Add<TraficManager>().OnMessage(
        "ThiefCaptured", [&captured](const engine::MessageArg&) { captured = true; });
    Frames(2);
    EXPECT_TRUE(thief.RouteEnded());
    EXPECT_TRUE(captured);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameState::LEVELCOMPLETE);
    // The capture counts as a completion, saved at once.
    EXPECT_EQ(UserPrefs::currentLevel, 3);
    EXPECT_EQ(UserPrefs::unlockLevelsArrays[2], 3);
    auto saved = testing_support::SavedEntries();
    ASSERT_EQ(saved.count("unlockLevelsArrays2"), 1u);
    EXPECT_EQ(std::get<int>(saved.at("unlockLevelsArrays2")), 3);
    // Decided once: play resumes, the route stays ended and nothing is counted again.
    GameManager::Instance().ChangeState(GameState::GAMEPLAY);
    Frames(30);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameState::GAMEPLAY);
    EXPECT_EQ(UserPrefs::unlockLevelsArrays[2], 3);
}

TEST_F(Chase, AThiefTooCloseEscapesAndOtherCarsLoopTheirRoute) {
    TraficCarControls& thief = Car("ThiefCar", "Thief", 100);
    TraficCarControls& other = Car("Van", "Trafic", 100);
    World::Get().CreateObject("Taxi").AddTag("Player");
    World::Get().Find("Taxi")->GetTransform().SetPosition({0, 0, -10});
    Frames(2);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameState::THIEFESCAPED);
    EXPECT_TRUE(thief.RouteEnded());
    EXPECT_FALSE(other.RouteEnded());
    EXPECT_EQ(other.currentWaypoint, 0);
}

TEST_F(Chase, AScriptedCarHaltsOnlyForACarWithin10MetresAhead) {
    engine::Physics physics;
    World::Get().AddSystem(&physics);
    struct Case {
        float gap;
        const char* tagAhead;
        const char* ownTag;
        bool halts;
    };
    const Case cases[] = {
        {9, "Trafic", "Trafic", true},    {11, "Trafic", "Trafic", false},
        {9, "Thief", "Trafic", true},     {9, "Trafic", "Thief", false},  // the thief never halts
        {9, "Untagged", "Trafic", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const float x = 40.0f * float(n++);
        TraficCarControls& car = Car("Car" + std::to_string(n), c.ownTag, 1000);
        car.GetTransform().SetPosition({x, 0, 0});
        auto& body = car.GetObject().Add<engine::RigidBody>();
        body.useGravity = false;
        car.GetObject().Add<engine::BoxCollider>().size = {2, 1.5f, 4};
        Object& ahead = World::Get().CreateObject("Ahead");
        ahead.AddTag(c.tagAhead);
        // Its back 'gap' metres in front of the car's middle.
        ahead.GetTransform().SetPosition({x, 0.5f, c.gap + 2});
        ahead.Add<engine::BoxCollider>().size = {2, 1.5f, 4};
        Frames(3);
        EXPECT_EQ(body.isKinematic, c.halts);
    }
}

}  // namespace
