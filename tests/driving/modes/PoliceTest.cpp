// The police levels: the hold before play and the arrow over the player's car, the figures'
// poses, the flashing lamps and the policeman's cut-scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameTestSupport.h"
#include "driving/police/PoliceScene.h"
#include "driving/vehicles/WheelControllerGeneric.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

class Police : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testing_support::StartGame(MenuManager::kNewMenus);
    }
};

// Play is held in DUMMYSTATE first and moves to GAMEPLAY by itself once the hold has run out; the
// arrow is then checked against three places of the car.
TEST_F(Police, ThePlayStartsThreeSecondsInAndTheArrowPointsAtTheCar) {
    World& w = World::Get();
    Object& car = w.CreateObject("PoliceCar1(Clone)");
    car.AddTag("Player");
    Object& arrow = w.CreateObject("Arrow");
    arrow.AddTag("ArrowRed");
    arrow.GetTransform().SetPosition({0, 5, 0});
    auto& handler = w.CreateObject("Level").Add<ArrowsHandler>();
    Frames(2);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameState::DUMMYSTATE);
    // Frames are counted at 60 a second. With the two already run, this ends two frames past the
    // hold, so the change of state has had time to happen.
    Frames(int(ArrowsHandler::kHoldSeconds * 60));
    EXPECT_EQ(GameManager::Instance().currentGameState, GameState::GAMEPLAY);
    EXPECT_TRUE(handler.isHudActive);
    // Ahead, to the side and behind, each 10 m away on the ground. From an arrow 5 m up that is a
    // downward pitch of about 26.6 degrees every time, and only the yaw differs.
    for (Vec3 at : {Vec3(0, 0, 10), Vec3(10, 0, 0), Vec3(-6, 0, -8)}) {
        car.GetTransform().SetPosition(at);
        Frames(1);
        Vec3 towards = glm::normalize(at - arrow.GetTransform().Position());
        // The arrow is pitched 85 degrees beyond the line of sight: 26.6 + 85 gives about 111.6,
        // which is past 90.
        Vec3 expected = engine::ToEuler(engine::LookRotation(towards)) + Vec3(85, 0, 0);
        Vec3 got = arrow.GetTransform().EulerAngles();
        // Compared as rotations: Euler angles past 90 degrees of pitch have two spellings.
        Vec3 forward = engine::FromEuler(expected) * engine::kForward;
        Vec3 gotForward = engine::FromEuler(got) * engine::kForward;
        EXPECT_NEAR(glm::distance(forward, gotForward), 0, 1e-3f);
    }
}

// A figure raises its idle flag on waking, and its action adds a second flag without clearing the
// first. A pose with no action flag must stay as it was when the action is called.
TEST_F(Police, FiguresIdleAndActByTheirPose) {
    struct Case {
        bool terrorist;
        // Held as an int because the two kinds of figure have separate pose enums; the terrorist
        // field decides which one it is cast back to.
        int pose;
        const char* idle;    // "" for none
        const char* action;  // "" for none
    };
    const Case cases[] = {
        {true, int(TerroristControl::IdlePose::IDLE), "", "isHandsUp"},
        {true, int(TerroristControl::IdlePose::PURSE_SNATCH), "isIdle2", "isAttack3"},
        {false, int(CivilianControl::IdlePose::HANDS_ON_HEAD), "isIdle3", "isDead"},
        {false, int(CivilianControl::IdlePose::SITING), "isIdle2", ""},
        {false, int(CivilianControl::IdlePose::WALK), "isWalk", ""},
        {false, int(CivilianControl::IdlePose::IDLE), "isIdle", ""},
    };
    // Every flag in this list is read for each figure, so one raised by mistake fails the test as
    // surely as one that is missing.
    const char* all[] = {"isIdle",    "isIdle2",  "isIdle3",   "isIdle4",   "isWalk",
                         "isHandsUp", "isAttack", "isAttack2", "isAttack3", "isDead"};
    // Built as a scene builds them: the pose is set before the figure wakes.
    World::RegisterScene("Figures", [&cases](World& w) {
        int n = 0;
        for (const Case& c : cases) {
            Object& figure = w.CreateObject("Figure" + std::to_string(n++));
            figure.Add<engine::Animator>();
            if (c.terrorist)
                figure.Add<TerroristControl>().idlePose = TerroristControl::IdlePose(c.pose);
            else
                figure.Add<CivilianControl>().idlePose = CivilianControl::IdlePose(c.pose);
        }
    });
    // The scene's builder holds the table of cases by reference, so the scene may be loaded only
    // while this test is running.
    World::Get().LoadScene("Figures");
    Frames(2);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        Object& figure = *World::Get().Find("Figure" + std::to_string(n++));
        auto& animator = *figure.Get<engine::Animator>();
        // Collects the names of the raised flags, sorted so that the order of the list above does
        // not matter.
        auto set = [&] {
            std::vector<std::string> on;
            for (const char* p : all)
                if (animator.GetBool(p)) on.emplace_back(p);
            std::sort(on.begin(), on.end());
            return on;
        };
        // Drops the empty names and sorts the rest the same way: "isIdle3" and "isDead" become
        // isDead, isIdle3, while "" alone becomes an empty list.
        auto expect = [](std::initializer_list<const char*> names) {
            std::vector<std::string> out;
            for (const char* p : names)
                if (*p) out.emplace_back(p);
            std::sort(out.begin(), out.end());
            return out;
        };
        EXPECT_EQ(set(), expect({c.idle}));
        if (c.terrorist)
            figure.Get<TerroristControl>()->DoAttack();
        else
            figure.Get<CivilianControl>()->DoDead();
        EXPECT_EQ(set(), expect({c.idle, c.action}));
    }
}

// The checks fall at frames 1, 31, 63 and 124, which at 60 frames a second lie in the first,
// first, second and third second: textures 1, 1, 0, 1.
TEST_F(Police, ALampShowsItsSecondTextureFirstAndChangesEverySecond) {
    Object& lamp = World::Get().CreateObject("Lamp");
    auto& renderer = lamp.Add<engine::MeshRenderer>();
    renderer.material = std::make_shared<engine::Material>();
    auto& lights = lamp.Add<PoliceLights>();
    // Two separate texture objects, because the checks compare pointers and not contents.
    lights.lights = {std::make_shared<engine::Texture>(), std::make_shared<engine::Texture>()};
    Frames(1);
    EXPECT_EQ(renderer.material->texture, lights.lights[1]);
    Frames(30);
    EXPECT_EQ(renderer.material->texture, lights.lights[1]);
    Frames(32);
    EXPECT_EQ(renderer.material->texture, lights.lights[0]);
    Frames(61);
    EXPECT_EQ(renderer.material->texture, lights.lights[1]);
}

// The two lamp objects are never expected to be lit together, and the roof material's texture
// changes along with the phases.
TEST_F(Police, TheCarsRoofLightsAlternateEverySecond) {
    World& w = World::Get();
    Object& car = w.CreateObject("PoliceCar2(Clone)");
    auto& lights = w.CreateObject("RoofLights", &car).Add<PoliceCarLight>();
    lights.Car2RoofLightMaterial = std::make_shared<engine::Material>();
    lights.Car2Light1 = std::make_shared<engine::Texture>();
    lights.Car2Light2 = std::make_shared<engine::Texture>();
    lights.light1 = &w.CreateObject("Blue", &car);
    lights.light2 = &w.CreateObject("Red", &car);
    Frames(1);
    EXPECT_TRUE(lights.light1->ActiveSelf());
    EXPECT_FALSE(lights.light2->ActiveSelf());
    // 90 frames after the first one make 91, about 1.5 seconds, well away from a change at a whole
    // second.
    Frames(60 * 2 - 30);  // one and a half seconds in: the second phase
    EXPECT_EQ(lights.Car2RoofLightMaterial->texture, lights.Car2Light1);
    // Now at frame 151, about 2.5 seconds: the texture has changed and the lamps have swapped.
    Frames(60);
    EXPECT_EQ(lights.Car2RoofLightMaterial->texture, lights.Car2Light2);
    EXPECT_FALSE(lights.light1->ActiveSelf());
    EXPECT_TRUE(lights.light2->ActiveSelf());
}

// At the crime scene the policeman stands up behind the opened door, and a second later aims
// at the terrorist while the door closes; at the accident he only looks.
TEST_F(Police, TheCutSceneTakesThePolicemanToHisPosition) {
    // Added to the world so that tweens advance with the frames.
    engine::Tweens tweens;
    World::Get().AddSystem(&tweens);
    for (bool crime : {true, false}) {
        SCOPED_TRACE(crime ? "crime" : "accident");
        // Registered anew in each pass under the same name; the tags of the last two objects are
        // what make it a crime or an accident.
        World::RegisterScene("Police", [crime](World& w) {
            Object& car = w.CreateObject("PoliceCar1(Clone)");
            car.AddTag("Player");
            w.CreateObject("PoliceCarDoor", &car);
            Object& man = w.CreateObject("PoliceMan");
            man.Add<PoliceControl>().animator = &man.Add<engine::Animator>();
            w.CreateObject("PoliceManPivot");
            w.CreateObject("EmptyBody", &car);
            // The arrow and the parking lot are here only to be removed when the cut-scene begins.
            w.CreateObject("Arrow").AddTag("ArrowRed");
            w.CreateObject("Lot").AddTag("ParkingLot");
            Object& spot = w.CreateObject(crime ? "Crime" : "Accident");
            spot.AddTag(crime ? "FinalSpot" : "AccidentSpot");
            Object& scene = w.CreateObject("Scene");
            scene.AddTag(crime ? "Terrorist" : "AccidentSpot");
            scene.GetTransform().SetPosition({20, 0, 20});
        });
        World::Get().LoadScene("Police");
        Frames(2);
        // The flag is static and the first pass leaves it true, so without this reset the second
        // pass would fail its check before the one-second mark.
        WheelControllerGeneric::CopinPosition = false;
        // Looked up after the load, since each pass builds a new door and a new policeman.
        Object* door = World::Get().Find("PoliceCarDoor");
        auto* animator = World::Get().Find("PoliceMan")->Get<engine::Animator>();
        // The scene's timing counts from here; the checks below come after 1, 56, 66 and 126
        // frames.
        GameManager::Instance().ChangeState(GameState::COPTAKINGPOSITION);
        Frames(1);
        EXPECT_FALSE(World::Get().FindWithTag("ArrowRed"));
        EXPECT_FALSE(World::Get().FindWithTag("ParkingLot"));
        EXPECT_EQ(animator->GetBool("isTakePosition"), crime);
        // Frame 56 is about 0.93 seconds in: the door stands open at 60 degrees, and the policeman
        // is not yet reported in position.
        Frames(55);
        EXPECT_FALSE(WheelControllerGeneric::CopinPosition);
        if (crime) {
            EXPECT_NEAR(door->GetTransform().EulerAngles().y, 60, 1);
        }
        // Frame 66 is 1.1 seconds in, just past the one-second step.
        Frames(10);
        EXPECT_TRUE(WheelControllerGeneric::CopinPosition);
        EXPECT_EQ(animator->GetBool("isAim"), crime);
        Frames(60);
        if (crime) {
            // A closed door may read as 359.9 degrees; the wrapped difference makes that -0.1 and
            // not almost a full turn.
            EXPECT_NEAR(engine::DeltaAngle(door->GetTransform().EulerAngles().y, 0), 0, 1);
        }
        Object* body = World::Get().Find("EmptyBody");
        // Only the length of the offset is compared, about 1.28, so its axes and signs are left
        // open.
        EXPECT_NEAR(glm::length(body->GetTransform().LocalPosition()),
                    glm::length(Vec3(0.8f, 0.8f, 0.6f)), 1e-3f);
    }
}

}  // namespace
