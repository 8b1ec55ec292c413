#include "traffic/RotateTargetObject.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace {

// Time left over when a step is reached still counts it as reached.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void RotateTargetObject::OnStart() {
    BeginStep();
}

void RotateTargetObject::BeginStep() {
    const int index = static_cast<int>(axis);
    spinning = index >= 0 && index <= 2;
    stepTurn = rotationFactor;
    stepElapsed = 0;
    stepTurned = 0;
}

void RotateTargetObject::OnFrame() {
    // Each wheel of every car takes a step a frame: kept here rather than as a tween per step,
    // whose making and ending cost more than the turn.
    if (!spinning) return;
    stepElapsed += engine::Time::UnscaledDeltaTime();
    const bool reached = stepElapsed + kTimeSlack >= time;
    const float turned =
        reached ? stepTurn : stepTurn * static_cast<float>(stepElapsed / double(time));
    engine::Vec3 about(0);
    about[static_cast<int>(axis)] = 1;
    // Turned by quaternions, bit by bit: Euler angles read back would fold a pitch past 90
    // degrees and send the spin back the way it came.
    engine::Transform& t = GetTransform();
    t.SetLocalRotation(t.LocalRotation() * engine::AngleAxis(turned - stepTurned, about));
    stepTurned = turned;
    // The next step takes the turn as it is now and begins with the next frame.
    if (reached) BeginStep();
}
