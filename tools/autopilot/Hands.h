#pragma once
/// A player's hands on the phone: fingers on the HUD's controls, the tilt of the device and the
/// drag round the steering wheel, all through the engine's input. Steering goes through the
/// control mode in use: the wheel, tilt, or the two steering buttons.

#include <map>
#include <string>

#include "engine/math/Math.h"

namespace app {
class Game;
}

namespace autopilot {

class Hands {
public:
    explicit Hands(app::Game& game);

    /// Puts a finger on the control on the object `name`, or lifts it. A control that is not on
    /// screen or is covered cannot be held; false then.
    bool Hold(const std::string& name, bool held);
    bool Holding(const std::string& name) const { return fingers.count(name) > 0; }
    /// A quick press and release at the middle of that control; false when it is not there.
    bool TapControl(const std::string& name);
    /// A quick press and release at a point, in pixels from the bottom left.
    void Tap(engine::Vec2 at);

    /// Moves the steering towards `target` (-1 full left .. +1 full right) for this frame.
    void Steer(float target);
    /// The steering the controls give now, as the wheel or the front wheels show it.
    static float Steering();

    /// Lets go of the steering, so that the wheel springs back to the middle.
    void Rest();
    /// Every finger up and the device level again.
    void LetGo();

    /// The middle of the control on the object `name`, when it is on screen and uncovered.
    static bool ControlCentre(app::Game& game, const std::string& name, engine::Vec2& centre);

private:
    void SteerWithButtons(float target);
    void SteerWithTilt(float target);
    void SteerWithWheel(float target);
    void LiftWheelFinger();

    app::Game& game;
    std::map<std::string, int> fingers;  // control name -> finger holding it
    int nextFinger;
    int wheelFinger = -1;  // the finger on the wheel, or -1
    float wheelAngle = 0;  // where that finger is round the wheel's centre, radians
    bool tilted = false;
    float tiltOwed = 0;  // the gentle tilt asked for and not yet given
};

}  // namespace autopilot
