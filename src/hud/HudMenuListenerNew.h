#pragma once
/// The tap handler of every button of the driving HUD: one instance per button, acting by the
/// name of its object (gear, lights, indicators, horn, camera, pause, fast-forward, respawn, tilt
/// steering, the tutorial's OK). It owns the gear flag that the pedals and the vehicle read, and
/// answers "ScaledTimerText" on the object named "TimerText".
///
/// Content sets: steeringBtns, and the sprites of the other buttons that a tap changes besides
/// its own (leftIndicator, rightIndicator, hazardIndicator, forwardUISprite, reverseUISprite,
/// GearSprite).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"

class HudMenuListenerNew : public engine::Behaviour {
public:
    static inline bool reverse = false;  // the reverse gear is selected
    static inline bool isAccel = false;  // tilt steering: the steering buttons are hidden

    std::vector<engine::Ref<engine::Object>> steeringBtns;
    engine::Ref<engine::Sprite> leftIndicator, rightIndicator, hazardIndicator;
    engine::Ref<engine::Sprite> forwardUISprite, reverseUISprite, GearSprite;

    /// A tap on this button's object.
    void OnClick();
    /// Shows on the object named "TimerText" the fuel that a price bought: "+10LTR.".
    void ScaledTimerText(int price);

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowSteeringButtons(bool shown);
    void Pause();
    void FastForward();
    void CloseTutorial();
    void HazardLights();
    /// One indicator on or off; the other and the hazard lights go off when it comes on.
    void Indicator(bool right);
    /// The sprite of the button's first child, where its icon is.
    engine::Sprite* Icon() const;
};
