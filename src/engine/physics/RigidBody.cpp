/*
 * Registers the body with the physics while its behaviour is enabled and passes velocity and force
 * calls on to the Bullet body behind it. Calls that need that body fetch it through Live(), which
 * gives null for an unregistered body, so reads then return zero and writes are dropped. A
 * kinematic body ignores velocities and forces, because it follows its object. Successful writes
 * also wake the body, since Bullet does not move a sleeping one.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/BulletBridge.h"

namespace engine {

RigidBody::RigidBody() : state(std::make_unique<BodyState>()) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    if (Physics* physics = Physics::Current()) physics->Impl().Register(*this);
}

void RigidBody::OnDisable() {
    // The physics may already be gone when a body is disabled, so its absence is not an error.
    if (Physics* physics = Physics::Current()) physics->Impl().Unregister(*this);
}

btRigidBody* RigidBody::Live() const {
    if (!state->registered) return nullptr;
    // Sync comes before the pointer is read, as it may build or replace the Bullet body. For the
    // same reason, fetch the pointer anew in each call and never store it.
    if (Physics* physics = Physics::Current()) physics->Impl().Sync();
    return state->rb.get();
}

Vec3 RigidBody::Velocity() const {
    btRigidBody* rb = Live();
    return rb ? FromBt(rb->getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (btRigidBody* rb = Live(); rb && !isKinematic) {
        rb->setLinearVelocity(ToBt(velocity));
        rb->activate();
    }
}

Vec3 RigidBody::AngularVelocity() const {
    btRigidBody* rb = Live();
    return rb ? FromBt(rb->getAngularVelocity()) : Vec3(0);
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (btRigidBody* rb = Live(); rb && !isKinematic) {
        rb->setAngularVelocity(ToBt(velocity));
        rb->activate();
    }
}

Vec3 RigidBody::WorldCenterOfMass() const {
    // Worked out from the object's transform, so it needs no Bullet body. Scale plays no part: an
    // offset of (0, -0.3, 0) on an unrotated object at height 1 gives height 0.7.
    return GetTransform().Position() + GetTransform().Rotation() * centerOfMass;
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    btRigidBody* rb = Live();
    if (!rb) return Vec3(0);
    // Despite its name, the Bullet call wants an offset from the centre of mass along world axes,
    // and adds spin cross offset to the linear velocity.
    return FromBt(rb->getVelocityInLocalPoint(ToBt(worldPoint) - rb->getCenterOfMassPosition()));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* rb = Live();
    if (!rb || isKinematic) return;
    switch (mode) {
        case ForceMode::Force: rb->applyCentralForce(ToBt(force)); break;
        // Bullet divides by mass, so multiplying first cancels it: 2 m/s² on 1200 kg is applied as
        // 2400 N.
        case ForceMode::Acceleration: rb->applyCentralForce(ToBt(force * state->mass)); break;
        case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: rb->applyCentralImpulse(ToBt(force * state->mass)); break;
    }
    rb->activate();
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(GetTransform().Rotation() * force, mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* rb = Live();
    if (!rb || isKinematic) return;
    // Acceleration makes no Bullet call here; it adds up in the body's state, so repeated calls
    // sum.
    switch (mode) {
        case ForceMode::Force: rb->applyTorque(ToBt(torque)); break;
        case ForceMode::Impulse: rb->applyTorqueImpulse(ToBt(torque)); break;
        // These two turn the body whatever its inertia.
        case ForceMode::Acceleration: state->angularAcceleration += torque; break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + ToBt(torque));
            break;
    }
    rb->activate();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    btRigidBody* rb = Live();
    if (!rb || isKinematic) return;
    const btVector3 arm = ToBt(position) - rb->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: rb->applyForce(ToBt(force), arm); break;
        case ForceMode::Acceleration: rb->applyForce(ToBt(force * state->mass), arm); break;
        case ForceMode::Impulse: rb->applyImpulse(ToBt(force), arm); break;
        case ForceMode::VelocityChange: rb->applyImpulse(ToBt(force * state->mass), arm); break;
    }
    rb->activate();
}

void RigidBody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vec3 centre = WorldCenterOfMass();
    // Distance to the true position sets the reach and the falloff; the lowered centre below only
    // turns the direction. With radius 10 and distance 4 the push is 0.6 of `force`.
    const float distance = glm::length(centre - position);
    if (radius > 0 && distance > radius) return;
    const Vec3 away = centre - (position - kUp * upwardsModifier);
    // A blast exactly at the centre has no direction, and normalizing a zero vector would give
    // NaN.
    if (glm::length(away) <= 0) return;
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    AddForce(glm::normalize(away) * (force * falloff), mode);
}

bool RigidBody::IsSleeping() const {
    btRigidBody* rb = Live();
    return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    // The forced form also wakes kinematic bodies, which a plain activate() leaves alone.
    if (btRigidBody* rb = Live()) rb->activate(true);
}

}  // namespace engine
