/*
 * Runs one sound button and one coin label. Enabling binds btnSound to the component's own object
 * and paints the stored setting on it, which later clicks then repaint.
 */
#include "menus/settings/SoundSettingListner.h"

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "menus/CoinText.h"
#include "menus/settings/SettingsSwitches.h"

void SoundSettingListner::OnEnable() {
    btnSound = &GetObject();
    engine::log::Info("%%%%%%%%%{}", GetObject().Name());
    settings::ShowSwitch(btnSound.Get(), UserPrefs::isSound, settings::kSpeakerSprites);
    settings::ShowListener(UserPrefs::isSound);
}

void SoundSettingListner::OnClick(engine::Object& clicked) {
    engine::log::Info("%%%%%%%%%{}", clicked.Name());
    if (clicked.Name() == "btnSound") SetSound();
    // Comes after the switch, so the click follows the new setting rather than the old one.
    settings::Click();
}

void SoundSettingListner::SetSound() {
    // Flipped first, because the state change, the listener, the save and the music below all
    // depend on the new value.
    bool on = settings::FlipSound(btnSound.Get(), settings::kSpeakerSprites);
    using SoundState = GameManager::SoundState;
    GameManager::Instance().ChangeState(on ? SoundState::UNMUTESOUND : SoundState::MUTESOUND);
    settings::ShowListener(on);
    UserPrefs::Save();
    settings::PlayOrStopMenuMusic();
}

void SoundSettingListner::SetMusic() {
    settings::FlipMusicAndAnnounce(btnSound.Get());
}

// Written once at the start; a later change of totalCoins is not followed here.
void SettingsController::OnStart() {
    if (engine::Label* label = TotalCoinsLbl.Get())
        label->text = menus::GroupedCoins(UserPrefs::totalCoins);
}
