#pragma once
/// The settings popup "LevelSettings" of the menu scene, shown in LEVELSETTINGS: the sound and
/// music sliders, the support mail, the studio's social pages and the shop, and back to where it
/// was opened from. `SettingsMenuLocalize` writes its texts and coin label each time it shows.
///
/// Content puts both on the popup's root and sends every click of its buttons to the listener.
/// State of the listener: btnSound, btnMusic (found by the tags "btnSoundSlider" and
/// "btnMusicSlider" each time the popup shows).

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class SettingsMenuListenerNew : public engine::Behaviour {
public:
    engine::Ref<engine::Object> btnSound, btnMusic;

    void OnClick(engine::Object& clicked);
    void SetSound();
    void SetMusic();
    void ShowEmail();
    void ShowFacebook();
    void ShowTwitter();
    /// Removes a settings screen tagged "SettingsMenuNew" and returns to the state before.
    void Close();

private:
    void OnEnable() override;
};

class SettingsMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> coinslbl, getMoreCoinslbl, settingslbl, backBtnlbl, lblMusic,
        lblSound;

    void updateCoions();

private:
    void OnEnable() override;
};
