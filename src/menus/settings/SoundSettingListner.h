#pragma once
/// A stand-alone sound switch button ("btnSound"), and `SettingsController`, a coin label.
///
/// Content sets: SettingsController::TotalCoinsLbl. State: SoundSettingListner::btnSound (its
/// own object).

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class SoundSettingListner : public engine::Behaviour {
public:
    engine::Ref<engine::Object> btnSound;

    void OnClick(engine::Object& clicked);
    void SetSound();
    void SetMusic();

private:
    void OnEnable() override;
};

class SettingsController : public engine::Behaviour {
public:
    engine::Ref<engine::Label> TotalCoinsLbl;

private:
    void OnStart() override;
};
