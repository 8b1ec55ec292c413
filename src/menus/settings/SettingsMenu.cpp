/*
 * Runs the newer settings screen: sound and music switches, contact links, the way to the store
 * and the way back. OnEnable finds the two sliders and draws them from UserPrefs; a click then
 * flips the preference, redraws the slider and updates the menu music. Leaving relies on
 * GameManager's previousGameState, so that value must keep naming the screen the settings were
 * opened from. The localiser fills the texts and the coin balance separately whenever it is
 * enabled.
 */
#include "menus/settings/SettingsMenu.h"

#include <string>

#include "core/GameManager.h"
#include "core/LinkSettings.h"
#include "core/UserPrefs.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "hud/SubMenusNew.h"
#include "menus/CoinText.h"
#include "menus/settings/SettingsSwitches.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

constexpr const char* kPopupTag = "LevelSettings";
// Placed in the mail link unescaped, so a title with spaces or an ampersand would first need
// percent-encoding.
constexpr const char* kGameTitle = "Velmontra";

// A label that is not set is skipped, so a layout may leave some out.
void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

void Return() {
    GameManager& game = GameManager::Instance();
    game.ChangeState(SoundState::BUTTONCLICKSOUND, game.previousGameState);
}

}  // namespace

// The sliders are searched for under this object only, and again at each showing, so the
// references belong to the screen now on display.
void SettingsMenuListenerNew::OnEnable() {
    btnSound = settings::FindTaggedUnder(GetObject(), "btnSoundSlider");
    btnMusic = settings::FindTaggedUnder(GetObject(), "btnMusicSlider");
    if (!UserPrefs::isSound) engine::log::Error("Setting off");
    settings::ShowSwitch(btnSound.Get(), UserPrefs::isSound, settings::kSliderSprites);
    settings::ShowSwitch(btnMusic.Get(), UserPrefs::isMusic, settings::kSliderSprites);
}

void SettingsMenuListenerNew::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnCoinsUpLeft") {
        engine::log::Info("btnCoinsUpLeft");
        // The shop returns to the screen the settings were opened from, not to the settings.
        GameManager& game = GameManager::Instance();
        // Read before the switch, because ChangeState replaces previousGameState. If the settings
        // were opened from MAINMENU, MAINMENU is what the store finds there.
        GameState before = game.previousGameState;
        game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::STORE);
        game.previousGameState = before;
        return;
    }
    engine::log::Info("{} Pressed", name);
    if (name == "backBtn") {
        SubMenusNew::ClosePopupTagged(kPopupTag);
        Return();
    } else if (name == "btnEmail") {
        ShowEmail();
    } else if (name == "btnFacebook") {
        ShowFacebook();
    } else if (name == "btnTwitter") {
        ShowTwitter();
    } else if (name == "btnMusicSlider") {
        SetMusic();
    } else if (name == "btnSoundSlider") {
        SetSound();
    }
}

void SettingsMenuListenerNew::SetSound() {
    settings::AnnounceSound(settings::FlipSound(btnSound.Get(), settings::kSliderSprites));
    settings::PlayOrStopMenuMusic();
}

// The preference is flipped first because the slider is drawn from it, and PlayOrStopMenuMusic is
// given no argument that would tell it the new state.
void SettingsMenuListenerNew::SetMusic() {
    UserPrefs::isMusic = !UserPrefs::isMusic;
    settings::ShowSwitch(btnMusic.Get(), UserPrefs::isMusic, settings::kSliderSprites);
    UserPrefs::Save();
    settings::PlayOrStopMenuMusic();
}

void SettingsMenuListenerNew::ShowEmail() {
    const std::string& address = LinkSettings::Get().supportMail;
    // With no support address configured, the button does nothing.
    if (address.empty()) return;
    engine::Links::Open("mailto:" + address + "?subject=" + kGameTitle + "&body=" + kGameTitle);
}

void SettingsMenuListenerNew::ShowFacebook() {
    // The tap itself sets the flag, and it is set before SubmitAchievement so that it already
    // holds during that call. The page is opened last.
    UserPrefs::isFbFan = true;
    GameManager::Instance().SubmitAchievement();
    engine::Links::Open(LinkSettings::Get().socialPage);
}

void SettingsMenuListenerNew::ShowTwitter() {
    UserPrefs::isTwitterAnnouncer = true;
    GameManager::Instance().SubmitAchievement();
    engine::Links::Open(LinkSettings::Get().microblogPage);
}

// Closes the popup tagged "SettingsMenuNew", while backBtn closes the one tagged "LevelSettings";
// both then go back to the previous state.
void SettingsMenuListenerNew::Close() {
    SubMenusNew::ClosePopupTagged("SettingsMenuNew");
    Return();
    engine::log::Info("current state is {}",
                      GameManager::StateName(GameManager::Instance().currentGameState));
}

void SettingsMenuLocalize::OnEnable() {
    updateCoions();
    SetText(getMoreCoinslbl, engine::Text("Settings"));
    SetText(settingslbl, engine::Text("SettingsSettingsMenuNew"));
    SetText(backBtnlbl, engine::Text("BackSettingsMenuNew"));
    SetText(lblMusic, engine::Text("MusicSettingsMenuNew"));
    SetText(lblSound, engine::Text("SoundSettingsMenuNew"));
}

// Separate from OnEnable so that the balance can be redrawn alone after it changes, without
// reloading the other texts.
void SettingsMenuLocalize::updateCoions() {
    SetText(coinslbl, menus::GroupedCoins(UserPrefs::totalCoins));
}
