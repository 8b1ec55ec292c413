#pragma once
/// The older HUD's driving controls, which the self-driven bus, army truck and tank read instead
/// of a vehicle controller. `Steer` sits on the steering wheel and reads the wheel (in wheel
/// mode), the accelerator, the brake and the gear lever from the fingers on their places on the
/// screen, publishing the result in its static flags. `RightLeftControl` reads the two steering
/// zones into one direction. Both show a pressed control by swapping its sprite. A control's key
/// (W, S, R, A, D) is one more finger on it.
///
/// Set by content on Steer: the sprites acceleratorPress, acceleratorRelease, brakePress,
/// brakeRelease, gearReverse, gearDrive; the controls are found by their tags "Accelerator",
/// "Brake", "GearBase" and "Steering". On RightLeftControl: leftTurnScreenPointPress and
/// -Release, rightTurnScreenPointPress and -Release; the zones are tagged "LeftTurnSteering" and
/// "RightTurnSteering".

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"

namespace older_controls {

/// Where a control is on the screen, in pixels: its middle and half its size.
struct ScreenBox {
    engine::Vec2 centre{0};
    engine::Vec2 half{0};
    bool Contains(engine::Vec2 p) const;  // strictly inside
};
/// The box of the widget on that object, laid out now; empty for none.
ScreenBox BoxOf(engine::Object* object);
/// The fingers of a frame: the screen's touches, then one for each control whose key is held,
/// at the middle of that control, with the phases a finger would have.
class KeyFingers {
public:
    std::vector<engine::Touch> Of(const std::vector<engine::Object*>& controls);

private:
    std::vector<bool> held;
};

}  // namespace older_controls

class Steer : public engine::Behaviour {
public:
    static inline bool forward = false;  // the accelerator is held in drive
    static inline bool back = false;     // the accelerator is held in reverse
    static inline bool brake = false;
    static inline bool reverse = false;  // the gear is in reverse
    static inline float timer = 0;       // seconds of wheel turn, negative to the left
    static inline float maxMovementTimer = 1.8f;
    static inline bool isStreeringMoving = false;

    // Set by content: sprite names.
    std::string acceleratorPress, acceleratorRelease, brakePress, brakeRelease, gearReverse,
        gearDrive;

    // State.
    engine::Ref<engine::Object> acceleratorPosition, brakePosition, gearPosition;
    older_controls::ScreenBox acceleratorBox, brakeBox, gearBox, wheelBox;
    int factor = 300;  // degrees of wheel turn per second of timer
    int isAcceteratorPress = -1, isBrakePress = -1, isSteerClick = -1;
    bool isRotatingBack = false, click = false;
    engine::Vec2 preXY{0}, postXY{0}, ignoreMovement{0};
    bool isAccelerationPressed = false, isBreakPressed = false;

    /// Shows the controls of the control mode (the pause menu calls it after a change).
    void SetControlsOnRuntime();

private:
    void OnCreate() override;
    void OnFrame() override;

    void TakeScreenPoints();
    older_controls::KeyFingers keys;
    void EngineSound();
    void WheelPass(const std::vector<engine::Touch>& fingers);
    void Turn(float direction);
    void ReturnStep();
    void PedalPass(const std::vector<engine::Touch>& fingers);
    void SetSprite(engine::Object* object, const std::string& sprite);
    void ReleaseAccelerator();
    void ReleaseBrake();
};

class RightLeftControl : public engine::Behaviour {
public:
    static inline int move = 0;  // -1 left, 0 none, +1 right

    // Set by content: sprite names.
    std::string leftTurnScreenPointPress, leftTurnScreenPointRelease, rightTurnScreenPointPress,
        rightTurnScreenPointRelease;

    // State.
    engine::Ref<engine::Object> leftZone, rightZone;
    older_controls::ScreenBox leftBox, rightBox;
    int leftMove = -1, rightMove = -1;
    bool isLeftArrowPressed = false, isRightArrowPressed = false;

private:
    older_controls::KeyFingers keys;
    void OnCreate() override;
    void OnFrame() override;

    /// One zone's fingers; `sign` is the direction it steers.
    void Zone(const engine::Touch& touch, bool inside, int sign);
    void Show(bool leftPressed, bool rightPressed);
};
