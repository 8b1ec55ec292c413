#pragma once
/// The driving controls: turns the player's touches, tilt and keys into the four inputs of the
/// player vehicle's VehicleController, and publishes which controls are held. One instance sits
/// on each driving control of the HUD and takes its role from its object's name ("Steer",
/// "btnAccel", "btnBrake", "btnBack", "btnNitro", "btlLeftsteer", "btnRightSteer"); the control
/// mode is UserPrefs::accelerometerFactor (0 wheel, 1 tilt, 2 buttons). Content forwards the
/// control's press and release to OnPress.
///
/// Content sets: steerBtns (on "Steer"), brakeSlider (on "btnBrake"), boostSprite and
/// buyNitroPanel (on "btnNitro").

#include <vector>

#include "engine/physics/VehicleController.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

class SteerNew : public engine::Behaviour {
public:
    /// Degrees the wheel is drawn turned per second of turning.
    static constexpr float FACTOR = 300;

    // Shared by every control.
    static inline engine::Ref<engine::VehicleController> m_vehicle;
    static inline bool accelDown = false;
    static inline bool brakeDown = false;
    static inline bool backDown = false;
    static inline bool isLeft = false, isRight = false;  // a steering button is held
    static inline bool isBoostPressed = false;
    static inline bool isLeftArrowPressed = false, isRightArrowPressed = false;
    static inline float stteringBtnPressedTime = 0;  // the steering value, -1 .. +1
    static inline float timer = 0;                   // seconds of wheel turn; negative is left
    static inline float maxMovementTimer = 1.8f;
    static inline bool isStreeringMoving = false;  // a finger holds the wheel

    // Set by content.
    std::vector<engine::Ref<engine::Object>> steerBtns;
    engine::Ref<engine::Slider> brakeSlider;
    engine::Ref<engine::Sprite> boostSprite;  // the nitro bar; its size's y is the fill
    engine::Ref<engine::Object> buyNitroPanel;

    // State.
    engine::Ref<engine::Object> arrow;  // the hint at the accelerator
    engine::Vec2 steeringScreenPoint{0};
    int steeringColliderConstant = 250;  // half the side of the square that takes the wheel
    float maxtimeVal = 0.05f;            // a returning wheel snaps to centre within this
    float fact = 2.5f;                   // how much faster the wheel returns than it turns
    float steerSpeedTime = 0.005f;
    bool isRotatingBack = false;
    bool click = false;
    engine::Vec2 preXY{0}, postXY{0}, ignoreMovement{0};
    int isSteerClick = -1;  // the finger holding the wheel
    bool isAccelerationPressed = false, isBreakPressed = false;
    bool isGameStateChanged = false;
    bool moveBackCamera = false;  // the camera's distance limit comes back in after a boost
    float SpeedMS = 0;

    /// The control was pressed or released.
    void OnPress(bool pressed);
    /// Binds the player's vehicle; a vehicle already bound keeps its inputs.
    void SetVehicle();
    /// Shows the controls of the current mode (the pause menu calls it on "Steer").
    void SetControlsOnRuntime();
    void DisableBoostButton();
    void EnableBoostButton();
    /// Where the wheel is on screen.
    void setCameraControls();

private:
    enum class Role { Wheel, Accelerator, Brake, Back, Nitro, Left, Right, Other };

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Inputs at rest, with the brake held until the first throttle.
    static void ResetInputs();
    static void SetMotionBlur(bool on);
    /// The first throttle lets go of the brake that a binding left.
    static void Throttle(float value);
    void Wheel();
    void WheelTouches();
    void TurnWheel(float direction);
    void ReturnStep();
    void Tilt();
    void ButtonSteering();
    void Keys();
    void Nitro();
    engine::Routine StopNitro();
    void ShowRenderer(engine::Object* object, bool shown);

    static inline bool brakeHold = false;  // the brake of 1 that the last binding left
    Role role = Role::Other;
};
