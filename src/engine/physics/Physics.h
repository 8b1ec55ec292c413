#pragma once
/// The physics system: owns the Bullet world, steps it once per physics step of the World, keeps
/// bodies, colliders and wheels in step with their objects, reports contacts after each step and
/// answers ray and sphere casts.
///
/// Units are metres, kilograms and seconds, in the engine's left-handed space; gravity is 9.81
/// down y. Everything runs on one thread in registration order, so the same inputs give the
/// same positions bit for bit. One Physics exists at a time: make it before the scene that uses
/// it and register it once with World::AddSystem; it leaves the World when destroyed.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/World.h"

namespace engine {

class Collider;
class Object;
class RigidBody;
class WheelCollider;
struct PhysicsImpl;

inline constexpr uint32_t kAllLayers = 0xffffffffu;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    RigidBody* body = nullptr;  // null for static geometry
    Object* object = nullptr;   // the body's object, or the collider's if static
};

class Physics : public System {
public:
    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// The one that exists, or null.
    static Physics* Current();

    void SetGravity(Vec3 gravity);
    Vec3 Gravity() const;

    void Simulate(float seconds) override;
    void DeliverContacts() override;

    /// Colliders on layers `a` and `b` (0 to 31) neither touch nor trigger each other, in the
    /// current physics. A body's colliders go as one: its pair with another collider is left out
    /// when every one of their layers ignores the other's. Set it before such colliders join;
    /// pairs that have met already go on until they part.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);

    // Casts against the current physics; `mask` holds one bit per collider layer. All return
    // nothing without a Physics.
    /// The nearest hit; `ignoreBody`'s own colliders are passed through.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                        uint32_t mask = kAllLayers, bool hitTriggers = false,
                        const RigidBody* ignoreBody = nullptr);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                              uint32_t mask = kAllLayers, bool hitTriggers = false);
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                           RaycastHit& hit, uint32_t mask = kAllLayers, bool hitTriggers = false);

    PhysicsImpl& Impl() { return *impl; }

private:
    std::unique_ptr<PhysicsImpl> impl;
};

}  // namespace engine
