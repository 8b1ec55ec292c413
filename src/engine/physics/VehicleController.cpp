/*
 * Writes motor torque, brake torque and steer angle to the wheels once per physics step. OnStart
 * gathers the wheels and applies the tuning; without a RigidBody the step does nothing. Each step
 * measures the forward speed first, because RunEngine reads it to choose between driving forward
 * and reversing, and then sets the wheels axle by axle. OnLateFrame reads the skids and wheel
 * poses back for sound and visuals.
 */
#include "engine/physics/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

/// Below this speed a throttle against the motion drives instead of braking.
constexpr float kDirectionChangeSpeed = 0.5f;
/// Share of the way the engine's rpm moves to the wheels' each step, so a shift eases the gauge.
constexpr float kRpmSmoothing = 0.25f;

}  // namespace

float VehicleController::MaxSkid() const {
    float most = 0;
    for (float s : skids) most = std::max(most, s);
    return most;
}

float VehicleController::EnginePitch() const {
    // With the default tuning, 3850 rpm lies halfway between 900 and 6800 and gives a pitch of
    // 1.45.
    return Lerp(tuning.minPitch, tuning.maxPitch,
                InverseLerp(tuning.idleRpm, tuning.maxRpm, engineRpm));
}

void VehicleController::OnStart() {
    body = GetObject().Get<RigidBody>();
    wheels.clear();
    for (const Axle& axle : axles)
        for (WheelCollider* w : {axle.left.Get(), axle.right.Get()})
            if (w) wheels.push_back(w);
    // Skids run parallel to `wheels`, so the two must keep the same size and order.
    skids.assign(wheels.size(), 0);
    engineRpm = tuning.idleRpm;
    ApplyTuning();
}

void VehicleController::ApplyTuning() {
    if (body) {
        body->mass = tuning.mass;
        body->centerOfMass = tuning.centerOfMass;
        body->drag = tuning.drag;
        body->angularDrag = tuning.angularDrag;
    }
    for (WheelCollider* w : wheels) {
        w->radius = tuning.wheelRadius;
        w->mass = tuning.wheelMass;
        w->suspensionDistance = tuning.suspensionDistance;
        w->spring = tuning.spring;
        w->damper = tuning.damper;
        w->targetPosition = tuning.targetPosition;
        w->forwardFriction = tuning.forwardFriction;
        w->sidewaysFriction = tuning.sidewaysFriction;
    }
}

// Picks the gear, eases the rpm and returns the torque for each driven wheel, negative in reverse.
// `speed` is the absolute speed, while the direction comes from the forwardSpeed member.
float VehicleController::RunEngine(float speed) {
    // The engine turns with the driven wheels through the gear; it never drops below idle.
    float wheelRpm = 0;
    int driven = 0;
    for (const Axle& axle : axles) {
        if (!axle.drives) continue;
        for (WheelCollider* w : {axle.left.Get(), axle.right.Get()}) {
            if (!w) continue;
            wheelRpm += std::abs(w->Rpm());
            ++driven;
        }
    }
    if (driven == 0) return 0;
    wheelRpm /= static_cast<float>(driven);
    // Reverse engages only once the forward motion has nearly stopped; until then a negative
    // throttle brakes. Any step that doesn't ask for reverse puts a reversing gearbox back in
    // first.
    const bool reverse = throttle < 0 && forwardSpeed < kDirectionChangeSpeed;
    if (reverse) {
        gear = -1;
    } else if (gear < 1) {
        gear = 1;
    }
    const float ratio =
        (gear < 0 ? tuning.reverseGear : tuning.gears[gear - 1]) * tuning.finalDrive;
    // In first gear the default ratio is 3.3 * 3.6 = 11.88, so wheels at 300 rpm ask for 3564 rpm.
    // From idle at 900, the first step then reaches 1566.
    const float target = std::clamp(wheelRpm * ratio, tuning.idleRpm, tuning.maxRpm);
    engineRpm = Lerp(engineRpm, target, kRpmSmoothing);

    // At most one shift per step, judged on the eased rpm. The thresholds must lie well apart or
    // the gearbox would hunt: shifting from first to second at 5800 rpm leads to about 3690, still
    // above the downshift at 2600. The torque below still uses the ratio from before the shift.
    if (gear > 0) {
        const int top = static_cast<int>(tuning.gears.size());
        if (engineRpm > tuning.upshiftRpm && gear < top)
            ++gear;
        else if (engineRpm < tuning.downshiftRpm && gear > 1)
            --gear;
    }
    const float pedal = reverse ? -throttle : std::max(0.0f, throttle);
    const float limit = reverse ? tuning.reverseSpeed : tuning.topSpeed;
    if (pedal <= 0 || speed >= limit || engineRpm >= tuning.maxRpm) return 0;
    // The axle torque is shared among the driven wheels: 320 at 3500 rpm in first, at full
    // throttle with two driven wheels, gives 320 * 11.88 * 0.85 / 2, about 1616 newton metres
    // each.
    const float torque = tuning.TorqueAt(engineRpm) * engineFactor * pedal * ratio *
                         tuning.drivetrainEfficiency / static_cast<float>(driven);
    return reverse ? -torque : torque;
}

void VehicleController::AntiRoll(RigidBody& rb, const Axle& axle) const {
    WheelCollider* l = axle.left.Get();
    WheelCollider* r = axle.right.Get();
    if (!l || !r || tuning.antiRoll <= 0) return;
    // The more compressed side is pushed up, the other pulled down, as a bar between them would.
    const float difference = l->Compression() - r->Compression();
    const Vec3 up = GetTransform().Up();
    const float force = difference * tuning.antiRoll;
    // With both wheels down the two forces cancel and leave only a roll torque. A wheel in the air
    // has no ground to push against, so its side gets nothing.
    if (l->IsGrounded()) rb.AddForceAtPosition(up * force, l->GetTransform().Position());
    if (r->IsGrounded()) rb.AddForceAtPosition(-up * force, r->GetTransform().Position());
}

void VehicleController::OnPhysicsStep() {
    if (!body) return;
    const float dt = kFrameSeconds;  // one physics step
    const Vec3 velocity = body->Velocity();
    forwardSpeed = glm::dot(velocity, GetTransform().Forward());
    const float speed = std::abs(forwardSpeed);

    // Steering narrows with speed: at 17.5 m/s, half the default reduction speed, the limit is
    // 21.5 degrees, midway between 35 and 8.
    const float reduction = InverseLerp(0, tuning.steerReductionSpeed, speed);
    const float maxAngle = Lerp(tuning.maxSteerAngle, tuning.highSpeedSteerAngle, reduction);
    const float wanted = std::clamp(steering, -1.0f, 1.0f) * maxAngle;
    steerAngle = MoveTowards(steerAngle, wanted, tuning.steerSpeed * dt);

    const float motor = RunEngine(speed);
    // A throttle against the motion brakes first.
    const bool against = (throttle < 0 && forwardSpeed > kDirectionChangeSpeed) ||
                         (throttle > 0 && forwardSpeed < -kDirectionChangeSpeed);
    // The stronger of the two pedals wins rather than their sum: rolling forward at 10 m/s with
    // throttle -0.6 and brake 0.2 brakes at 0.6.
    const float pedal = std::max(Clamp01(brake), against ? std::abs(throttle) : 0.0f);
    const float braking = pedal * tuning.brakeTorque * brakeFactor;
    const float coasting = throttle == 0 && pedal == 0 ? tuning.engineBrakeTorque : 0.0f;

    for (const Axle& axle : axles) {
        for (WheelCollider* w : {axle.left.Get(), axle.right.Get()}) {
            if (!w) continue;
            w->steerAngle = axle.steers ? steerAngle : 0;
            float drive = axle.drives && !against ? motor : 0;
            WheelHit hit;
            if (tuning.tractionControl && w->GetGroundHit(hit)) {
                const WheelFriction& f = w->forwardFriction;
                // The most torque the tyre can pass on at its peak grip: 3000 N of load with
                // friction 1 and radius 0.34 allows 1020 newton metres. A wheel off the ground has
                // no hit and is not limited.
                const float grip = hit.force * f.extremumValue * f.stiffness * w->radius;
                drive = std::clamp(drive, -grip, grip);
            }
            w->motorTorque = drive;
            float torque = braking + (axle.drives ? coasting : 0);
            // The handbrake sets a floor under the torque instead of adding to it.
            if (axle.handbrake && handbrake)
                torque = std::max(torque, tuning.handbrakeTorque * brakeFactor);
            w->brakeTorque = torque;
        }
        AntiRoll(*body, axle);
    }
    // Grows with the square of forward speed: 900 N at 30 m/s with the default downforce of 1.
    body->AddForce(-GetTransform().Up() * (tuning.downforce * speed * speed));
}

void VehicleController::OnLateFrame() {
    for (size_t i = 0; i < wheels.size(); ++i) skids[i] = wheels[i]->Skid();
    for (const Axle& axle : axles) {
        const std::pair<WheelCollider*, Object*> sides[] = {
            {axle.left.Get(), axle.leftVisual.Get()}, {axle.right.Get(), axle.rightVisual.Get()}};
        for (auto [wheel, visual] : sides) {
            if (!wheel || !visual) continue;
            Vec3 position;
            Quat rotation;
            wheel->GetWorldPose(position, rotation);
            visual->GetTransform().SetPositionAndRotation(position, rotation);
        }
    }
}

}  // namespace engine
