/*
 * Shows the control mode in use, stores a new one and moves on from the popup by the button
 * pressed. OnEnable finds the buttons afresh and marks the stored mode, and SetVeichleControls
 * updates both the sprites and UserPrefs::accelerometerFactor. In the settings popup a mode button
 * only changes the mode and btnOk confirms it; in the first-time popup a mode button also confirms
 * and goes on to the next menu. Confirming is recorded separately from the mode, in the key-value
 * store, which is what ChoiceRemembered reads.
 */
#include "menus/settings/ControlModePopups.h"

#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "hud/SubMenusNew.h"
#include "menus/settings/SettingsSwitches.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

constexpr const char* kPopupTag = "LevelSettings";

void LogState() {
    engine::log::Info("current state is {}",
                      GameManager::StateName(GameManager::Instance().currentGameState));
}

}  // namespace

// Stores the current settingsPopupVal instead of a plain yes, so changing that value makes earlier
// confirmations stop matching.
void ControlModeChoice::RememberChoice() {
    engine::KeyValueStore::SetInt(kFirstTimeKey, UserPrefs::settingsPopupVal);
    engine::KeyValueStore::Save();
}

// A key that was never written reads as 0. With settingsPopupVal at 1, a stored 1 counts as
// confirmed, while a missing key does not.
bool ControlModeChoice::ChoiceRemembered() {
    return engine::KeyValueStore::GetInt(kFirstTimeKey, 0) == UserPrefs::settingsPopupVal;
}

// Callers test for control >= 0, because 0 is a real mode, the wheel. The button numbers do not
// follow the mode values: btnControl1 is mode 2.
int ControlModeChoice::ControlOf(const engine::Object& button) {
    const std::string& name = button.Name();
    if (name == "btnControl1") return kButtons;
    if (name == "btnControl2") return kWheel;
    if (name == "btnControl3") return kTilt;
    return -1;
}

void ControlModeChoice::OnEnable() {
    engine::Object& root = GetObject();
    btnControl1 = settings::FindTaggedUnder(root, "btnControl1");
    btnControl2 = settings::FindTaggedUnder(root, "btnControl2");
    btnControl3 = settings::FindTaggedUnder(root, "btnControl3");
    btnMusic = settings::FindTaggedUnder(root, "btnMusicSlider");
    btnSound = settings::FindTaggedUnder(root, "btnSound");
    // Passing the stored mode back in marks its button; the mode stays the same, though the
    // preferences are saved again.
    SetVeichleControls(UserPrefs::accelerometerFactor);
    settings::ShowSwitch(btnSound.Get(), UserPrefs::isSound, settings::kSoundSprites);
}

// All three buttons are first drawn as not chosen, so at most one ends up marked. An unknown value
// leaves none marked and keeps the stored mode.
void ControlModeChoice::SetVeichleControls(int control) {
    settings::SetSpriteUnder(btnControl1.Get(), ButtonsSprite());
    settings::SetSpriteUnder(btnControl2.Get(), "steering");
    settings::SetSpriteUnder(btnControl3.Get(), "tilt");
    switch (control) {
        case kButtons:
            UserPrefs::accelerometerFactor = kButtons;
            settings::SetSpriteUnder(btnControl1.Get(), "touch-select");
            break;
        case kTilt:
            UserPrefs::accelerometerFactor = kTilt;
            settings::SetSpriteUnder(btnControl3.Get(), "tilt-select");
            break;
        case kWheel:
            UserPrefs::accelerometerFactor = kWheel;
            settings::SetSpriteUnder(btnControl2.Get(), "steering-select");
            break;
        default: break;
    }
    UserPrefs::Save();
}

void ControlModeChoice::SetMusic() {
    settings::FlipMusicAndAnnounce(btnMusic.Get());
}

// The new state returned by the flip drives the listener and the announcement, so the flip has to
// come first.
void LevelSettingsListener::SetSound() {
    bool on = settings::FlipSound(btnSound.Get(), settings::kSoundSprites);
    settings::ShowListener(on);
    settings::AnnounceSound(on);
    settings::PlayOrStopMenuMusic();
}

void LevelSettingsListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    engine::log::Info("{}", name);
    if (name == "btnSound") {
        // btnSound is tested before the control buttons, and ControlOf returns -1 for the
        // remaining names, which lets the chain go on to btnCancel and btnOk.
        SetSound();
    } else if (int control = ControlOf(clicked); control >= 0) {
        SetVeichleControls(control);
    } else if (name == "btnCancel") {
        Close();
    } else if (name == "btnOk") {
        // The player pressed Play to get here: the mode shown is the one chosen, and off we go.
        RememberChoice();
        MenuManager::Instance().SwitchNextMenu();
        SubMenusNew::ClosePopupTagged(kPopupTag);
    }
    settings::Click();
}

// Goes to the main menu regardless of where the settings were opened, unlike the first-time popup,
// which returns to openedIn.
void LevelSettingsListener::Close() {
    SubMenusNew::ClosePopupTagged(kPopupTag);
    SubMenusNew::ClosePopupTagged("StoreMenu");
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::MAINMENU);
    LogState();
}

void LevelSettingsListenerpopup::SetSound() {
    settings::AnnounceSound(settings::FlipSound(btnSound.Get(), settings::kSoundSprites));
}

void LevelSettingsListenerpopup::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    engine::log::Info("{}", name);
    if (name == "btnSound") {
        SetSound();
    } else if (int control = ControlOf(clicked); control >= 0) {
        // The mode is stored before the choice is remembered and the menu moves on, so the next
        // screen starts with the new control.
        SetVeichleControls(control);
        RememberChoice();
        MenuManager::Instance().SwitchNextMenu();
        SubMenusNew::ClosePopupTagged(kPopupTag);
    } else if (name == "btnCancel") {
        Close();
    } else if (name == "btnOk") {
        // The player pressed Play to get here: the mode shown is the one chosen, and off we go.
        RememberChoice();
        MenuManager::Instance().SwitchNextMenu();
        SubMenusNew::ClosePopupTagged(kPopupTag);
    }
    settings::Click();
}

// The base class finds and marks the buttons first. The state and the episode menu are then noted
// at every showing, since Close and OnFrame depend on them.
void LevelSettingsListenerpopup::OnEnable() {
    ControlModeChoice::OnEnable();
    openedIn = GameManager::Instance().currentGameState;
    openedOver = engine::FindWithTag("EpisodeMenu");
    // Without an episode menu at opening there is nothing to follow, and OnFrame must not take its
    // absence for a menu that has gone.
    watching = openedOver.Get() != nullptr;
}

// An empty reference and an object marked as destroyed both count as the menu being gone. Clearing
// the watch first makes the popup close only once, and the game state is left as it is.
void LevelSettingsListenerpopup::OnFrame() {
    if (!watching || (openedOver && !openedOver->IsDestroyed())) return;
    watching = false;
    SubMenusNew::ClosePopup(GetObject().Root());
}

void LevelSettingsListenerpopup::Close() {
    SubMenusNew::ClosePopupTagged(kPopupTag);
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, openedIn);
    LogState();
}
