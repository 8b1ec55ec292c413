#pragma once
/// The teaching prompts: triggers along the route that stop the vehicle and explain what to do
/// until the player taps, prompts that code asks for, message triggers that pause the game, and
/// a tap hint.

#include "core/GameManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

/// The name of the player vehicle's body, the collider that level triggers answer to.
inline constexpr const char* kPlayerBody = "Truck Body";

/// On the HUD: the prompt panel and its label, which every Tutorial trigger takes at its start.
class TutorialInit : public engine::Behaviour {
public:
    engine::Ref<engine::Object> TutorialPanel;
    engine::Ref<engine::Label> textLabel;
};

/// A prompt trigger; its object's name picks the prompt ("BusStop", "TicketChecker",
/// "TraficSignal", "LastStopPoint", "FirstTraficSignal"; the missile lesson's "FireButton",
/// "ShootBarrier", "MissilesOut").
class Tutorial : public engine::Behaviour {
public:
    engine::Ref<engine::Object> TutorialPanel;
    engine::Ref<engine::Label> textLabel;
    bool isPopupShown = false;
    GameManager::TutorialState cureentTutorialState = GameManager::TutorialState::NONE;

    /// A prompt that code asks for.
    void showMiscellaneousDialog(GameManager::TutorialState tutorialState);

    void BusStop();
    void TicketChecker();
    void TraficSignal();
    void LastStopPoint();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A message trigger "col1" to "col5": shows its message and pauses the game (or holds the
/// vehicle). Set by content: HurdleCollider (optional), msg.
class TutorialColliders : public engine::Behaviour {
public:
    engine::Ref<engine::Object> HurdleCollider;
    engine::Ref<engine::Object> msg;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// On a TutorialColliders message: its button hides the message and lets play go on, the game's
/// clock back at full speed and the player's vehicle released where "col5" held it.
class TutorialMessage : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};

/// On an object named "tap": pauses the game until the hint is tapped. Set by content: labl.
class hummerText : public engine::Behaviour {
public:
    engine::Ref<engine::Object> labl;

private:
    void OnStart() override;
};
