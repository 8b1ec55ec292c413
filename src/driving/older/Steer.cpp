/*
 * Turns the fingers on the screen into the static flags and numbers that the older vehicles steer
 * by. Each frame the boxes of the controls are measured afresh, held keys join the touches as
 * extra fingers, and the fingers are tested against those boxes, so touch and keyboard share one
 * path. What lasts between frames is the id of the finger on each control, -1 for none, and the
 * pressed flags that limit sprite changes to real changes. Fingers are handled in list order, so
 * when two of them hold opposing controls the later one decides.
 */
#include "driving/older/Steer.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/vehicles/WheelDrag.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr float kDeadZone = 7;           // pixels a resting finger may wander on the wheel
constexpr float kWheelReach = 1.4f;      // the wheel takes fingers this far out, in its half sizes
constexpr float kSnapTimer = 0.02f;      // a returning wheel snaps to the middle within this
constexpr float kEngineStep = 0.025f;    // the engine's and the music's volume change a frame
constexpr float kQuietMusic = 0.1f;      // the music while the accelerator is held
constexpr float kIdleEngine = 0.3f;      // the engine's volume falls no lower
constexpr float kMusicBackBelow = 0.5f;  // the music comes back once the engine is this quiet
// The steering zones reach further out than in, as the thumbs rest towards the screen's edges.
constexpr float kZoneOutward = 1.6f, kZoneInward = 1.0f, kZoneHeight = 1.1f;

engine::Object* Tagged(const char* tag) {
    return engine::FindWithTag(tag);
}

void ShowSprite(engine::Object* object, bool shown) {
    if (!object) return;
    if (auto* sprite = object->Get<engine::Sprite>()) sprite->SetEnabled(shown);
}

bool Playing() {
    return GameManager::Instance().currentGameState == GameManager::GameState::GAMEPLAY;
}

}  // namespace

namespace older_controls {

bool ScreenBox::Contains(Vec2 p) const {
    return half.x > 0 && std::abs(p.x - centre.x) < half.x && std::abs(p.y - centre.y) < half.y;
}

ScreenBox BoxOf(engine::Object* object) {
    auto* widget = object ? engine::Widget::Of(*object) : nullptr;
    if (!widget) return {};
    const engine::Vec4 r = widget->PixelRect();  // x, y, width, height
    // A rectangle at (100, 40) sized 60 by 20 gives the middle (130, 50) and the half size (30,
    // 10).
    return {Vec2(r.x + r.z / 2, r.y + r.w / 2), Vec2(r.z / 2, r.w / 2)};
}

// The held history is kept by position in the list, so a caller must pass its controls in the same
// order each frame.
std::vector<Touch> KeyFingers::Of(const std::vector<engine::Object*>& controls) {
    std::vector<Touch> fingers;
    if (engine::Input::Exists()) fingers = engine::Input::Instance().Touches();
    held.resize(controls.size(), false);
    for (size_t i = 0; i < controls.size(); ++i) {
        auto* control = controls[i] ? controls[i]->Get<engine::Control>() : nullptr;
        const bool now = control && control->Holds(engine::Control::kKeyFinger);
        // A key that has just come up still yields one last finger, so the readers see a release.
        // Held for three frames, it gives Began, Stationary, Stationary and then Ended.
        if (now || held[i]) {
            Touch t;
            // Counting down from kKeyFinger gives each control its own id, so letting go of one
            // key does not release another control.
            t.finger = engine::Control::kKeyFinger - int(i);
            t.phase = !held[i] ? TouchPhase::Began
                      : now    ? TouchPhase::Stationary
                               : TouchPhase::Ended;
            t.position = t.startPosition = BoxOf(controls[i]).centre;
            fingers.push_back(t);
        }
        held[i] = now;
    }
    return fingers;
}

}  // namespace older_controls

// The flags are static and outlive this object, so they are cleared here; otherwise a pedal held
// when the last level ended would still count as held.
void Steer::OnCreate() {
    isStreeringMoving = forward = brake = reverse = back = false;
    timer = 0;
    isAcceteratorPress = isBrakePress = isSteerClick = -1;
    factor = 300;
    isAccelerationPressed = UserPrefs::isAccelaratorPressed = isBreakPressed = false;
    // Must come before SetControlsOnRuntime, which reads it: mode 2 shows the two steering zones
    // and hides the wheel.
    UserPrefs::accelerometerFactor = 2;
    acceleratorPosition = Tagged("Accelerator");
    brakePosition = Tagged("Brake");
    gearPosition = Tagged("GearBase");
    SetControlsOnRuntime();
}

void Steer::SetControlsOnRuntime() {
    const int mode = UserPrefs::accelerometerFactor;
    ShowSprite(Tagged("LeftTurnSteering"), mode == 2);
    ShowSprite(Tagged("RightTurnSteering"), mode == 2);
    ShowSprite(Tagged("Steering"), mode == 0);
}

// The layout runs first so that the boxes match what is on the screen this frame, even after a
// resize.
void Steer::TakeScreenPoints() {
    if (engine::UiSystem::Exists()) engine::UiSystem::Instance().LayOut();
    acceleratorBox = older_controls::BoxOf(acceleratorPosition.Get());
    brakeBox = older_controls::BoxOf(brakePosition.Get());
    gearBox = older_controls::BoxOf(gearPosition.Get());
    wheelBox = older_controls::BoxOf(&GetObject());
    // The box was rebuilt just above, so the reach does not build up from frame to frame: a wheel
    // 100 pixels wide has a half size of 50 and takes fingers up to 70 from its middle.
    wheelBox.half *= kWheelReach;
}

void Steer::OnFrame() {
    TakeScreenPoints();
    EngineSound();
    const auto fingers =
        keys.Of({acceleratorPosition.Get(), brakePosition.Get(), gearPosition.Get()});
    // The wheel is read in mode 0 alone, while the pedals and the gear work in every mode.
    if (UserPrefs::accelerometerFactor == 0) WheelPass(fingers);
    PedalPass(fingers);
}

void Steer::EngineSound() {
    if (!SoundManager::Exists()) return;
    SoundManager& sound = SoundManager::Instance();
    engine::AudioSource* engineSource = sound.vehicleEngineSoundSource.Get();
    engine::AudioSource* music = nullptr;
    if (engine::Object* o = engine::Find("BackgroundMusic")) music = o->Get<engine::AudioSource>();
    if (!engineSource) return;
    // The fade goes by frames, not by seconds: from 0.3 to full volume takes about 28 frames.
    if (isAccelerationPressed && engineSource->volume < 1) {
        if (music) music->volume = kQuietMusic;
        engineSource->volume += kEngineStep;
    } else if (!isAccelerationPressed && engineSource->volume > kIdleEngine) {
        engineSource->volume -= kEngineStep;
        if (music && engineSource->volume < kMusicBackBelow) music->volume += kEngineStep;
    }
}

// Turn is handed over as the step to take, so a drag obeys the same limit as the way back to the
// middle.
void Steer::WheelPass(const std::vector<Touch>& fingers) {
    ReadWheelFingers(
        fingers, wheelBox.centre, kDeadZone, [this](Vec2 p) { return wheelBox.Contains(p); },
        {isSteerClick, isRotatingBack, click, isStreeringMoving, preXY, postXY, ignoreMovement},
        [this](float direction) { Turn(direction); });
    ReturnStep();
}

// The timer itself is the published steering: a step turns it and the wheel, up to the limit.
void Steer::Turn(float direction) {
    // Only a step further outwards is refused, so a wheel at its limit can still come back. At 1.8
    // seconds and 300 degrees a second the wheel has turned 540 degrees.
    if (direction < 0 ? timer <= -maxMovementTimer : timer >= maxMovementTimer) return;
    const float dt = engine::Time::DeltaTime();
    timer += direction * dt;
    // The wheel faces the player, so a turn to the left is anticlockwise about its z.
    GetTransform().Rotate({0, 0, -direction * dt * float(factor)});
}

// Takes one step towards the middle by turning against the sign of the timer. The snapping band is
// 0.04 seconds wide, more than a step at 60 frames a second, so the wheel does not hop across it.
void Steer::ReturnStep() {
    if (!isRotatingBack) return;
    if (timer < -kSnapTimer) {
        Turn(1);
    } else if (timer > kSnapTimer) {
        Turn(-1);
    } else if (timer != 0 && std::abs(timer) < kSnapTimer) {
        // Undoes exactly the turn that is left: with the timer at 0.01 the wheel stands at -3
        // degrees, and this adds 3.
        GetTransform().Rotate({0, 0, timer * float(factor)});
        timer = 0;
    }
    if (timer == 0 || std::abs(timer) == kSnapTimer) isRotatingBack = false;
}

void Steer::SetSprite(engine::Object* object, const std::string& sprite) {
    if (!object || sprite.empty()) return;
    if (auto* s = object->Get<engine::Sprite>()) s->sprite = sprite;
}

// Clears the brake flag too. A finger still on the brake sets it again with its next report, as
// the flags are written on each report and not just at the press.
void Steer::ReleaseAccelerator() {
    forward = brake = back = false;
    isAccelerationPressed = UserPrefs::isAccelaratorPressed = false;
    isAcceteratorPress = -1;
    SetSprite(acceleratorPosition.Get(), acceleratorRelease);
}

void Steer::ReleaseBrake() {
    forward = brake = back = false;
    isBreakPressed = false;
    isBrakePress = -1;
    SetSprite(brakePosition.Get(), brakeRelease);
}

void Steer::PedalPass(const std::vector<Touch>& fingers) {
    for (const Touch& touch : fingers) {
        const Vec2 p = touch.position;
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
        if (acceleratorBox.Contains(p)) {
            // Stored before the phase is looked at, since ReleaseAccelerator puts it back to -1.
            isAcceteratorPress = touch.finger;
            if (ended) {
                ReleaseAccelerator();
            } else {
                forward = !reverse;
                back = reverse;
                brake = false;
                // A finger that slides onto the pedal never reports Began here, so the pressed
                // flag being unset counts as a press as well.
                if (touch.phase == TouchPhase::Began || !isAccelerationPressed) {
                    SetSprite(acceleratorPosition.Get(), acceleratorPress);
                    isAccelerationPressed = UserPrefs::isAccelaratorPressed = true;
                }
            }
        } else if (touch.finger == isAcceteratorPress) {
            ReleaseAccelerator();  // the finger slid off
        }
        // Not an else of the accelerator's test: a finger sliding from one pedal to the other
        // releases the first and presses the second in one report. The release has to come first
        // because it clears the brake flag.
        if (brakeBox.Contains(p)) {
            if (ended) {
                ReleaseBrake();
            } else {
                forward = back = false;
                brake = true;
                if (touch.phase == TouchPhase::Began || !isBreakPressed) {
                    isBreakPressed = true;
                    SetSprite(brakePosition.Get(), brakePress);
                }
            }
            isBrakePress = ended ? -1 : touch.finger;
        } else if (touch.finger == isBrakePress) {
            ReleaseBrake();
        }
        // Only the first report shifts the gear, or a resting finger would flip it each frame. The
        // accelerator picks up the new gear at its next report.
        if (gearBox.Contains(p) && touch.phase == TouchPhase::Began) {
            reverse = !reverse;
            SetSprite(gearPosition.Get(), reverse ? gearReverse : gearDrive);
        }
    }
}

void RightLeftControl::OnCreate() {
    move = 0;
    leftMove = rightMove = -1;
    isLeftArrowPressed = isRightArrowPressed = false;
    leftZone = engine::FindWithTag("LeftTurnSteering");
    rightZone = engine::FindWithTag("RightTurnSteering");
}

void RightLeftControl::Show(bool leftPressed, bool rightPressed) {
    auto set = [](engine::Object* o, const std::string& sprite) {
        if (!o || sprite.empty()) return;
        if (auto* s = o->Get<engine::Sprite>()) s->sprite = sprite;
    };
    set(leftZone.Get(), leftPressed ? leftTurnScreenPointPress : leftTurnScreenPointRelease);
    set(rightZone.Get(), rightPressed ? rightTurnScreenPointPress : rightTurnScreenPointRelease);
}

// Works on the left or the right zone's own finger and flag through references chosen by the sign.
// A finger outside matters only if it is the one this zone was holding.
void RightLeftControl::Zone(const Touch& touch, bool inside, int sign) {
    int& finger = sign < 0 ? leftMove : rightMove;
    bool& pressed = sign < 0 ? isLeftArrowPressed : isRightArrowPressed;
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    if (!inside) {
        if (touch.finger == finger) {
            // The released zone is shown as up, while the other keeps its pressed look if it is
            // still held.
            Show(sign > 0 && isLeftArrowPressed, sign < 0 && isRightArrowPressed);
            move = 0;
            pressed = false;
            finger = -1;
        }
        return;
    }
    if (ended) {
        Show(sign > 0 && isLeftArrowPressed, sign < 0 && isRightArrowPressed);
        move = 0;
        pressed = false;
        finger = -1;
        return;
    }
    move = sign;
    if (touch.phase == TouchPhase::Began || !pressed) {
        pressed = true;
        Show(sign<0, sign> 0);
    }
    finger = touch.finger;
}

void RightLeftControl::OnFrame() {
    if (!Playing()) return;
    if (engine::UiSystem::Exists()) engine::UiSystem::Instance().LayOut();
    leftBox = older_controls::BoxOf(leftZone.Get());
    rightBox = older_controls::BoxOf(rightZone.Get());
    // The factor mirrors the right zone, so one test serves both. A left zone centred at 100 with
    // a half width of 50 takes x from 20 to 150: 80 pixels outwards and 50 inwards.
    auto inZone = [](const older_controls::ScreenBox& box, Vec2 p, float outward) {
        const float dx = (p.x - box.centre.x) * outward;  // positive: towards the inside
        const float inward = dx > 0 ? kZoneInward : kZoneOutward;
        return box.half.x > 0 && std::abs(dx) < box.half.x * inward &&
               std::abs(p.y - box.centre.y) < box.half.y * kZoneHeight;
    };
    for (const Touch& touch : keys.Of({leftZone.Get(), rightZone.Get()})) {
        Zone(touch, inZone(leftBox, touch.position, 1), -1);
        Zone(touch, inZone(rightBox, touch.position, -1), 1);
    }
}
