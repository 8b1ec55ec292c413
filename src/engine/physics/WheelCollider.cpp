#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

/// Below this forward speed slips are measured against it, so that a car at rest has no
/// runaway slip ratios.
constexpr float kMinSlipSpeed = 1.0f;
/// Share of the sideways sliding that the tyres take out per step while gripping; all of it
/// would make four tyres fight over the body's turn.
constexpr float kLateralResponse = 0.6f;
/// Rolling resistance as a share of the load.
constexpr float kRollingResistance = 0.015f;
/// A wheel in the air does not spin faster than this (radians per second).
constexpr float kMaxFreeSpin = 400.0f;

float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

}  // namespace

float WheelFriction::Skid(float slip) const {
    return InverseLerp(extremumSlip, asymptoteSlip, std::abs(slip));
}

WheelCollider::WheelCollider() = default;
WheelCollider::~WheelCollider() = default;

void WheelCollider::OnEnable() {
    if (Physics* physics = Physics::Current()) physics->Impl().Register(*this);
}

void WheelCollider::OnDisable() {
    if (Physics* physics = Physics::Current()) physics->Impl().Unregister(*this);
    grounded = false;
}

bool WheelCollider::GetGroundHit(WheelHit& out) const {
    if (!grounded) return false;
    out = hit;
    return true;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = GetTransform();
    const Quat frame = body ? body->GetTransform().Rotation() : t.Rotation();
    const float drop = grounded ? hitDistance - radius : suspensionDistance;
    position = t.Position() - frame * kUp * drop;
    // Euler z, x, y: the spin about the axle first, then the steering about up.
    rotation = frame * FromEuler(Vec3(spinAngle, steerAngle, 0));
}

void WheelCollider::SpinFree(float dt) {
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-3f);
    spin += motorTorque / inertia * dt;
    spin = MoveTowards(spin, 0, brakeTorque / inertia * dt);
    spin = std::clamp(spin, -kMaxFreeSpin, kMaxFreeSpin);
}

void WheelCollider::Step(PhysicsImpl& physics, float dt) {
    grounded = false;
    skid = 0;
    btRigidBody* rb = body ? BulletBody(*body) : nullptr;
    const Transform& t = GetTransform();
    const Quat frame = body ? body->GetTransform().Rotation() : t.Rotation();
    const Vec3 up = frame * kUp;
    const Vec3 top = t.Position();
    const float reach = suspensionDistance + radius;

    RaycastHit ground;
    if (!physics.Cast(top, -up, reach, ground, CastFilter{mask, false, body})) {
        compression = 0;
        SpinFree(dt);
        rpm = spin * 60.0f / (2 * kPi);
        spinAngle = WrapAngle(spinAngle + spin * dt * kRadToDeg);
        return;
    }
    grounded = true;
    hitDistance = ground.distance;
    const float travel = std::clamp(reach - ground.distance, 0.0f, suspensionDistance);
    compression = suspensionDistance > 0 ? travel / suspensionDistance : 1.0f;

    const float a = steerAngle * kDegToRad;
    const Vec3 steered = std::cos(a) * (frame * kForward) + std::sin(a) * (frame * kRight);
    const Vec3 n = ground.normal;
    Vec3 forward = steered - n * glm::dot(steered, n);
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : frame * kForward;
    const Vec3 side = glm::cross(n, forward);  // right in our left-handed space

    hit = WheelHit{};
    hit.point = ground.point;
    hit.normal = n;
    hit.forwardDir = forward;
    hit.sidewaysDir = side;
    hit.collider = ground.collider;

    if (!rb || body->isKinematic) {
        spin = 0;
        rpm = 0;
        return;
    }

    // Suspension: the body's weight shared by its wheels holds it at the target point; the
    // spring and damper act about there.
    const int wheels = std::max(1, body->state->wheels);
    const float share = body->state->mass / static_cast<float>(wheels);
    const Vec3 gravity = physics.gravity;
    const Vec3 v =
        FromBt(rb->getVelocityInLocalPoint(ToBt(ground.point) - rb->getCenterOfMassPosition()));
    const float closing = -glm::dot(v, up);
    const float rest = targetPosition * suspensionDistance;
    const float load =
        std::max(0.0f, share * glm::length(gravity) + spring * (travel - rest) + damper * closing);
    hit.force = load;

    const float vLong = glm::dot(v, forward);
    const float vLat = glm::dot(v, side);
    const float gLong = glm::dot(gravity, forward);
    const float gLat = glm::dot(gravity, side);

    // Along the tyre: drive, then the brake takes out what it can of the motion left, gravity
    // included, shared among the braking wheels, so a braked car holds on a slope.
    const float drive = motorTorque / radius;
    const float brakeShare =
        body->state->mass / static_cast<float>(std::max(1, body->state->brakingWheels));
    const float toStop = -(vLong / dt + gLong) * brakeShare - drive;
    float fx = drive + std::clamp(toStop, -brakeTorque / radius, brakeTorque / radius);
    fx -= Sign(vLong) * std::min(std::abs(vLong) * share / dt, load * kRollingResistance);
    const float gripX = load * forwardFriction.extremumValue * forwardFriction.stiffness;
    const float ratioX = gripX > 0 ? fx / gripX : 0.0f;
    const bool spinning = std::abs(ratioX) > 1;
    if (spinning) fx = Sign(fx) * load * forwardFriction.asymptoteValue * forwardFriction.stiffness;
    hit.forwardSlip = ratioX * forwardFriction.extremumSlip;

    // Across the tyre: take out the sideways sliding, up to the grip.
    const float gripY = load * sidewaysFriction.extremumValue * sidewaysFriction.stiffness;
    const float wanted = -(vLat / dt * kLateralResponse + gLat) * share;
    float fy = wanted;
    if (std::abs(wanted) > gripY)
        fy = Sign(wanted) * load * sidewaysFriction.asymptoteValue * sidewaysFriction.stiffness;
    hit.sidewaysSlip = vLat / std::max(std::abs(vLong), kMinSlipSpeed);
    // Both directions share one grip: what the length takes, the side loses.
    if (gripX > 0 && gripY > 0) {
        const float used = std::min(1.0f, std::abs(fx) / gripX);
        fy =
            std::clamp(fy, -gripY * std::sqrt(1 - used * used), gripY * std::sqrt(1 - used * used));
    }

    const Vec3 force = up * load + forward * fx + side * fy;
    rb->applyForce(ToBt(force), ToBt(ground.point) - rb->getCenterOfMassPosition());
    rb->activate();

    // The wheel rolls with the ground, plus what it spins; a brake that holds or locks it
    // keeps it still.
    const float brakeLimit = brakeTorque / radius;
    const bool held = brakeTorque > 0 && std::abs(toStop) <= brakeLimit;
    const bool locked = brakeTorque > 0 && spinning && std::abs(drive) < brakeLimit;
    spin = held || locked
               ? 0.0f
               : (vLong + hit.forwardSlip * std::max(std::abs(vLong), kMinSlipSpeed)) / radius;
    rpm = spin * 60.0f / (2 * kPi);
    spinAngle = WrapAngle(spinAngle + spin * dt * kRadToDeg);
    skid = std::max(forwardFriction.Skid(hit.forwardSlip), sidewaysFriction.Skid(hit.sidewaysSlip));
}

}  // namespace engine
