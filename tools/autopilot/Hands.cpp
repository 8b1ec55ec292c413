#include "autopilot/Hands.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "core/UserPrefs.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace autopilot {
namespace {

using engine::Vec2;
using Action = engine::Input::Action;

constexpr int kFirstFinger = 500;  // clear of the fingers that scripts use
constexpr int kWheelMode = 0, kTiltMode = 1, kButtonMode = 2;

// The wheel: the finger rests this far from the centre, below it to begin with, and each
// frame of turning moves it this far round. A step must carry the finger more than the wheel's
// dead zone (7 pixels on either axis), which 70 pixels and 0.18 radians do at any angle.
constexpr float kWheelGrip = 70;
constexpr float kWheelStep = 0.18f;
constexpr float kWheelStart = -engine::kPi / 2;
// Each frame of turning moves the steering by about a hundredth; within half of that the
// wheel is where it should be.
constexpr float kWheelTolerance = 0.006f;
// The wheel turns only so far either way, and its turn drifts from the steering it gives (the
// steering drops to straight ahead at once when play stops, the wheel does not). Near its stop
// the finger lets go so that the wheel springs back, and takes it again near the middle.
constexpr float kWheelStopMargin = 0.1f;  // seconds of turn short of the stop
constexpr float kWheelRegrip = 0.3f;

// Tilt: the steering is the tilt divided by 1.5, and a tilt under 0.1 either way counts as
// level. A gentler steer is made by tilting just past that now and then, so that it averages
// out (the front wheels turn slowly enough to smooth it).
constexpr float kTiltPerSteering = 1.5f;
constexpr float kLevelTilt = 0.1f;
constexpr float kLeastTilt = 0.101f;

// The steering buttons move the steering by 0.015 or more a frame while held and drop it to
// straight ahead once both are up; a smaller target is straight ahead.
constexpr float kButtonStraight = 0.02f;

}  // namespace

Hands::Hands(app::Game& g) : game(g), nextFinger(kFirstFinger) {}

bool Hands::ControlCentre(app::Game& game, const std::string& name, Vec2& at) {
    for (const auto& control : game.Ui().Tappables())
        if (control.name == name) {
            at = Vec2(control.rect.x + control.rect.z / 2, control.rect.y + control.rect.w / 2);
            return true;
        }
    return false;
}

bool Hands::Hold(const std::string& name, bool held) {
    engine::Input& input = game.GetInput();
    auto it = fingers.find(name);
    if (!held) {
        if (it != fingers.end()) {
            const engine::Touch* touch = input.FindTouch(it->second);
            input.InjectTouch(it->second, Action::Up, touch ? touch->position : Vec2(0));
            fingers.erase(it);
        }
        return false;
    }
    if (it != fingers.end()) return true;
    Vec2 at;
    if (!ControlCentre(game, name, at)) return false;
    int finger = nextFinger++;
    input.InjectTouch(finger, Action::Down, at);
    fingers[name] = finger;
    return true;
}

bool Hands::TapControl(const std::string& name) {
    Vec2 at;
    if (!ControlCentre(game, name, at)) return false;
    Tap(at);
    return true;
}

void Hands::Tap(Vec2 at) {
    // A press and a release within one frame are seen over two, so the tap is never lost.
    engine::Input& input = game.GetInput();
    int finger = nextFinger++;
    input.InjectTouch(finger, Action::Down, at);
    input.InjectTouch(finger, Action::Up, at);
}

float Hands::Steering() {
    return SteerNew::stteringBtnPressedTime;
}

void Hands::Steer(float target) {
    target = std::clamp(target, -1.0f, 1.0f);
    const int mode = UserPrefs::accelerometerFactor;
    if (mode != kWheelMode) LiftWheelFinger();
    if (mode != kTiltMode && tilted) {
        game.GetInput().SetTilt(0);
        tilted = false;
    }
    if (mode != kButtonMode) {
        Hold("btlLeftsteer", false);
        Hold("btnRightSteer", false);
    }
    switch (mode) {
        case kWheelMode: SteerWithWheel(target); break;
        case kTiltMode: SteerWithTilt(target); break;
        default: SteerWithButtons(target); break;
    }
}

void Hands::SteerWithButtons(float target) {
    // Held, a button keeps turning; so the thumbs swap between the two round the target.
    bool left = false, right = false;
    if (std::abs(target) >= kButtonStraight) {
        left = Steering() > target;
        right = !left;
    }
    Hold("btlLeftsteer", left);
    Hold("btnRightSteer", right);
}

void Hands::SteerWithTilt(float target) {
    float tilt = target * kTiltPerSteering;
    if (std::abs(tilt) < kLevelTilt) {
        tiltOwed += tilt;
        tilt = std::abs(tiltOwed) >= kLeastTilt ? std::copysign(kLeastTilt, tiltOwed) : 0;
        tiltOwed -= tilt;
    } else {
        tiltOwed = 0;
    }
    game.GetInput().SetTilt(tilt);
    tilted = true;
}

void Hands::SteerWithWheel(float target) {
    // Where the wheel takes fingers: the middle it was laid out at, which stays put while the
    // drawn wheel turns.
    engine::Object* wheel = engine::World::Get().Find("Steer");
    SteerNew* control = wheel ? wheel->Get<SteerNew>() : nullptr;
    if (!control) return;
    const Vec2 centre = control->steeringScreenPoint;
    engine::Input& input = game.GetInput();
    auto grip = [&] {
        return centre + kWheelGrip * Vec2(std::cos(wheelAngle), std::sin(wheelAngle));
    };
    if (wheelFinger < 0) {
        if (std::abs(SteerNew::timer) > kWheelRegrip) return;
        wheelFinger = nextFinger++;
        wheelAngle = kWheelStart;
        input.InjectTouch(wheelFinger, Action::Down, grip());
        return;
    }
    // Round the wheel anticlockwise turns it left, clockwise right; a still finger holds it.
    const float now = Steering();
    const float stop = SteerNew::maxMovementTimer - kWheelStopMargin;
    float turn = 0;  // -1 left, +1 right
    if (now > target + kWheelTolerance)
        turn = -1;
    else if (now < target - kWheelTolerance)
        turn = 1;
    if (turn == 0) return;
    if (turn * SteerNew::timer > stop) {
        LiftWheelFinger();
        return;
    }
    wheelAngle -= turn * kWheelStep;
    wheelAngle = std::remainder(wheelAngle, 2 * engine::kPi);
    input.InjectTouch(wheelFinger, Action::Move, grip());
}

void Hands::LiftWheelFinger() {
    if (wheelFinger < 0) return;
    engine::Input& input = game.GetInput();
    const engine::Touch* touch = input.FindTouch(wheelFinger);
    input.InjectTouch(wheelFinger, Action::Up, touch ? touch->position : Vec2(0));
    wheelFinger = -1;
}

void Hands::Rest() {
    Hold("btlLeftsteer", false);
    Hold("btnRightSteer", false);
    LiftWheelFinger();
    if (tilted) game.GetInput().SetTilt(0);
}

void Hands::LetGo() {
    while (!fingers.empty()) Hold(fingers.begin()->first, false);
    LiftWheelFinger();
    if (tilted) game.GetInput().SetTilt(0);
    tilted = false;
}

}  // namespace autopilot
