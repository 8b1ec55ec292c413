/*
 * Shows teaching prompts and holds play until the player responds. A Tutorial trigger freezes the
 * player's body, fills the HUD panel and waits in OnFrame for the tap that hides it.
 * TutorialColliders shows a message of its own and stops the clock or freezes the vehicle, and
 * TutorialMessage undoes either. The panel and label are shared through TutorialInit, while
 * isPopupShown and the state belong to each trigger, so the one that opened a prompt handles its
 * tap.
 */
#include "driving/level/Tutorial.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/Localization.h"

namespace {

using State = GameManager::TutorialState;

/// Holds or releases the player's vehicle where it stands.
void FreezePlayer(engine::Object* player, bool frozen) {
    if (!player) return;
    auto* body = player->Get<engine::RigidBody>();
    // A body on the object itself is preferred to one on a child; with neither, nothing is held.
    if (!body) body = player->GetInChildren<engine::RigidBody>();
    // Forces and gravity do not move a kinematic body, so the vehicle stays put even on a slope.
    if (body) body->isKinematic = frozen;
}

void FreezeTaggedPlayer(bool frozen) {
    FreezePlayer(engine::FindWithTag("Player"), frozen);
}

/// The key of the prompt's text in the level texts.
const char* StateTextKey(State state) {
    switch (state) {
        case State::STOPONFISTPARKINGLOT: return "TutorialBoarded";
        case State::STOPONFIRSTTICKETCHECKER: return "TutorialTicketDone";
        case State::STONONFIRSTSIGNAL: return "TutorialFirstSignal";
        case State::NONE: break;
    }
    // A state without a text gives null, which the caller must test before looking the text up.
    return nullptr;
}

}  // namespace

void Tutorial::OnStart() {
    // The HUD may still be hidden behind the intro flight.
    auto inits = engine::World::Get().AllOfType<TutorialInit>();
    // Without a TutorialInit the panel and label keep the values they had; the later null tests
    // let a prompt hold the vehicle even with nothing to show.
    if (inits.empty()) return;
    TutorialPanel = inits.front()->TutorialPanel;
    textLabel = inits.front()->textLabel;
}

void Tutorial::showMiscellaneousDialog(State tutorialState) {
    isPopupShown = true;
    FreezeTaggedPlayer(true);
    if (TutorialPanel) TutorialPanel->SetActive(true);
    // Cleared first, so a state without a text ends as NONE and the tap in OnFrame releases the
    // vehicle.
    cureentTutorialState = State::NONE;
    if (const char* key = StateTextKey(tutorialState)) {
        if (textLabel) textLabel->text = engine::Text(key);
        cureentTutorialState = tutorialState;
    }
}

void Tutorial::BusStop() {
    if (textLabel) textLabel->text = engine::Text("TutorialBusStop");
}

void Tutorial::TicketChecker() {
    if (textLabel) textLabel->text = engine::Text("TutorialTicketChecker");
}

void Tutorial::TraficSignal() {
    if (textLabel) textLabel->text = engine::Text("TutorialTraficSignal");
}

void Tutorial::LastStopPoint() {
    if (textLabel) textLabel->text = engine::Text("TutorialLastStopPoint");
}

void Tutorial::OnTriggerEnter(engine::Collider& other) {
    engine::log::Info("Tutorial trigger entered by {}", other.Name());
    if (other.Name() != kPlayerBody) return;
    if (Name() == "FirstTraficSignal") {
        showMiscellaneousDialog(State::STONONFIRSTSIGNAL);
        return;
    }
    isPopupShown = true;
    FreezeTaggedPlayer(true);
    if (TutorialPanel) TutorialPanel->SetActive(true);
    // The prompt is the method of the trigger's own name; another name keeps the text there is.
    struct Prompt {
        const char* name;
        void (Tutorial::*write)();
    };
    for (Prompt p :
         {Prompt{"BusStop", &Tutorial::BusStop}, Prompt{"TicketChecker", &Tutorial::TicketChecker},
          Prompt{"TraficSignal", &Tutorial::TraficSignal},
          Prompt{"LastStopPoint", &Tutorial::LastStopPoint}})
        if (Name() == p.name) (this->*p.write)();
    // The missile lesson's prompts only have a text of their own.
    struct Lesson {
        const char* name;
        const char* key;
    };
    for (Lesson l : {Lesson{"FireButton", "TutorialFireButton"},
                     Lesson{"ShootBarrier", "TutorialShootBarrier"},
                     Lesson{"MissilesOut", "TutorialMissilesOut"}})
        if (Name() == l.name && textLabel) textLabel->text = engine::Text(l.key);
}

void Tutorial::OnFrame() {
    // Every trigger looks for the tap, but only one whose own prompt is open acts on it.
    if (!isPopupShown || !engine::Input::TappedThisFrame()) return;
    isPopupShown = false;
    if (TutorialPanel) TutorialPanel->SetActive(false);
    // The prompts of a stop and an inspection leave the vehicle to what holds it there.
    if (cureentTutorialState == State::STONONFIRSTSIGNAL || cureentTutorialState == State::NONE) {
        cureentTutorialState = State::NONE;
        FreezeTaggedPlayer(false);
    }
}

void TutorialColliders::OnTriggerEnter(engine::Collider& other) {
    if (other.Name() != kPlayerBody) return;
    const std::string& name = Name();
    // "col1" switches on the hurdle collider and "col4" turns off its own box so that it does not
    // fire again; both then go on, with "col2" and "col3", to the pause at the end. "col5" leaves
    // early: it freezes the vehicle and keeps the clock running.
    if (name == "col1") {
        if (HurdleCollider) HurdleCollider->SetActive(true);
    } else if (name == "col4") {
        if (auto* own = GetObject().Get<engine::BoxCollider>()) own->SetEnabled(false);
    } else if (name == "col5") {
        if (auto* own = GetObject().Get<engine::Collider>()) own->SetEnabled(false);
        if (msg) msg->SetActive(true);
        FreezePlayer(GameManager::Instance().CurrentPlayer(), true);
        return;
    } else if (name != "col2" && name != "col3") {
        return;
    }
    if (msg) msg->SetActive(true);
    // Scaled time stands still from here until TutorialMessage::OnClick sets the scale back to 1.
    engine::Time::SetTimeScale(0);
}

void TutorialMessage::OnClick(engine::Object&) {
    GetObject().SetActive(false);
    // Clock and body are both restored, so the button need not know which kind of hold its message
    // used.
    engine::Time::SetTimeScale(1);
    FreezePlayer(GameManager::Instance().CurrentPlayer(), false);
}

void hummerText::OnStart() {
    if (Name() != "tap") return;
    engine::Time::SetTimeScale(0);
    // The handler keeps a Ref instead of a bare this: if the behaviour is gone when the tap comes,
    // the clock still restarts and the label is left alone.
    if (auto* control = GetObject().Get<engine::Control>())
        control->onClick.Add([self = engine::Ref<hummerText>(this)](engine::Object&) {
            engine::Time::SetTimeScale(1);
            if (self && self->labl) self->labl->SetActive(false);
        });
}
