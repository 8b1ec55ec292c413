/*
 * Freezes the level while the pause menu exists and turns taps into settings or a way out.
 * PauseMenuStatus pauses audio and time on creation, restores both on destruction, and draws the
 * buttons from UserPrefs. PauseMenuListner changes UserPrefs first and then has the status on the
 * same object redraw, so the settings remain the one source for what is shown. The ways out go
 * through Leave, which saves and restarts time before the game state changes.
 */
#include "hud/older/OldPauseMenu.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/older/Steer.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/audio/Audio.h"
#include "engine/math/Math.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

// Passes the click sound and the new game state in a single ChangeState call.
void Click(GameState state) {
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, state);
}

/// A mode button's look: its first child sprite, and whether it can be tapped.
void Mode(engine::Ref<engine::Button>& button, const char* sprite, bool tappable) {
    engine::Button* b = button.Get();
    if (!b) return;
    b->interactable = tappable;
    // Stops at the first direct child that has a sprite; later children keep their look.
    for (engine::Object* child : b->GetObject().Children())
        if (auto* s = child->Get<engine::Sprite>()) {
            s->sprite = sprite;
            break;
        }
}

// The unit in use is highlighted and can't be tapped, the other is grey and can.
void Unit(engine::Ref<engine::Button>& button, bool chosen) {
    engine::Button* b = button.Get();
    if (!b) return;
    b->interactable = !chosen;
    if (auto* label = b->GetObject().GetInChildren<engine::Label>())
        label->color = chosen ? PauseMenuStatus::kChosen : PauseMenuStatus::kOther;
}

// Tells whichever steering objects are in the scene, older or newer, to apply the control mode; it
// must run after accelerometerFactor has been set.
void ShowControls() {
    if (engine::Object* wheel = engine::FindWithTag("Steering"))
        if (auto* steer = wheel->Get<Steer>()) steer->SetControlsOnRuntime();
    if (engine::Object* o = engine::Find("Steer"))
        if (auto* steer = o->Get<SteerNew>()) steer->SetControlsOnRuntime();
}

void Leave() {
    UserPrefs::Save();
    // Time runs again from here, without waiting for the menu's OnDestroy.
    engine::Time::SetTimeScale(1);
    engine::World::Get().UnloadUnusedAssets();
}

}  // namespace

void PauseMenuStatus::OnCreate() {
    engine::AudioListener::SetPause(true);
    engine::Time::SetTimeScale(0);
    SetPauseMenuStatus();
}

// Audio pause and time scale are global, so they are undone here however the menu comes to be
// destroyed.
void PauseMenuStatus::OnDestroy() {
    engine::AudioListener::SetPause(false);
    engine::Time::SetTimeScale(1);
}

void PauseMenuStatus::SetSound() {
    GameManager::Instance().ChangeState(UserPrefs::isSound ? SoundState::UNMUTESOUND
                                                           : SoundState::MUTESOUND);
    UserPrefs::Save();
}

// Redraws the whole menu from UserPrefs. It runs on creation and again after each change of
// setting, so it has to give the right look from any earlier one.
void PauseMenuStatus::SetPauseMenuStatus() {
    // 2 is buttons, 1 is tilt and 0 is steering, the same numbers OnClick stores. The active
    // mode's button can't be tapped; any other value leaves the three buttons as they were.
    switch (UserPrefs::accelerometerFactor) {
        case 2:
            Mode(buttonsBtn, "touch-active", false);
            Mode(tiltBtn, "tilt-deactive", true);
            Mode(steerBtn, "steering-deactivr", true);
            break;
        case 1:
            Mode(buttonsBtn, "touch-deactive", true);
            Mode(tiltBtn, "tilt-active", false);
            Mode(steerBtn, "steering-deactivr", true);
            break;
        case 0:
            Mode(buttonsBtn, "touch-deactive", true);
            Mode(tiltBtn, "tilt-deactive", true);
            Mode(steerBtn, "steering-active", false);
            break;
        default: break;
    }
    SetSound();
    Mode(soundBtn, UserPrefs::isSound ? "sound-on" : "sound-off", true);
    Unit(kphBtn, UserPrefs::isKPH);
    Unit(mphBtn, !UserPrefs::isKPH);

    // The first vehicle still locked, or the first of all.
    size_t index = 0;
    const auto& unlocked = UserPrefs::vehicleUnlockArray;
    // With the first two vehicles unlocked and the third locked, index becomes 2. If none is
    // locked it stays 0.
    if (auto it = std::find(unlocked.begin(), unlocked.end(), false); it != unlocked.end())
        index = size_t(it - unlocked.begin());
    VehicleDatabase* db = VehicleDatabase::Instance();
    // Shows the coins still missing: a price of 5000 with 3200 coins in hand gives 1800, and with
    // 6000 in hand gives 0 instead of a negative number.
    if (auto* v = db ? db->GetVehicleFromIndex(int(index)) : nullptr)
        if (engine::Label* l = coinsRequiredLbl.Get())
            l->text = std::to_string(std::max(0, v->price - UserPrefs::totalCoins));
    // Indexes past the end of the list of names leave the sprite unchanged.
    auto sprite = [&](size_t i) {
        if (engine::Sprite* s = vehicleSprite.Get(); s && i < vehicleSpritesNames.size())
            s->sprite = vehicleSpritesNames[i];
    };
    // A nonzero index means there is a locked vehicle to tease. Zero is treated as nothing left to
    // unlock, so a picture is drawn at random and the price, the lock and their captions are
    // hidden.
    if (index != 0) {
        sprite(index);
        return;
    }
    sprite(size_t(engine::Random::Range(0, 2)));
    for (auto* o : {need.Get(), toUnlock.Get(), coinsSprite.Get(), lockSprite.Get()})
        if (o) o->SetActive(false);
    if (engine::Label* l = coinsRequiredLbl.Get()) l->GetObject().SetActive(false);
}

void PauseMenuListner::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    auto* status = GetObject().Get<PauseMenuStatus>();
    if (name == "btnButtons" || name == "btnTilt" || name == "btnSteer") {
        // The mode must be stored before the two calls below, since both work from the setting.
        UserPrefs::accelerometerFactor = name == "btnButtons" ? 2 : name == "btnTilt" ? 1 : 0;
        if (status) status->SetPauseMenuStatus();
        ShowControls();
    } else if (name == "btnSound") {
        // The setting is flipped first; the volume, the sound state and the button's picture all
        // follow from the new value.
        UserPrefs::isSound = !UserPrefs::isSound;
        engine::AudioListener::SetVolume(UserPrefs::isSound ? 1 : 0);
        GameManager::Instance().ChangeState(UserPrefs::isSound ? SoundState::UNMUTESOUND
                                                               : SoundState::MUTESOUND);
        UserPrefs::Save();
        if (status) status->SetPauseMenuStatus();
    } else if (name == "btnHome") {
        Leave();
        // Two changes in a row: SHOWAD is requested first, and LOADING last, before the scene
        // starts to load.
        GameManager::Instance().ChangeState(GameState::SHOWAD);
        Click(GameState::LOADING);
        engine::World::Get().LoadSceneAsync("UIDashboard");
    } else if (name == "btnRestart") {
        engine::AudioListener::SetVolume(0);
        Leave();
        // Destroying the menu also runs PauseMenuStatus::OnDestroy, which lifts the audio pause.
        if (engine::Object* o = engine::FindWithTag("levelPause")) engine::Destroy(*o);
        popup::DestroyHud();
        GameManager::Instance().ChangeState(GameState::SHOWAD);
        Click(GameState::LOADING);
        SkipOffer::Reload();
    } else if (name == "vehicleSprite") {
        Leave();
        Click(GameState::LOADING);
        SkipOffer::LoadMenus();
    } else if (name == "btnContinue") {
        Leave();
        engine::log::Error("{}", GameManager::StateName(GameManager::Instance().previousGameState));
        // Goes back to the state that was left for the pause. The value is copied into Click's
        // argument before ChangeState runs.
        Click(GameManager::Instance().previousGameState);
        if (engine::Object* o = engine::FindWithTag("levelPause")) engine::Destroy(*o);
        engine::log::Error("{}", GameManager::StateName(GameManager::Instance().currentGameState));
    } else if (name == "btnKPH" || name == "btnMPH") {
        UserPrefs::isKPH = name == "btnKPH";
        if (status) status->SetPauseMenuStatus();
    }
}
