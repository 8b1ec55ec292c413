#pragma once
/// The older HUD's gauges and buttons. `HudMenuListener` sits on the fuel needle "Thumb" (which
/// counts the level's fuel down and ends the level when it is gone), on the home and camera
/// buttons and on the refuel text "TimerText" (which flashes what a refuel bought).
/// `HudMenuListenerMeter` sits on the rev needle "rpmNeedle", the speed needle "mphNeedle", and on
/// the pedals and the gear lever, whose presses content forwards to OnPress. `HudListnerBUs`
/// marks the older HUD's root and does nothing of its own.
///
/// Set by content: nothing; the needles turn their own objects, the flash finds the panel tagged
/// "TimerTextPanel".

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"

class HudMenuListener : public engine::Behaviour {
public:
    static constexpr float kFuelUnits = 10;    // the fuel upgrade's needle counts ten units...
    static constexpr float kUnitDegrees = 18;  // ...of this many degrees each
    static constexpr float kFlashStep = 0.05f;
    static constexpr float kFlashEvery = 0.1f;  // seconds between flash steps

    float time = 0;  // fuel left: seconds of the level's time (units with the fuel upgrade)
    engine::Ref<engine::Sprite> timerSprite;  // the needle's own sprite, on "Thumb"
    engine::Ref<engine::Object> timerTextIndicationPanel;
    bool isTimerIndicator = false;  // the flash is fading out

    void OnClick();
    void AddTime(float seconds);
    void ScaledTimerText(int price);
    static bool isNewMenu();
    static bool isFuelUpgrade();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void showTimerTextIndicator();
};

class HudMenuListenerMeter : public engine::Behaviour {
public:
    static constexpr float kIdleAngle = 150;
    static constexpr float kRiseSpeed = 120, kFallSpeed = 180;  // degrees a second
    static constexpr float kTopSpeed = 100;  // of UserPrefs::rpmValue on the speed needle

    static inline bool reverse = false;

    float currentRPMAngle = 60, maxRPMAngle = 60, minRPMAngle = kIdleAngle;
    // The needle's own sprite, on "rpmNeedle" and "mphNeedle".
    engine::Ref<engine::Sprite> RPMsprite, MPHsprite;

    void OnPress(bool pressed);
    static bool isNewMenu();
    static bool isFuelUpgrade();

private:
    void OnStart() override;
    void OnFrame() override;
    /// Turns the needle's z towards `target` by at most `speed` degrees a second.
    void TurnTowards(float target, float speed);
};

class HudListnerBUs : public engine::Behaviour {};
