#pragma once
/// One wheel under a RigidBody: a ray-cast spring and damper with a tyre that grips up to a
/// limit. The wheel's object is the top of its suspension; the wheel hangs below it along the
/// body's down. It pushes the body from the physics step, before the body moves.
///
/// Content sets: radius, suspensionDistance, spring, damper, targetPosition, mass, the two
/// friction settings and mask. The driving code sets motorTorque, brakeTorque and steerAngle
/// before each step.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Collider;
class RigidBody;
struct PhysicsImpl;

/// How a tyre grips in one direction. The tyre holds up to `extremumValue` times its load
/// (times stiffness) and slides at `asymptoteValue` times it; the slips say where skidding
/// begins and where it is full.
struct WheelFriction {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.6f;
    float stiffness = 1.0f;

    /// 0 while gripping, rising to 1 at full skid.
    float Skid(float slip) const;
};

struct WheelHit {
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 forwardDir{0};
    Vec3 sidewaysDir{0};
    float force = 0;         // load on the tyre, newtons
    float forwardSlip = 0;   // > 0 spinning, < 0 locking
    float sidewaysSlip = 0;  // sideways over forward speed, > 0 sliding right
    Collider* collider = nullptr;
};

class WheelCollider : public Behaviour {
public:
    WheelCollider();
    ~WheelCollider() override;

    float radius = 0.35f;
    float suspensionDistance = 0.25f;  // metres of travel
    float spring = 35000;              // newtons per metre
    float damper = 4000;               // newtons per metre per second
    float targetPosition = 0.5f;       // rest point along the travel: 0 hanging, 1 compressed
    float mass = 20;                   // kilograms, for the spin in the air
    WheelFriction forwardFriction{};
    WheelFriction sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    uint32_t mask = kAllLayers;  // what the wheel can stand on

    // Inputs.
    float motorTorque = 0;  // newton metres, positive drives forward
    float brakeTorque = 0;  // newton metres
    float steerAngle = 0;   // degrees, positive turns right

    float Rpm() const { return rpm; }
    bool IsGrounded() const { return grounded; }
    bool GetGroundHit(WheelHit& out) const;
    /// Where the visual wheel goes: its centre and its steered, spinning rotation.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    /// 0 fully extended to 1 fully compressed.
    float Compression() const { return compression; }
    /// How hard the tyre skids, 0 to 1.
    float Skid() const { return skid; }
    RigidBody* AttachedRigidBody() const { return body; }

private:
    friend struct PhysicsImpl;
    void OnEnable() override;
    void OnDisable() override;
    void Step(PhysicsImpl& physics, float dt);
    void SpinFree(float dt);

    RigidBody* body = nullptr;  // bound by the physics
    bool registered = false;
    bool grounded = false;
    WheelHit hit;
    float compression = 0;
    float rpm = 0;
    float spin = 0;         // radians per second
    float spinAngle = 0;    // degrees
    float hitDistance = 0;  // from the top of the suspension to the ground
    float skid = 0;
};

}  // namespace engine
