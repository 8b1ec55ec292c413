#pragma once
/// A simulated body. It moves its object after every physics step and owns the colliders on and
/// below that object; a kinematic body follows its object instead.
///
/// Content sets: mass, isKinematic, useGravity, drag, angularDrag, centerOfMass and the
/// constant forces. Changing mass, isKinematic, useGravity or centerOfMass rebuilds the body at
/// the next step. Velocities are of the centre of mass; angular ones are radians per second.

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class btCollisionObject;
class btRigidBody;

namespace engine {

class Collider;
class Object;
struct BodyState;
struct PhysicsImpl;

enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // metres per second squared, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

class RigidBody : public Behaviour {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1;  // kilograms
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;                 // slows the velocity by 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;      // the same for the spin
    Vec3 centerOfMass{0};           // in the object's space
    Vec3 constantForce{0};          // world space, newtons, every step
    Vec3 constantRelativeForce{0};  // the object's space, newtons, every step
    Vec3 constantTorque{0};         // world space, newton metres, every step

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 WorldCenterOfMass() const;
    /// Velocity of a point fixed to the body, in world space.
    Vec3 PointVelocity(Vec3 worldPoint) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position`, weaker with distance, nothing beyond `radius` (0 reaches
    /// everywhere). `upwardsModifier` lowers the centre of the blast, lifting what it throws.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

private:
    friend struct PhysicsImpl;
    friend class WheelCollider;
    friend Collider* ColliderAt(const btCollisionObject* object, int child);
    friend RigidBody* BodyAbove(Object& object);
    friend btRigidBody* BulletBody(const RigidBody& b);
    void OnEnable() override;
    void OnDisable() override;
    /// The Bullet body, built if the physics has news; null without a physics.
    btRigidBody* Live() const;

    std::unique_ptr<BodyState> state;
};

}  // namespace engine
