/*
 * Routes the input of several HUD controls into one shared vehicle. OnStart gives each instance
 * its role, and the callbacks then branch on it: OnPress handles pedals and buttons as they
 * change, OnFrame steers, OnPhysicsStep binds a vehicle when none is held and runs the brake
 * slider, and OnLateFrame reads keys and spends nitro. The vehicle, the steering value, the
 * wheel's turn and most held flags are static, so one control acts on what another has set. Until
 * SetVehicle has bound a vehicle, input moves nothing.
 */
#include "driving/vehicles/SteerNew.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/level/CoinsHandler.h"
#include "driving/vehicles/WheelDrag.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "hud/HudMenuListenerNew.h"
#include "hud/HudMenuLocalize.h"

using engine::Vec2;

namespace {

constexpr float kBindDelay = 2;               // seconds before every control binds once more
constexpr float kBaseSteerStep = 0.005f;      // steering step at handling level 1
constexpr float kHandlingSteerStep = 0.002f;  // added per handling level above 1
constexpr float kWheelStepExtra = 0.005f;     // the wheel moves the value this much more a step
constexpr float kButtonStepExtra = 0.01f;     // and the buttons this much more
constexpr float kDeadZone = 7;                // pixels a resting finger may wander
constexpr float kTiltThreshold = 0.2f;        // below this |2x| the device is held level
constexpr float kTiltDivisor = 1.5f;
constexpr float kSliderRiseSpeed = 1;  // m/s above which the hard-brake slider fills
constexpr float kSliderKeepSpeed = 3;  // m/s below which it drains even while braking
constexpr float kSliderRise = 0.01f;
constexpr float kSliderFall = 0.04f;
constexpr float kHardBrakeSlider = 0.9f;     // a slider above this is a hard brake
constexpr float kNitroPush = 1;              // m/s added along the vehicle's forward each frame
constexpr float kNitroFullBar = 82;          // the bar's full height
constexpr float kNitroTopSpeedShare = 1.3f;  // of the vehicle's own top speed
// The chase camera's distance limit: out while boosting, then back in to a cruise.
constexpr float kNitroFarthest = 20, kNitroDistanceRise = 0.05f;  // metres, a frame
constexpr float kNitroCruiseDistance = 12.8f, kNitroDistanceFall = 0.1f;
constexpr float kNitroStopDelay = 1;  // seconds the boost coasts on after release

// On levels 3 and 4 of episode 1, Nitro refills an empty bar instead of showing buyNitroPanel, and
// OnPress sets the time scale to 1.
bool NitroNeverRunsOut() {
    return UserPrefs::currentEpisode == 1 &&
           (UserPrefs::currentLevel == 3 || UserPrefs::currentLevel == 4);
}

}  // namespace

void SteerNew::OnStart() {
    static constexpr std::pair<std::string_view, Role> kRoles[] = {
        {"Steer", Role::Wheel},        {"btnAccel", Role::Accelerator},
        {"btnBrake", Role::Brake},     {"btnBack", Role::Back},
        {"btnNitro", Role::Nitro},     {"btlLeftsteer", Role::Left},
        {"btnRightSteer", Role::Right}};
    // An object whose name matches no entry keeps Role::Other, which the role switches ignore.
    for (auto [name, r] : kRoles)
        if (Name() == name) role = r;

    if (engine::Object* hud = engine::FindWithTag("Hud"))
        if (auto* labels = hud->Get<HudMenuLocalize>()) arrow = labels->arrow;
    if (role == Role::Brake && brakeSlider) brakeSlider->value = 0;

    // Level 1, or a vehicle without a record, keeps 0.005; level 4 gives 0.005 + 3 * 0.002 =
    // 0.011.
    steerSpeedTime = kBaseSteerStep;
    if (VehicleDatabase* db = VehicleDatabase::Instance())
        if (auto* v = db->GetVehicleFromIndex(UserPrefs::currentVehicle - 1))
            if (v->handlingCurrentUpgradeLevel >= 2)
                steerSpeedTime += float(v->handlingCurrentUpgradeLevel - 1) * kHandlingSteerStep;

    Invoke(kBindDelay, [this] { SetVehicle(); });
    // If no vehicle is bound yet this only logs; SetVehicle resets the inputs again when it binds
    // one.
    ResetInputs();
    isStreeringMoving = false;
    // timer is static and outlives this object, so a turn left over from before would make
    // ReturnStep rotate a wheel that already stands at centre.
    timer = 0;
    isSteerClick = -1;
    isAccelerationPressed = isBreakPressed = false;
    isGameStateChanged = false;

    if (role == Role::Wheel) setCameraControls();
    if (role == Role::Accelerator) {
        const int mode = UserPrefs::accelerometerFactor;
        ShowRenderer(engine::FindWithTag("Steering"), mode == 0);
        // ButtonSteering zeroes the steering whenever no arrow is held, and the wheel and tilt
        // write that same input, so the buttons must not be active in modes 0 and 1.
        if (mode == 0 || mode == 1)
            for (const char* button : {"btlLeftsteer", "btnRightSteer"})
                if (engine::Object* b = engine::Find(button)) b->SetActive(false);
    }
}

void SteerNew::ResetInputs() {
    engine::VehicleController* v = m_vehicle.Get();
    if (!v) {
        engine::log::Info("No VehicleController found!");
        return;
    }
    v->throttle = 0;
    v->steering = 0;
    v->brake = 1;
    v->handbrake = false;
    brakeHold = true;
}

void SteerNew::Throttle(float value) {
    // Dereferences without a check, so callers have to make sure that a vehicle is bound.
    engine::VehicleController& v = *m_vehicle;
    v.throttle = value;
    // A value of 0 keeps the held brake on, so letting go of the accelerator does not free a
    // waiting vehicle. While the player holds the brake pedal, throttle does not release it
    // either.
    if (value != 0 && brakeHold && !brakeDown) {
        v.brake = 0;
        brakeHold = false;
    }
}

void SteerNew::SetVehicle() {
    engine::Object* player = GameManager::Instance().CurrentPlayer();
    if (!player) {
        engine::log::Error("Can't find player!");
        return;
    }
    auto* controller = player->Get<engine::VehicleController>();
    // Every control binds on its own and once more after a delay; only a new vehicle starts
    // from rest, so that the later bindings leave the player's pedals alone.
    if (!controller || controller == m_vehicle.Get()) return;
    // Bind first: ResetInputs works on whatever m_vehicle holds, and in the other order it would
    // reset the previous vehicle.
    m_vehicle = controller;
    ResetInputs();
}

// Switches the sprite and not the object, because Wheel hides its own object this way and has to
// go on running to show it again.
void SteerNew::ShowRenderer(engine::Object* object, bool shown) {
    if (!object) return;
    if (auto* sprite = object->Get<engine::Sprite>()) sprite->SetEnabled(shown);
}

void SteerNew::SetControlsOnRuntime() {
    const int mode = UserPrefs::accelerometerFactor;
    // An unknown mode changes nothing, rather than hiding both the wheel and the buttons.
    if (mode < 0 || mode > 2) return;
    ShowRenderer(&GetObject(), mode == 0);
    for (auto& b : steerBtns)
        if (b) b->SetActive(mode == 2);
}

void SteerNew::DisableBoostButton() {
    if (auto* c = GetObject().Get<engine::Control>()) c->interactable = false;
}

void SteerNew::EnableBoostButton() {
    if (auto* c = GetObject().Get<engine::Control>()) c->interactable = true;
}

void SteerNew::setCameraControls() {
    auto* widget = GetObject().Get<engine::Widget>();
    if (!widget) return;
    // Layout has to run before the centre is read. The point is stored, and WheelTouches measures
    // fingers from it, so call this again if the wheel moves on screen.
    if (engine::UiSystem::Exists()) engine::UiSystem::Instance().LayOut();
    steeringScreenPoint = widget->PixelCenter();
}

void SteerNew::OnPhysicsStep() {
    // While a vehicle is away (a respawn) the controls wait quietly for the next one.
    if (!m_vehicle && GameManager::Instance().CurrentPlayer()) SetVehicle();
    if (role != Role::Brake || !brakeSlider || !m_vehicle) return;
    const engine::Transform& t = m_vehicle->GetTransform();
    // Speed counts only along the vehicle's forward and right axes, so a straight drop on level
    // wheels adds nothing. Without a body it stays 0 and the slider drains.
    Vec2 planar{0};
    if (auto* body = m_vehicle->GetObject().Get<engine::RigidBody>()) {
        const engine::Vec3 v = body->Velocity();
        planar = Vec2(glm::dot(v, t.Forward()), glm::dot(v, t.Right()));
    }
    SpeedMS = glm::length(planar);
    float value = brakeSlider->value;
    if (SpeedMS > kSliderRiseSpeed) value += kSliderRise;
    // Both rules can apply in one step. Braking at 10 m/s adds 0.01; braking at 2 m/s gives 0.01 -
    // 0.04 = -0.03, as does driving fast without the brake; at a standstill it is -0.04.
    if (!brakeDown || SpeedMS < kSliderKeepSpeed) value -= kSliderFall;
    brakeSlider->value = engine::Clamp01(value);
}

void SteerNew::OnFrame() {
    if (!m_vehicle || !engine::Input::Exists()) return;
    switch (role) {
        case Role::Wheel: Wheel(); break;
        case Role::Accelerator:
            if (UserPrefs::accelerometerFactor == 1) Tilt();
            break;
        case Role::Right: ButtonSteering(); break;
        case Role::Brake:
            // A brake held hard at speed fills the slider; a full one is a penalty.
            if (brakeSlider && brakeSlider->value > kHardBrakeSlider)
                if (auto* coins = CoinsHandler::Find())
                    coins->DeductCoins(UserPrefs::coinsToDeductOnHardBrake,
                                       "Hard Brake -50 Coins deduct");
            break;
        default: break;
    }
}

void SteerNew::OnLateFrame() {
    if (!m_vehicle || !engine::Input::Exists()) return;
    // Runs in each control, so one key press is handled several times. That works because Keys
    // only assigns fixed values; keep toggles and increments out of it.
    Keys();
    if (role == Role::Nitro && isBoostPressed) Nitro();
    // After a boost the camera's distance limit comes back in to a nitro cruise of its own.
    if (moveBackCamera) {
        // From the 20 m limit the way back to 12.8 m takes about 72 frames. A distance already at
        // or below 12.8 is left alone and just clears the flag.
        if (CameraControlPPnew::distance > kNitroCruiseDistance)
            CameraControlPPnew::distance -= kNitroDistanceFall;
        else
            moveBackCamera = false;
    }
}

void SteerNew::OnPress(bool pressed) {
    if (!m_vehicle) {
        engine::log::Error("Vehicle is null!");
        return;
    }
    engine::VehicleController& v = *m_vehicle;
    switch (role) {
        case Role::Accelerator:
            v.handbrake = false;
            accelDown = pressed;
            if (pressed && arrow) arrow->SetActive(false);
            Throttle(pressed ? (HudMenuListenerNew::reverse ? -1.0f : 1.0f) : 0.0f);
            isAccelerationPressed = UserPrefs::isAccelaratorPressed = pressed;
            break;
        case Role::Brake:
            brakeDown = pressed;
            isBreakPressed = pressed;
            v.brake = pressed ? 1.0f : 0.0f;
            brakeHold = false;
            if (!pressed && isAccelerationPressed) v.throttle = 1;
            break;
        case Role::Back:
            backDown = pressed;
            isAccelerationPressed = UserPrefs::isAccelaratorPressed = pressed;
            break;
        case Role::Nitro:
            if (NitroNeverRunsOut()) engine::Time::SetTimeScale(1);
            isBoostPressed = pressed;
            SetMotionBlur(pressed);
            if (!pressed) {
                StartRoutine(StopNitro());
                moveBackCamera = true;
            }
            break;
        case Role::Left: isLeft = isLeftArrowPressed = pressed; break;
        case Role::Right: isRight = isRightArrowPressed = pressed; break;
        default: break;
    }
}

void SteerNew::Keys() {
    const engine::Input& in = engine::Input::Instance();
    if (in.KeyDown("Up")) Throttle(1);
    if (in.KeyDown("Up") || in.KeyDown("Down"))
        isAccelerationPressed = UserPrefs::isAccelaratorPressed = true;
    if (in.KeyUp("Up") || in.KeyUp("Down")) {
        m_vehicle->throttle = 0;
        isAccelerationPressed = UserPrefs::isAccelaratorPressed = false;
    }
    if (in.KeyDown("Left")) isLeftArrowPressed = true;
    if (in.KeyUp("Left")) isLeftArrowPressed = false;
    if (in.KeyDown("Right")) isRightArrowPressed = true;
    if (in.KeyUp("Right")) isRightArrowPressed = false;
    if (in.KeyDown("Space")) m_vehicle->handbrake = isBreakPressed = true;
    if (in.KeyUp("Space")) m_vehicle->handbrake = isBreakPressed = false;
}

void SteerNew::Tilt() {
    const float x = engine::Input::Instance().Acceleration().x;
    // The threshold applies to twice the reading: x = 0.09 gives 0.18 and no steering, while x =
    // 0.3 passes and steers 0.2.
    m_vehicle->steering = std::abs(2 * x) >= kTiltThreshold ? x / kTiltDivisor : 0;
}

void SteerNew::ButtonSteering() {
    // At handling level 1 the step is 0.015, so full lock takes 67 frames and ends at 1.005, since
    // the limit is tested before the step. This one control serves both arrows, so the shared
    // value moves once a frame; left wins if both are held.
    const float step = steerSpeedTime + kButtonStepExtra;
    float& value = stteringBtnPressedTime;
    if (isLeftArrowPressed) {
        if (value > -1) m_vehicle->steering = value -= step;
    } else if (isRightArrowPressed) {
        if (value < 1) m_vehicle->steering = value += step;
    } else {
        value = 0;
        m_vehicle->steering = 0;
    }
}

void SteerNew::Wheel() {
    const bool playing =
        GameManager::Instance().currentGameState == GameManager::GameState::GAMEPLAY;
    const bool wheelMode = UserPrefs::accelerometerFactor == 0;
    if (playing) {
        if (isGameStateChanged) {
            isGameStateChanged = false;
            if (wheelMode) ShowRenderer(&GetObject(), true);
        }
        if (wheelMode) {
            if (engine::Object* player = GameManager::Instance().CurrentPlayer())
                if (auto* c = player->Get<engine::VehicleController>()) m_vehicle = c;
            WheelTouches();
            ReturnStep();
        }
    } else if (!isGameStateChanged) {
        isGameStateChanged = true;
        if (wheelMode) ShowRenderer(&GetObject(), false);
        // Runs once each time play stops. ReturnStep zeroes the steering at once but moves the
        // drawn wheel by one step only; the rest waits until play resumes in wheel mode.
        isRotatingBack = true;
        ReturnStep();
    }
}

void SteerNew::WheelTouches() {
    const Vec2 c = steeringScreenPoint;
    const float half = float(steeringColliderConstant);
    auto inside = [&](Vec2 p) { return std::abs(p.x - c.x) < half && std::abs(p.y - c.y) < half; };
    ReadWheelFingers(
        engine::Input::Instance().Touches(), c, kDeadZone, inside,
        {isSteerClick, isRotatingBack, click, isStreeringMoving, preXY, postXY, ignoreMovement},
        [this](float direction) {
            // Only the limit on the side being turned to is tested, so a wheel at +1.8 can still
            // turn left. 1.8 s at 300 degrees a second is 540 degrees each way.
            if (direction < 0 ? timer > -maxMovementTimer : timer < maxMovementTimer)
                TurnWheel(direction);
        });
}

void SteerNew::TurnWheel(float direction) {
    const float dt = engine::Time::DeltaTime();
    timer += direction * dt;
    // The wheel faces the player, so a turn to the left is anticlockwise about its z.
    GetTransform().Rotate({0, 0, -direction * dt * FACTOR});
    float& value = stteringBtnPressedTime;
    // Multiplying by the direction tests only the lock being approached: at value 1 a right turn
    // stops, while a left turn gives -1 and goes on. The value grows by a fixed step per call,
    // unlike the drawn angle, which follows time.
    if (direction * value < 1) {
        value += direction * (steerSpeedTime + kWheelStepExtra);
        m_vehicle->steering = value;
    }
}

void SteerNew::ReturnStep() {
    if (!isRotatingBack) return;
    stteringBtnPressedTime = 0;
    if (m_vehicle) m_vehicle->steering = 0;
    const float dt = engine::Time::DeltaTime();
    const float direction = timer < 0 ? 1.0f : -1.0f;  // towards centre
    // With timer 0.09 and dt 0.02, this step takes off 0.02 * 2.5 = 0.05 and draws 15 degrees
    // back. The remaining 0.04 is under maxtimeVal, so the snap below draws the last 12, making
    // the 27 degrees that 0.09 s had turned.
    if (std::abs(timer) > maxtimeVal) {
        timer += direction * dt * fact;
        GetTransform().Rotate({0, 0, -direction * dt * fact * FACTOR});
    }
    if (timer != 0 && std::abs(timer) < maxtimeVal) {
        GetTransform().Rotate({0, 0, -direction * std::abs(timer) * FACTOR});
        timer = 0;
    }
    if (timer == 0 || std::abs(timer) == maxtimeVal) {
        timer = 0;
        isRotatingBack = false;
    }
}

void SteerNew::Nitro() {
    if (!boostSprite) return;
    engine::Vec2& bar = boostSprite->size;
    if (bar.y > 0) {
        if (CameraControlPPnew::distance < kNitroFarthest)
            CameraControlPPnew::distance += kNitroDistanceRise;
        // The push stops at a top speed of its own: a push every frame for the whole bar would
        // otherwise take the vehicle past five hundred kilometres an hour and off the mountain.
        engine::Vec3 forward = m_vehicle->GetTransform().Forward();
        // A topSpeed of 40 allows pushes below 52. The test comes before the push, so a vehicle at
        // 51.5 still ends at 52.5. Only speed along forward counts.
        float topSpeed = m_vehicle->tuning.topSpeed * kNitroTopSpeedShare;
        if (auto* body = m_vehicle->GetObject().Get<engine::RigidBody>();
            body && glm::dot(body->Velocity(), forward) < topSpeed)
            body->SetVelocity(body->Velocity() + forward * kNitroPush);
        engine::log::Info("Nitro :{}", UserPrefs::nitroFactor);
        // bar refers to the sprite's own size, so the picture is also the fuel count; the last
        // drain may take it below 0, which the test above treats as empty.
        bar.y -= UserPrefs::nitroFactor;
    } else if (NitroNeverRunsOut()) {
        bar.y = kNitroFullBar;
    } else {
        SetMotionBlur(false);
        if (buyNitroPanel) buyNitroPanel->SetActive(true);
    }
}

void SteerNew::SetMotionBlur(bool on) {
    if (engine::Camera* camera = engine::Camera::Main()) camera->motionBlur = on;
}

engine::Routine SteerNew::StopNitro() {
    co_await engine::Seconds{kNitroStopDelay};
    // The accelerator is read after the wait, so a press during that second keeps the throttle.
    // The vehicle is checked again because it may have gone in the meantime.
    if (!UserPrefs::isAccelaratorPressed && m_vehicle) m_vehicle->throttle = 0;
}
