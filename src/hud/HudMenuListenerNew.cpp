/*
 * Turns a tap on a HUD button into changes of shared state: the static gear and tilt flags, the
 * light flags in UserPrefs, the game state and the time scale. One class serves all the buttons,
 * so OnStart, ScaledTimerText and OnClick compare the object's name, and renaming an object in
 * content cuts it off from its action. The indicators and hazard lights exclude one another and
 * share one looping audio source, so their handlers stop the loop before they touch flags and
 * icons.
 */
#include "hud/HudMenuListenerNew.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/audio/Audio.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "hud/HudMenuLocalize.h"

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

namespace {

constexpr float kFastForward = 6;
constexpr int kCameraPresets = 8;  // views 1 to 8, then back to 1
// Fuel bought by the two dearer refuels; any other price buys the smallest.
constexpr int kMediumPrice = 50, kLargePrice = 75;
constexpr int kSmallFuel = 5, kMediumFuel = 10, kLargeFuel = 20;

// Gives an empty reference when there is no SoundManager, which lets StopLoop and PlayLoop do
// nothing without a check of their own.
SoundManager::Source LoopSource() {
    return SoundManager::Exists() ? SoundManager::Instance().audio : SoundManager::Source{};
}

void StopLoop() {
    if (auto* audio = LoopSource().Get()) audio->Stop();
}

// Replaces the clip on the one shared source, so two loops cannot sound together.
void PlayLoop(const SoundManager::Clip& clip) {
    if (auto* audio = LoopSource().Get()) {
        audio->clip = clip;
        audio->loop = true;
        audio->Play();
    }
}

void SetSprite(const engine::Ref<engine::Sprite>& sprite, const char* name) {
    if (auto* s = sprite.Get()) s->sprite = name;
}

void Mute(const char* objectName) {
    if (engine::Object* object = engine::Find(objectName))
        if (auto* source = object->Get<engine::AudioSource>()) source->mute = true;
}

}  // namespace

void HudMenuListenerNew::OnCreate() {
    OnMessage("ScaledTimerText", [this](const engine::MessageArg& arg) {
        if (auto* price = std::get_if<int>(&arg)) ScaledTimerText(*price);
    });
}

void HudMenuListenerNew::OnStart() {
    if (Name() == "Accel") {
        // The static flag starts from the stored preference. Later taps on this button change only
        // the flag.
        isAccel = UserPrefs::isTilt;
        ShowSteeringButtons(!isAccel);
    }
    if (Name() == "btnCamera") {
        UserPrefs::currentCameraControl = 1;
        // Episodes and levels count from 1, the table from 0.
        UserPrefs::totalParkingLot =
            Constants::totalParkingLot[UserPrefs::currentEpisode - 1][UserPrefs::currentLevel - 1];
    }
    // Outside the name checks and static: whichever button starts, the gear goes back to forward.
    reverse = false;
}

void HudMenuListenerNew::ScaledTimerText(int price) {
    if (Name() != "TimerText") return;
    // A price of 50 shows "+10LTR.", 75 shows "+20LTR.", and any other price "+5LTR.".
    int litres = price == kMediumPrice  ? kMediumFuel
                 : price == kLargePrice ? kLargeFuel
                                        : kSmallFuel;
    if (auto* label = GetObject().Get<engine::Label>())
        label->text = "+" + std::to_string(litres) + "LTR.";
}

// Null when the object has no children or its first child has no sprite, so callers must test the
// result.
engine::Sprite* HudMenuListenerNew::Icon() const {
    const auto& children = GetObject().Children();
    return children.empty() ? nullptr : children.front()->Get<engine::Sprite>();
}

void HudMenuListenerNew::ShowSteeringButtons(bool shown) {
    for (const auto& button : steeringBtns)
        if (engine::Object* b = button.Get()) b->SetActive(shown);
}

namespace {

SmoothFollow* MainChaseCamera() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetObject().Get<SmoothFollow>() : nullptr;
}

}  // namespace

// Respawn and fast-forward come before the state check and work in any game state. The other
// buttons act only during GAMEPLAY, and a name that matches none does nothing more than log.
void HudMenuListenerNew::OnClick() {
    const std::string& name = Name();
    if (name == "btnRespawn") {
        if (SmoothFollow* chase = MainChaseCamera()) chase->RespawnCar();
        if (engine::Object* hud = engine::FindWithTag("Hud"))
            if (auto* labels = hud->Get<HudMenuLocalize>())
                if (engine::Object* button = labels->respawnBtn.Get()) button->SetActive(false);
        return;
    }
    if (name == "btnSpeed") {
        FastForward();
        return;
    }
    GameManager& game = GameManager::Instance();
    if (game.currentGameState != GameState::GAMEPLAY) return;
    engine::log::Info("Btn {}", name);
    engine::Sprite* icon = Icon();
    if (name == "btnHome") {
        Pause();
    } else if (name == "btnCamera") {
        int view = UserPrefs::currentCameraControl;
        // View 7 goes to 8, while 8 or a value out of range goes to 1. The new view is stored
        // before SetCameraAngle is called.
        UserPrefs::currentCameraControl = view >= 0 && view < kCameraPresets ? view + 1 : 1;
        game.ChangeState(SoundState::BUTTONCLICKSOUND);
        if (SmoothFollow* chase = MainChaseCamera()) chase->SetCameraAngle();
    } else if (name == "TutorialOK") {
        CloseTutorial();
    } else if (name == "Accel") {
        isAccel = !isAccel;
        ShowSteeringButtons(!isAccel);
    } else if (name == "btnHeadLights") {
        UserPrefs::isHeadLightsOn = !UserPrefs::isHeadLightsOn;
        if (icon) icon->sprite = UserPrefs::isHeadLightsOn ? "Headlights-ON" : "Headlights-off";
    } else if (name == "btnLight") {
        HazardLights();
    } else if (name == "btnRightLight") {
        Indicator(true);
    } else if (name == "btnLeftLight") {
        Indicator(false);
    } else if (name == "GearButton") {
        // Writes the same flag as btnD and btnR, but shows it on one sprite that changes instead
        // of on a pair.
        reverse = !reverse;
        SetSprite(GearSprite, reverse ? "Gear-Drive-R" : "Gear-Drive-Drive");
    } else if (name == "btnD") {
        reverse = false;
        SetSprite(reverseUISprite, "R-up");
        SetSprite(forwardUISprite, "D-ON");
        engine::log::Info("Btn {}", name);
    } else if (name == "btnR") {
        reverse = true;
        engine::log::Info("Btn {} {}", name,
                          forwardUISprite ? forwardUISprite->Name() : std::string());
        SetSprite(forwardUISprite, "D-Off");
        SetSprite(reverseUISprite, "R-ON");
    } else if (name == "btnHorn") {
        if (UserPrefs::isSound && SoundManager::Exists())
            if (auto* audio = LoopSource().Get())
                audio->PlayOneShot(SoundManager::Instance().hornSound);
    }
}

// Changes the state, stops scaled time and silences the scene's sounds. Objects that are not found
// are skipped.
void HudMenuListenerNew::Pause() {
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::PAUSED);
    engine::Time::SetTimeScale(0);
    Mute("gamePlayEffects");
    Mute("SoundManager");
    if (SoundManager::Exists())
        if (engine::Object* listener = SoundManager::Instance().listner.Get())
            listener->SetActive(false);
    // The taxi's own sounds follow the sound setting.
    engine::Object* player = GameManager::Instance().CurrentPlayer();
    Wheels4Control* taxi = player ? player->Get<Wheels4Control>() : nullptr;
    // A player without Wheels4Control keeps its own sounds as they are.
    if (!taxi) return;
    engine::Object* audio = taxi->AudioObj.Get();
    auto* vehicleAudio = player->Get<engine::VehicleAudio>();
    if (audio) audio->SetActive(UserPrefs::isSound);
    if (vehicleAudio) vehicleAudio->SetEnabled(UserPrefs::isSound);
    if (UserPrefs::isSound && audio)
        if (engine::Object* skid = audio->Child("Skid"))
            if (auto* source = skid->Get<engine::AudioSource>()) source->mute = false;
}

// Toggles on the current time scale and keeps no flag of its own: exactly 1 becomes 6, and any
// other value goes back to 1. The pulse on the button rests while time runs fast.
void HudMenuListenerNew::FastForward() {
    engine::KeyValueStore::SetInt("BKFastForwardPressed", 1);
    engine::Sprite* icon = Icon();
    auto* pulse = GetObject().Get<MoveHurdle>();
    if (engine::Time::TimeScale() == 1) {
        engine::Time::SetTimeScale(kFastForward);
        if (icon) icon->sprite = "forward-up";
        if (pulse) {
            pulse->stopAnim();
            pulse->SetEnabled(false);
        }
    } else {
        engine::Time::SetTimeScale(1);
        if (icon) icon->sprite = "forward-press";
        if (pulse) pulse->SetEnabled(true);
    }
}

// The camera gets its message before the game state changes, and the tutorial object is destroyed
// last. A missing camera or tutorial does not hold up the state change.
void HudMenuListenerNew::CloseTutorial() {
    engine::log::Info("CLIVK))))))))))))))))))))))))");
    engine::World& world = engine::World::Get();
    world.UnloadUnusedAssets();
    if (engine::Object* camera = engine::FindWithTag("MainCamera"))
        world.SendMessage(*camera, "SetRealCamera");
    GameManager::Instance().ChangeState(GameState::GAMEPLAY);
    if (engine::Object* tutorial = engine::FindWithTag("Tutorial01")) world.Destroy(*tutorial);
}

void HudMenuListenerNew::HazardLights() {
    // Stopped in both directions: switching off leaves silence, and switching on clears away an
    // indicator's loop first.
    StopLoop();
    engine::Sprite* icon = Icon();
    if (UserPrefs::isHazardLightsOn) {
        UserPrefs::isHazardLightsOn = false;
        if (icon) icon->sprite = "hazard-light-Off";
        return;
    }
    if (SoundManager::Exists()) PlayLoop(SoundManager::Instance().reverseSound);
    UserPrefs::isHazardLightsOn = true;
    // The hazard lights take over from both indicators, so their flags and their sprites must be
    // reset together.
    UserPrefs::isRightLight = UserPrefs::isLeftLight = false;
    SetSprite(leftIndicator, "leftarrow-up");
    SetSprite(rightIndicator, "right-arrow-up");
    if (icon) icon->sprite = "hazard-light-ON";
}

// References and names chosen by side let one body serve both buttons. With the left indicator on,
// a tap on the right one stops the loop, starts it again, sets isRightLight, clears isLeftLight
// and puts the left arrow's sprite back to "leftarrow-up".
void HudMenuListenerNew::Indicator(bool right) {
    StopLoop();
    bool& own = right ? UserPrefs::isRightLight : UserPrefs::isLeftLight;
    bool& other = right ? UserPrefs::isLeftLight : UserPrefs::isRightLight;
    const char* ownOff = right ? "right-arrow-up" : "leftarrow-up";
    const char* ownOn = right ? "right-arrow-highlighted" : "leftarrow-highlighted";
    engine::Sprite* icon = Icon();
    // Switching off touches only this side, because the other indicator and the hazard lights were
    // cleared when it came on.
    if (own) {
        own = false;
        if (icon) icon->sprite = ownOff;
        return;
    }
    if (SoundManager::Exists()) PlayLoop(SoundManager::Instance().indicatorSound);
    own = true;
    other = false;
    UserPrefs::isHazardLightsOn = false;
    // The button's own icon is reached through Icon(), those of the other two only through the
    // references that content sets.
    SetSprite(right ? leftIndicator : rightIndicator, right ? "leftarrow-up" : "right-arrow-up");
    SetSprite(hazardIndicator, "hazard-light-Off");
    if (icon) icon->sprite = ownOn;
}
