// The teaching prompts: a trigger along the route stops the vehicle and explains, a tap lets it
// go; prompts that code asks for keep the vehicle held; the message triggers pause the game.

#include <gtest/gtest.h>

#include <string>

#include "core/AssetFolder.h"
#include "core/GameManager.h"
#include "driving/level/Tutorial.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Object;
using engine::World;
using State = GameManager::TutorialState;

// Puts a vehicle inside a trigger, steps the World and checks what the player would notice: the
// panel and its text, whether the body is held as kinematic, and the time scale. Build() and Car()
// return after the contact has been handled, so a test can check at once and then tap. The label
// starts with the marker text below, which shows whether a prompt wrote to it. Language and time
// scale are global, so tests that change them put them back. The tap hint at the end needs a laid
// out canvas and sets up its own systems.
constexpr const char* kUntouchedText = "(as it was)";

class Prompts : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, where each comparison of texts
        // would fail for want of the table.
        ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
        World::Get().AddSystem(&input);
        World::Get().AddSystem(&physics);
        World& w = World::Get();
        // The HUD's panel, hidden until a prompt opens it.
        Object& hud = w.CreateObject("HUDNew");
        panel = &w.CreateObject("TutorialPanel", &hud);
        label = &w.CreateObject("Text", panel).Add<engine::Label>();
        label->text = kUntouchedText;
        panel->SetActive(false);
        // Build() hands its Tutorial neither panel nor label; this component is the one place
        // where the test supplies them.
        auto& init = hud.Add<TutorialInit>();
        init.TutorialPanel = panel;
        init.textLabel = label;
    }
    // Applies to each test of the fixture: a fault counted by the World fails it even if its own
    // checks passed.
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    /// The player's vehicle, its body named `bodyName`, standing in a trigger named `trigger`.
    Tutorial& Build(const std::string& trigger, const std::string& bodyName = "Truck Body") {
        World& w = World::Get();
        Object& zone = w.CreateObject(trigger);
        auto& box = zone.Add<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {8, 4, 2};
        auto& prompt = zone.Add<Tutorial>();
        // The trigger has to exist first, because Car() already runs the frames in which the
        // contact is reported.
        Car(bodyName);
        return prompt;
    }
    /// The player's vehicle, standing where the triggers are.
    void Car(const std::string& bodyName) {
        World& w = World::Get();
        Object& car = w.CreateObject("Cabby");
        car.AddTag("Player");
        body = &car.Add<engine::RigidBody>();
        // Without gravity the vehicle stays at the origin, inside the trigger, for as long as the
        // test runs.
        body->useGravity = false;
        // The only collider on the vehicle, and it keeps its size whatever the name. Passing
        // \"Wheel\" therefore gives the same overlap with the trigger and leaves the name as the
        // only difference.
        w.CreateObject(bodyName, &car).Add<engine::BoxCollider>().size = {1.8f, 1.4f, 4};
        GameManager::Instance().CurrentPlayer(&car);
        Frames(2);
    }
    void Tap() {
        // Press and release fall into separate frames. The fixture registers no UiSystem, so the
        // position is not aimed at a button.
        input.InjectTouch(engine::Input::kMouseFinger, engine::Input::Action::Down, {200, 200});
        Frames(1);
        input.InjectTouch(engine::Input::kMouseFinger, engine::Input::Action::Up, {200, 200});
        Frames(1);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }

    engine::Input input;
    engine::Physics physics;
    Object* panel = nullptr;
    engine::Label* label = nullptr;
    engine::RigidBody* body = nullptr;
};

TEST_F(Prompts, ATriggerHoldsTheVehicleWithItsTextUntilATap) {
    struct Case {
        const char* trigger;
        const char* text;
    };
    for (Case c : {Case{"BusStop", "Pick and drop passengers from bus stops coming in your route."},
                   Case{"TicketChecker", "Stop bus in red area for ticket checking."},
                   Case{"TraficSignal", "Follow the traffic signals to avoid penalty."},
                   Case{"LastStopPoint", "Drop all passengers on the last stop."},
                   Case{"FirstTraficSignal", "Stop when the signal is red."},
                   Case{"Elsewhere", kUntouchedText}}) {
        SCOPED_TRACE(c.trigger);
        Tutorial& prompt = Build(c.trigger);
        EXPECT_TRUE(panel->ActiveSelf());
        // The last case has a name without a text of its own: the panel still opens and the
        // vehicle is still held, but the label keeps the marker text.
        EXPECT_EQ(label->text, c.text);
        EXPECT_TRUE(body->isKinematic);
        Tap();
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_FALSE(body->isKinematic) << "released by the tap";
        EXPECT_EQ(prompt.cureentTutorialState, State::NONE);
        World::Get().Destroy(prompt.GetObject());
        World::Get().Destroy(body->GetObject());
        // The label is shared by the cases. Without this the last one would find \"Stop when the
        // signal is red.\" from the case before it.
        label->text = kUntouchedText;
        Frames(1);
    }
}

TEST_F(Prompts, AFrenchPlayerReadsThePromptsInFrench) {
    GameManager::Instance();
    Frames(1);  // the game's start picks the device's language
    // Has to come after the frame above, or the game's start would replace the choice with the
    // device's language.
    ASSERT_TRUE(engine::Localization::SetLanguage("French"));
    Tutorial& prompt = Build("FirstTraficSignal");
    EXPECT_EQ(label->text, "Arrêtez-vous quand le feu est rouge.");
    prompt.showMiscellaneousDialog(State::STOPONFIRSTTICKETCHECKER);
    EXPECT_EQ(label->text, "Bravo. Contrôle des billets terminé.");
    // The other tests compare English texts, and the language does not belong to the fixture.
    engine::Localization::SetLanguage("English");
}

TEST_F(Prompts, OnlyThePlayersBodyOpensAPrompt) {
    Build("BusStop", "Wheel");
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(label->text, kUntouchedText);
}

TEST_F(Prompts, AnInspectionsPromptLeavesTheVehicleHeldAfterTheTap) {
    // Neither the trigger's name nor the body's name fits a prompt, so the panel is still closed
    // and the body free; what follows comes from showMiscellaneousDialog() alone.
    Tutorial& prompt = Build("Elsewhere", "Wheel");
    prompt.showMiscellaneousDialog(State::STOPONFIRSTTICKETCHECKER);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(label->text, "Good Job. Ticket inspection done.");
    Tap();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(body->isKinematic) << "the inspection lets it go when it ends";
    // A prompt opened by a trigger goes back to NONE on the tap; this one keeps its state as well
    // as its hold on the vehicle.
    EXPECT_EQ(prompt.cureentTutorialState, State::STOPONFIRSTTICKETCHECKER);
    // A state without a text leaves the text as it is.
    prompt.showMiscellaneousDialog(State::NONE);
    EXPECT_EQ(label->text, "Good Job. Ticket inspection done.");
    EXPECT_EQ(prompt.cureentTutorialState, State::NONE);
}

TEST_F(Prompts, MessageTriggersPauseTheGameOrHoldTheVehicle) {
    struct Case {
        const char* name;
        float timeScale;
        bool held;
        // Whether the trigger's collider is still enabled after the vehicle has entered.
        bool armedAfter;
    };
    for (Case c :
         {Case{"col1", 0, false, true}, Case{"col3", 0, false, true}, Case{"col4", 0, false, false},
          Case{"col5", 1, true, false}, Case{"col9", 1, false, true}}) {
        SCOPED_TRACE(c.name);
        // Set before Car() steps the World, so that a scale of 0 found afterwards is the trigger's
        // doing.
        engine::Time::SetTimeScale(1);
        World& w = World::Get();
        Object& message = w.CreateObject("Message");
        message.SetActive(false);
        Object& hurdle = w.CreateObject("Hurdle");
        hurdle.SetActive(false);
        Object& zone = w.CreateObject(c.name);
        auto& box = zone.Add<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {8, 4, 2};
        auto& trigger = zone.Add<TutorialColliders>();
        trigger.msg = &message;
        trigger.HurdleCollider = &hurdle;
        Car("Truck Body");
        // col9 is the case without any effect: no message, no pause, no hold, and its collider
        // stays on.
        bool shown = std::string(c.name) != "col9";
        EXPECT_EQ(message.ActiveSelf(), shown);
        EXPECT_EQ(hurdle.ActiveSelf(), std::string(c.name) == "col1");
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.timeScale);
        EXPECT_EQ(body->isKinematic, c.held);
        EXPECT_EQ(box.Enabled(), c.armedAfter);
        // The message's button lets play go on, whichever way it was stopped.
        message.Add<TutorialMessage>().OnClick(message);
        EXPECT_FALSE(message.ActiveSelf());
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
        // Only col5 held the body, while col1, col3 and col4 stopped time. One click has to undo
        // either, and must do no harm after col9, where neither happened.
        EXPECT_FALSE(body->isKinematic);
        engine::Time::SetTimeScale(1);
        w.Destroy(body->GetObject());
        w.Destroy(zone);
        w.Destroy(message);
        w.Destroy(hurdle);
        Frames(1);
    }
}

TEST(TapHint, PausesTheGameUntilItIsTapped) {
    engine::Input input;
    engine::UiSystem ui(input);
    World& w = World::Get();
    w.AddSystem(&input);
    w.AddSystem(&ui);
    constexpr int kWidth = 1280, kHeight = 720;
    // The input and the UI get the same size, so a pixel position taken from a widget can be used
    // as a touch position.
    input.SetWindowSize(kWidth, kHeight, kWidth, kHeight);
    ui.SetScreenSize({kWidth, kHeight});
    Object& canvas = w.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    // Only the hint named "tap" pauses; one of another name does nothing.
    for (const char* name : {"hint", "tap"}) {
        Object& hint = w.CreateObject(name, &canvas);
        hint.Add<engine::Button>().size = {200, 100};
        Object& text = w.CreateObject("Label", &hint);
        hint.Add<hummerText>().labl = &text;
    }
    w.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    engine::Object* tap = w.Find("tap");
    // The layout is brought up to date before the button's centre is read, otherwise the touch
    // could miss it.
    ui.LayOut();
    engine::Vec2 at = engine::Widget::Of(*tap)->PixelCenter();
    // Unlike Tap() in the fixture, press and release arrive before the same step, so a quick tap
    // has to count too.
    input.InjectTouch(0, engine::Input::Action::Down, at);
    input.InjectTouch(0, engine::Input::Action::Up, at);
    w.Step();
    w.Step();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(tap->Child("Label")->ActiveSelf());
    // The other hint's label must survive, which shows that the tap hides the label of the tapped
    // hint only.
    EXPECT_TRUE(w.Find("hint")->Child("Label")->ActiveSelf());
    EXPECT_EQ(w.Faults(), 0);
    // Both systems are locals whose addresses the World was given, so they are taken out before
    // they go out of scope.
    w.RemoveSystem(&ui);
    w.RemoveSystem(&input);
}

}  // namespace
