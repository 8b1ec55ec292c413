// The generic controller on a vehicle of boxes with its four wheel points, parking in bays that
// its arrow leads to: the wheels counted in a bay, the three-second hold, the level ended once,
// and the lives; and what a completion does to the saved progress.

#include "driving/vehicles/WheelControllerGeneric.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/level/LevelProgress.h"
#include "driving/navigation/ArrowDirection.h"
#include "driving/navigation/MapHandler.h"
#include "driving/navigation/ParkingLotEffects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "hud/HudMenuLocalize.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

// Frames(n) is given in these units, so 3 * kFps frames stand for three seconds of play.
constexpr int kFps = 60;
// The wheel points; the rear left one stands out further, so that a narrow bay holds three.
const std::vector<std::pair<const char*, Vec3>> kWheels = {{"FL", {-0.87f, 0.3f, 1.3f}},
                                                           {"FR", {0.87f, 0.3f, 1.3f}},
                                                           {"RL", {-1.5f, 0.3f, -1.3f}},
                                                           {"RR", {0.87f, 0.3f, -1.3f}}};

// Fixture with a HUD, a vehicle at the origin and its four wheel points. The vehicle stays put in
// the bay tests: Bays lays the route out of reach and Around brings one bay to the vehicle, its
// width deciding how many wheels it holds.
class Generic : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        World& w = World::Get();
        // The world is given a pointer to a member of the fixture, which is why TearDown has to
        // take the system out again.
        w.AddSystem(&physics);
        Game().ChangeState(GameState::GAMEPLAY);  // the first change reads the save
        // Set after the state change, because that change loads the save and would overwrite both
        // values. The tests below count on starting from level 7.
        UserPrefs::currentEpisode = 1;
        UserPrefs::currentLevel = 7;

        Object& hud = w.CreateObject("HUD");
        hud.AddTag("Hud");
        labels = &hud.Add<HudMenuLocalize>();
        auto sign = [&](const char* name) { return &w.CreateObject(name, &hud); };
        labels->outOfBoundsSprite = sign("outOfBounds");
        labels->waitingSprite = sign("waiting");
        labels->parkCompleteSprite = sign("parkComplete");
        labels->nextSpotSprite = sign("nextSpot");
        labels->NextText = sign("NextText");
        labels->zoneText = &w.CreateObject("zoneText", &hud).Add<engine::Label>();
        lives = &w.CreateObject("Life", &hud).Add<engine::Label>();

        Object& car = w.CreateObject("Car");
        body = &car.Add<engine::RigidBody>();
        // There is no floor under the vehicle, so with gravity on it would drop out of the bays
        // during a three-second hold.
        body->useGravity = false;
        auto& shell = w.CreateObject("Truck Body", &car).Add<engine::BoxCollider>();
        shell.size = {1.8f, 1.4f, 4.4f};
        shell.center = {0, 0.7f, 0};
        controller = &car.Add<WheelControllerGeneric>();
        for (const auto& [name, at] : kWheels) {
            Object& wheel = w.CreateObject(name, &car);
            wheel.GetTransform().SetLocalPosition(at);
            // The wheel points are plain child objects without colliders; the controller is told
            // of them through this list.
            controller->workingWheelsTransform.emplace_back(&wheel);
        }
        Game().CurrentPlayer(&car);
    }
    // The physics system lives in the fixture and dies with it, so the world must let go of it
    // here or it would keep a dangling pointer into the next test.
    void TearDown() override {
        GameTest::TearDown();
        World::Get().RemoveSystem(&physics);
    }

    /// Bays in driving order, far from the vehicle, and the arrow that leads to the first.
    void Bays(int count) {
        World& w = World::Get();
        auto& order = w.CreateObject("CheckPoints").Add<CheckPoints>();
        for (int i = 0; i < count; ++i) {
            Object& bay = w.CreateObject("Bay" + std::to_string(i + 1));
            // Bay 1 stands at z = 100 and bay 2 at z = 200, so none touches the vehicle at the
            // origin until Around moves it there.
            bay.GetTransform().SetPosition({0, 0, 100.0f * float(i + 1)});
            auto& effects = bay.Add<ParkingLotEffects>();
            Object& cube = w.CreateObject("Cube", &bay);
            // A material for each bay, so that Colour reads the state of that bay and not one
            // shared with its neighbours.
            cube.Add<engine::MeshRenderer>().material = std::make_shared<engine::Material>();
            effects.cubes.emplace_back(&cube);
            Object& area = w.CreateObject("parkingCollider", &bay);
            auto& trigger = area.Add<engine::BoxCollider>();
            trigger.isTrigger = true;
            // With the height of 3 that Around sets, the trigger reaches from y = 0 to y = 3 and
            // takes in the wheel points at y = 0.3.
            trigger.center = {0, 1.5f, 0};
            order.checkPoint.emplace_back(&bay);
            bays.push_back(&bay);
        }
        // Created once the list of bays is complete; the two frames then let the new components
        // start before a test reads the target or the zone text.
        w.CreateObject("Arrow").Add<ArrowDirection>();
        Frames(2);
    }
    /// The current bay's trigger, `width` metres across and 4 long, round the vehicle's middle.
    void Around(Object& bay, float width) {
        // The bay is moved to the vehicle and not the other way round, so the body keeps its place
        // and no speed or contact disturbs the count.
        bay.GetTransform().SetPosition({0, 0, 0});
        auto* trigger = bay.Child("parkingCollider")->Get<engine::BoxCollider>();
        // The length of 4 reaches 2 m either way and so covers the axles at z = 1.3 and -1.3. That
        // leaves the width alone to decide which wheels are in.
        trigger->size = {width, 3, 4};
        trigger->SetEnabled(false);  // its shape is read when it joins the physics
        trigger->SetEnabled(true);
    }
    static engine::Vec4 Colour(Object& bay) {
        return bay.Child("Cube")->Get<engine::MeshRenderer>()->material->color;
    }
    static bool Shown(const engine::Ref<Object>& o) { return o.Get()->ActiveSelf(); }
    static GameManager& Game() { return GameManager::Instance(); }

    engine::Physics physics;
    // These pointers only borrow: the world owns the objects and components behind them.
    HudMenuLocalize* labels = nullptr;
    engine::Label* lives = nullptr;
    engine::RigidBody* body = nullptr;
    WheelControllerGeneric* controller = nullptr;
    std::vector<Object*> bays;
};

// One bay is widened from case to case round a vehicle that stands still, so the count of wheels
// inside is the one thing that changes.
TEST_F(Generic, TheWheelsInsideABayGiveItsColourAndTheHudsSign) {
    struct Case {
        const char* what;
        float width;       // of the bay round the vehicle
        float red, green;  // of the bay's colour
        // A pointer to the HUD's field, not to an object, because the table is built without
        // reference to the HUD of this test. Null means that the case checks no sign.
        engine::Ref<Object> HudMenuLocalize::*sign;
    };
    // Half the width is the reach to either side. 1.0 gives 0.5 and misses the wheels at 0.87; 2.4
    // gives 1.2 and takes in three but not the rear left at 1.5; 3.4 gives 1.7 and holds the four.
    const Case cases[] = {
        {"no wheel inside", 1.0f, 1, 0.16f, nullptr},
        {"three wheels inside", 2.4f, 1, 0.82f, &HudMenuLocalize::outOfBoundsSprite},
        {"four wheels inside", 3.4f, 0.18f, 0.83f, &HudMenuLocalize::waitingSprite},
    };
    Bays(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Around(*bays[0], c.width);
        // Long enough for the physics to report the new shape, and far short of the three-second
        // hold, so the flag checked below must still be false even with four wheels in.
        Frames(3);
        EXPECT_NEAR(Colour(*bays[0]).x, c.red, 0.01f);
        EXPECT_NEAR(Colour(*bays[0]).y, c.green, 0.01f);
        if (c.sign) {
            EXPECT_TRUE(Shown(labels->*c.sign));
        }
        EXPECT_FALSE(WheelControllerGeneric::isParkComplete);
    }
}

// Two bays are enough to tell the two outcomes of a full hold apart: the first moves the arrow on
// and leaves the game in play, the second ends the level.
TEST_F(Generic, ABayHeldThreeSecondsLeadsToTheNextAndTheLastCompletesTheLevelOnce) {
    // The minimap's goal marker shows the bay the arrow leads to.
    auto& goal = World::Get().CreateObject("stopp").Add<MapHandler>();
    Bays(2);
    EXPECT_EQ(labels->zoneText.Get()->text, "1/2");
    EXPECT_EQ(goal.target.Get(), bays[0]);
    Around(*bays[0], 3.4f);
    // A wheel out during the wait starts it again.
    Frames(2 * kFps);
    // At this width the rear left wheel is outside, which is the smallest break a hold can have.
    Around(*bays[0], 2.4f);
    Frames(2);
    Around(*bays[0], 3.4f);
    Frames(2 * kFps);
    // By now the bay has been held for about four seconds in two parts of two. A wait that merely
    // paused would have finished, so this shows that it began again.
    EXPECT_FALSE(WheelControllerGeneric::isParkComplete);
    // Brings the second part to 190 frames, ten more than the 180 of a three-second hold.
    Frames(kFps + 10);
    EXPECT_TRUE(WheelControllerGeneric::isParkComplete);
    EXPECT_TRUE(Shown(labels->parkCompleteSprite));
    EXPECT_EQ(labels->zoneText.Get()->text, "2/2");
    EXPECT_EQ(ArrowDirection::target.Get(), bays[1]);
    EXPECT_EQ(goal.target.Get(), bays[1]);
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);

    // Out of the bay, whose hold is over; the HUD's next-spot prompt clears the flag. The last
    // bay needs its own full hold, and ends the level.
    bays[0]->GetTransform().SetPosition({0, 0, 100});
    // Gives the physics time to report that the vehicle has left, before the flag is cleared and
    // the next bay arrives.
    Frames(2);
    WheelControllerGeneric::isParkComplete = false;
    Around(*bays[1], 3.4f);
    Frames(2 * kFps);
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
    // Read just before the hold runs out, so that the difference checked below is what the
    // completion pays.
    const int coins = UserPrefs::totalCoins;
    Frames(kFps + 10);
    EXPECT_EQ(Game().currentGameState, GameState::CAMERAROTATION);
    // With the older menus, as here, a completion pays twice and unlocks nothing.
    EXPECT_EQ(UserPrefs::currentLevel, 8);
    EXPECT_EQ(UserPrefs::totalCoins, coins + 500);
    // Touching the finish again, or failing now, changes nothing.
    controller->LevelCompleted();
    controller->LevelFailed();
    EXPECT_EQ(UserPrefs::currentLevel, 8);
    EXPECT_EQ(UserPrefs::totalCoins, coins + 500);
    // The end of the level is first watched for a while in CAMERAROTATION; the result state comes
    // about three seconds later.
    Frames(3 * kFps + 10);
    EXPECT_EQ(Game().currentGameState, GameState::LEVELCOMPLETE);
    EXPECT_TRUE(body->isKinematic);
}

// The vehicle is driven at a wall and put back after each knock, so one contact can be counted at
// a time.
TEST_F(Generic, EachKnockCostsALifeAndTheThirdEndsTheLevel) {
    World& w = World::Get();
    Object& wall = w.CreateObject("Wall");
    wall.GetTransform().SetPosition({0, 0, 6});
    // The near face is at z = 5.5 and the vehicle's nose at 2.2. At 8 m/s the gap of 3.3 m takes
    // about 0.41 s, which fits in the half second that knock allows. The ground behind mirrors
    // these distances.
    wall.Add<engine::BoxCollider>().size = {6, 3, 1};
    Object& ground = w.CreateObject("Ground");
    ground.AddTag("MainBase");
    ground.GetTransform().SetPosition({0, 0, -6});
    ground.Add<engine::BoxCollider>().size = {6, 3, 1};
    Frames(1);
    auto knock = [&](float towards) {
        body->SetVelocity({0, 0, towards});
        Frames(kFps / 2);
        // Speed and position are both reset, and two frames follow so that the old contact ends.
        // Otherwise the next run could continue the same contact instead of making a new one.
        body->SetVelocity(Vec3(0));
        body->GetTransform().SetPosition({0, 0, 0});
        Frames(2);
    };
    knock(-8);  // the ground costs nothing
    EXPECT_EQ(controller->life, 3);
    knock(8);
    EXPECT_EQ(controller->life, 2);
    EXPECT_EQ(lives->text, "2");
    knock(8);
    // The second knock leaves one life, and the level must go on until that is lost too.
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
    knock(8);
    EXPECT_EQ(controller->life, 0);
    EXPECT_EQ(Game().currentGameState, GameState::CRASHED);
    // Still the level set in SetUp: losing does not move the player on.
    EXPECT_EQ(UserPrefs::currentLevel, 7);
}

TEST_F(Generic, ABayFacedFromItsFarEndShowsTheUturnHint) {
    World& w = World::Get();
    labels->Uturn = &w.CreateObject("UturnSign", w.Find("HUD"));
    Bays(1);
    Object& bay = *bays[0];
    bay.GetTransform().SetPosition({0, 0, 20});
    auto& effects = *bay.Get<ParkingLotEffects>();
    Object& front = w.CreateObject("Front", &bay);
    Object& back = w.CreateObject("Back", &bay);
    effects.front = &front;
    effects.back = &back;
    Object& hint = w.CreateObject("Uturn", &controller->GetObject());
    hint.Add<ArrowDirection>();
    struct Case {
        const char* what;
        float backZ, frontZ;  // the bay's ends, in its own space
        bool shown;
    };
    // With the bay at z = 20, the first case puts its back at 16 and its front at 24, so the back
    // is met first and no hint is due. The second swaps them, and the vehicle would meet the front
    // first.
    const Case cases[] = {{"ahead, its way in nearer", -4, 4, false},
                          {"ahead, its far end nearer", 4, -4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        back.GetTransform().SetLocalPosition({0, 0, c.backZ});
        front.GetTransform().SetLocalPosition({0, 0, c.frontZ});
        Frames(2);
        EXPECT_EQ(ArrowDirection::isUturnOn, c.shown);
        EXPECT_EQ(labels->Uturn.Get()->ActiveSelf(), c.shown);
        // The two signs exclude each other: the next-spot sign gives way while the hint is up.
        EXPECT_EQ(labels->nextSpotSprite.Get()->ActiveSelf(), !c.shown);
    }
}

TEST(LevelProgress, ACompletionUnlocksTheNextLevelButNoneBeyondTheTwelfthAndIsSavedAtOnce) {
    struct Case {
        int level, unlocked;
        int nextLevel, nextUnlocked;
    };
    // Level 5 of 5 opens the sixth. Level 11 with twelve open leaves the count alone. Level 12
    // raises the level to 13, while the count goes back to 1.
    const Case cases[] = {{5, 5, 6, 6}, {11, 12, 12, 12}, {12, 12, 13, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // A fresh folder for each case, so an entry found afterwards was written by this case and
        // not left by the one before.
        engine::DataFolder::Set(testing_support::MakeDataFolder());
        UserPrefs::currentEpisode = 1;
        UserPrefs::currentLevel = c.level;
        // Episodes count from 1 and the array from 0, so episode 1 is entry 0, also in the saved
        // key.
        UserPrefs::unlockLevelsArrays[0] = c.unlocked;
        level_progress::RaiseLevel();
        EXPECT_EQ(UserPrefs::currentLevel, c.nextLevel);
        EXPECT_EQ(UserPrefs::unlockLevelsArrays[0], c.nextUnlocked);
        // Looks at the stored entries rather than at UserPrefs, which would hold the new value
        // even if nothing had been saved.
        auto saved = testing_support::SavedEntries();
        ASSERT_TRUE(saved.contains("unlockLevelsArrays0"));
        EXPECT_EQ(std::get<int>(saved["unlockLevelsArrays0"]), c.nextUnlocked);
    }
}

}  // namespace
