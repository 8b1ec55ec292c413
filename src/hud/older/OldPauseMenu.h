#pragma once
/// The older pause menu (its root tagged "levelPause"): it stops the level while it is up and
/// offers to go on, restart or go home, and switches the control mode, the sound and the speed
/// unit, with a teaser of the next vehicle to unlock. `PauseMenuStatus` on the root shows the
/// settings; `PauseMenuListner` on the root takes the buttons' taps by their names.
///
/// Set by content on PauseMenuStatus: the buttons buttonsBtn, tiltBtn, steerBtn, soundBtn,
/// kphBtn, mphBtn; coinsRequiredLbl; vehicleSprite; need, toUnlock, coinsSprite, lockSprite.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class PauseMenuStatus : public engine::Behaviour {
public:
    static constexpr engine::Color kChosen{1, 158 / 255.0f, 0, 1};
    static constexpr engine::Color kOther{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};

    engine::Ref<engine::Button> buttonsBtn, tiltBtn, steerBtn, soundBtn, kphBtn, mphBtn;
    engine::Ref<engine::Label> coinsRequiredLbl;
    engine::Ref<engine::Sprite> vehicleSprite;
    engine::Ref<engine::Object> need, toUnlock, coinsSprite, lockSprite;
    std::vector<std::string> vehicleSpritesNames{"03", "02", "01", "03", "05"};

    void SetPauseMenuStatus();
    /// Plays the mute or unmute sound for the setting, and saves.
    void SetSound();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

class PauseMenuListner : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};
