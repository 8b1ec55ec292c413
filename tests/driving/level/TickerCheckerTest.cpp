// The ticket inspection: a bus that stands in the area is held four seconds with its doors open,
// the inspector leaves, and 100 coins are paid; one that crawls is not checked until it stands;
// one that drives through loses the inspection.

#include "driving/level/TickerChecker.h"

#include <gtest/gtest.h>

#include "content/screens/Hud.h"
#include "core/AssetFolder.h"
#include "core/GameManager.h"
#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/level/CoinsHandler.h"
#include "driving/level/Tutorial.h"
#include "driving/vehicles/Doors.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/World.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr int kFps = 60;
constexpr float kAreaLength = 14;

class Inspection : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
        World& w = World::Get();
        w.AddSystem(&input);
        w.AddSystem(&physics);
        content::BuildDrivingHud(w);  // the coin counter, its messages and the prompt panel
    }

    /// The inspection: its area around the origin, the inspector beside it and the trigger
    /// behind it; a teaching prompt elsewhere on the route.
    void Build(int level, Vec3 carAt = Vec3(0), float wheelTorque = 0) {
        UserPrefs::currentEpisode = 1;
        UserPrefs::currentLevel = level;
        World& w = World::Get();
        Car(carAt);
        wheel->motorTorque = wheelTorque;
        Object& area = w.CreateObject("TicketCheck");
        auto& trigger = area.Add<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {4, 3, kAreaLength};
        checker = &area.Add<TickerChecker>();
        marking = &w.CreateObject("TicketArea", &area);
        companion = &w.CreateObject("Tc", &area);
        inspector = &w.CreateObject("Inspector", &area);
        signal = &inspector->Add<engine::Animator>();
        signal->SetBool("signal", true);
        checker->area = marking;
        checker->Tc = companion;
        checker->policeMan = inspector;

        Object& behind = w.CreateObject("TicketBypass");
        behind.GetTransform().SetPosition({0, 0, kAreaLength});
        bypassTrigger = &behind.Add<engine::BoxCollider>();
        bypassTrigger->isTrigger = true;
        bypassTrigger->size = {10, 3, 2};
        auto& bypass = behind.Add<TicketCheckedOrNot>();
        bypass.ticketChecker = checker;
        bypass.TicketArea = marking;
        bypass.checker = &trigger;
        bypass.man = signal;

        Object& prompt = w.CreateObject("BusStop");
        prompt.GetTransform().SetPosition({0, 0, -200});
        prompt.Add<engine::BoxCollider>().isTrigger = true;
        prompt.Add<Tutorial>();
        coins = CoinsHandler::Find();
        Frames(2);  // the trigger reports an entry, then a stay
    }
    /// The bus, tagged "Player" before the inspection is made, floating with a wheel that turns
    /// only when driven.
    void Car(Vec3 at) {
        World& w = World::Get();
        Object& car = w.CreateObject("Bus");
        car.GetTransform().SetPosition(at);
        car.AddTag("Player");
        body = &car.Add<engine::RigidBody>();
        body->useGravity = false;
        auto& shell = w.CreateObject("Truck Body", &car).Add<engine::BoxCollider>();
        shell.size = {1.8f, 1.4f, 4.4f};
        wheel = &w.CreateObject("FrontLeft", &car).Add<engine::WheelCollider>();
        door = &w.CreateObject("DoorRearRight", &car).Add<Doors>();
        car.Add<Wheels4Control>();
        GameManager::Instance().CurrentPlayer(&car);
    }
    /// Moves the bus; held, so that the body follows.
    void MoveTo(Vec3 at) {
        body->isKinematic = true;
        body->GetTransform().SetPosition(at);
        Frames(3);
    }

    engine::Input input;
    engine::Physics physics;
    TickerChecker* checker = nullptr;
    Object *marking = nullptr, *companion = nullptr, *inspector = nullptr;
    engine::Animator* signal = nullptr;
    engine::BoxCollider* bypassTrigger = nullptr;
    engine::RigidBody* body = nullptr;
    engine::WheelCollider* wheel = nullptr;
    Doors* door = nullptr;
    CoinsHandler* coins = nullptr;
};

TEST_F(Inspection, AStandingBusIsHeldFourSecondsWithItsDoorsOpenAndPaid) {
    for (int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        int paid = CoinsHandler::Find()->finalCoins;  // the counter runs on from level to level
        Build(level);
        ASSERT_TRUE(checker->isChecking);
        EXPECT_TRUE(checker->Ticketchecked);
        EXPECT_TRUE(body->isKinematic);
        EXPECT_TRUE(door->OpenDoor);
        EXPECT_FALSE(signal->GetBool("signal"));
        Frames(1);
        EXPECT_EQ(World::Get().Find("TicketArea"), nullptr) << "the area is removed";
        EXPECT_EQ(World::Get().Find("Tc"), nullptr);
        // The first level teaches: the panel tells what happened.
        Object* panel = engine::World::Get().Find("TutorialPanel");
        EXPECT_EQ(panel != nullptr, level == 1);
        if (panel) {
            EXPECT_EQ(panel->FindInChildren("Text")->Get<engine::Label>()->text,
                      "Good Job. Ticket inspection done.");
        }

        Frames(int(2.4f * kFps));
        EXPECT_NE(World::Get().Find("Inspector"), nullptr) << "checks for 2.5 s";
        Frames(int(0.2f * kFps));
        EXPECT_EQ(World::Get().Find("Inspector"), nullptr);
        Frames(int(1.2f * kFps));
        EXPECT_TRUE(body->isKinematic) << "held for 4 s";
        EXPECT_EQ(coins->finalCoins, paid);
        Frames(int(0.3f * kFps));
        EXPECT_FALSE(body->isKinematic);
        EXPECT_EQ(coins->finalCoins, paid + 100);
        EXPECT_FALSE(checker->isChecking);
        EXPECT_FALSE(checker->canCheck);

        // Driving on through the trigger behind changes nothing any more.
        MoveTo({0, 0, kAreaLength});
        EXPECT_TRUE(bypassTrigger->Enabled());
        EXPECT_EQ(coins->finalCoins, paid + 100);
        World::Get().Destroy(body->GetObject());
        World::Get().Destroy(checker->GetObject());
        World::Get().Destroy(bypassTrigger->GetObject());
        if (Object* prompt = World::Get().Find("BusStop")) World::Get().Destroy(*prompt);
        if (panel) panel->SetActive(false);
        Frames(1);
    }
}

TEST_F(Inspection, ACrawlingBusIsCheckedOnlyOnceItStands) {
    constexpr float kCrawl = 40, kHold = 4000;  // newton metres on a wheel turning in the air
    Build(2, Vec3(0), kCrawl);
    Frames(kFps);
    ASSERT_GE(wheel->Rpm(), 2);
    EXPECT_FALSE(checker->isChecking);
    EXPECT_FALSE(body->isKinematic);
    wheel->motorTorque = 0;
    wheel->brakeTorque = kHold;
    for (int frame = 0; frame < kFps && wheel->Rpm() >= 2; ++frame) {
        EXPECT_FALSE(checker->isChecking) << "at " << wheel->Rpm() << " rpm";
        Frames(1);
    }
    Frames(1);
    EXPECT_TRUE(checker->isChecking) << "the step after the wheel stood";
    EXPECT_TRUE(body->isKinematic);
}

TEST_F(Inspection, ABusThatDrivesThroughLosesTheInspection) {
    Build(1, {0, 0, kAreaLength});
    EXPECT_FALSE(marking->ActiveSelf());
    EXPECT_FALSE(bypassTrigger->Enabled());
    EXPECT_FALSE(checker->GetObject().Get<engine::BoxCollider>()->Enabled());
    EXPECT_FALSE(signal->GetBool("signal"));
    // Backing into the area now starts nothing, and no coins move.
    MoveTo(Vec3(0));
    body->isKinematic = false;
    Frames(kFps);
    EXPECT_FALSE(checker->isChecking);
    EXPECT_FALSE(checker->Ticketchecked);
    EXPECT_EQ(coins->finalCoins, 0);
    EXPECT_EQ(World::Get().Find("TutorialPanel"), nullptr);
}

}  // namespace
