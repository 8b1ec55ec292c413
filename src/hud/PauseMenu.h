#pragma once
/// The pause popup ("PauseMenuNew"): the level stands still and silent while it is open, and
/// Resume, Restart and Exit leave it.
///
/// PauseMenuLocalize, on the root, stops time and the listener each time the popup opens, however
/// the pause came (the HUD's button or the back key), and lets them go when it closes.
/// Content sets: lblBtnExit, lblBtnRestart, lblBtnResume.
/// PauseMenuListenerNew, on the root, takes the taps of "btnResume", "btnRestart" and "btnExit".

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class PauseMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lblBtnExit, lblBtnRestart, lblBtnResume;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class PauseMenuListenerNew : public engine::Behaviour {
public:
    /// Seconds of scaled time after a restart before the loading state is entered, when the
    /// reloaded level is not running yet.
    static constexpr float kLoadingDelay = 2;

    void OnClick(engine::Object& clicked);

private:
    void RestoreSound();
    void Restart();
    engine::Routine EnterLoadingWhileReloading();
};
