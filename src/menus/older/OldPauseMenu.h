#pragma once
/// The older pause menu (root tagged "levelPause"): the level stands still and silent while it
/// is up; besides continue, restart and home it switches the control mode, the sound and the
/// speed unit, and shows the next vehicle to unlock with what it still costs.
///
/// Content sets on PauseMenuStatus: buttonsBtn, tiltBtn, steerBtn, soundBtn, kphBtn, mphBtn,
/// coinsRequiredLbl, vehicleSprite, need, toUnlock, coinsSprite, lockSprite, and may set
/// vehicleSpritesNames. PauseMenuListner sits on each of its buttons.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class PauseMenuStatus : public engine::Behaviour {
public:
    /// The colour of the chosen speed unit's label, and of the other one.
    static constexpr engine::Color kChosenUnit{255 / 255.0f, 158 / 255.0f, 0, 1};
    static constexpr engine::Color kOtherUnit{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};

    engine::Ref<engine::Object> buttonsBtn, tiltBtn, steerBtn, soundBtn, kphBtn, mphBtn;
    engine::Ref<engine::Label> coinsRequiredLbl, need, toUnlock;
    engine::Ref<engine::Sprite> vehicleSprite, coinsSprite, lockSprite;
    std::vector<std::string> vehicleSpritesNames{"03", "02", "01", "03", "05"};

    void SetPauseMenuStatus();
    void SetSound();

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowNextVehicle();
};

class PauseMenuListner : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void FlipSound(engine::Object& button);
};
