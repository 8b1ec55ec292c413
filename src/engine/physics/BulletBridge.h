#pragma once
/// The Bullet side of the physics system: the world, what each body and collider keeps there,
/// and the conversions. Only the physics folder includes this; Bullet stays behind it.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

namespace engine {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vec3 p, Quat q) {
    return btTransform(ToBt(q), ToBt(p));
}

/// Tags in btCollisionObject::getUserIndex, telling what the user pointer points at. Its second
/// index holds the layers of the colliders it stands for, one bit each.
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;
/// For each collider layer, the layers it ignores.
using LayerTable = std::array<uint32_t, 32>;
inline constexpr uint32_t LayerBit(int layer) {
    return 1u << (layer & 31);
}
/// Bullet takes a mass of 0 for a static body; a body is never lighter than this.
inline constexpr float kMinMass = 1e-4f;

struct ColliderState {
    uint64_t id = 0;  // registration order; orders contact pairs
    bool registered = false;
    bool trigger = false;  // isTrigger as it was when the collider joined
    RigidBody* body = nullptr;
    int childIndex = -1;  // place in the body's compound, -1 when it has its own object
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
    uint64_t seenVersion = 0;                   // transform version the object was placed at
    // Mesh data lives as long as the shape that points into it.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
};

struct BodyState {
    bool registered = false;
    bool needsRebuild = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    std::vector<Collider*> children;  // compound children in order
    std::vector<Collider*> wanted;    // filled while syncing
    int wheels = 0;
    int brakingWheels = 0;  // grounded and braking, as of the last step
    uint64_t writtenVersion = 0;
    Vec3 angularAcceleration{0};  // from AddTorque(Acceleration), used up by the next step
    // The settings the Bullet body was built with; a change rebuilds it.
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    Vec3 centerOfMass{0};
};

/// Which casts may hit what.
struct CastFilter {
    uint32_t mask = kAllLayers;
    bool hitTriggers = false;
    const RigidBody* ignoreBody = nullptr;
};

/// One pair of colliders touching in a step, seen from `a` (the one registered first).
struct ContactPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    Vec3 point{0};
    Vec3 normal{0};            // from b towards a
    Vec3 relativeVelocity{0};  // b's velocity minus a's at the point
    float impulse = 0;
};

struct PhysicsImpl {
    PhysicsImpl();
    ~PhysicsImpl();
    PhysicsImpl(const PhysicsImpl&) = delete;
    PhysicsImpl& operator=(const PhysicsImpl&) = delete;

    void Step(float seconds);

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerTable ignoredLayers{};
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<Collider*> colliders;  // registration order
    std::vector<RigidBody*> bodies;
    std::vector<WheelCollider*> wheels;
    uint64_t nextId = 1;
    bool dirty = false;
    Vec3 gravity{0, -9.81f, 0};

    using PairKey = std::pair<uint64_t, uint64_t>;
    std::map<PairKey, ContactPair> touching;  // as last reported
    std::map<PairKey, ContactPair> fresh;     // found by the step just taken

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(RigidBody& b);
    void Unregister(RigidBody& b);
    void Register(WheelCollider& w);
    void Unregister(WheelCollider& w);

    /// Binds colliders to bodies and builds what is missing, after anything joined or left.
    void Sync();
    void RebuildBody(RigidBody& b);
    /// Moves a collider's own object to where its transform now is, once it has moved.
    void PlaceOwnObject(Collider& c);
    void PreStep(RigidBody& b, float dt);
    void Gather();
    /// Adds the wheels that stand on another body to the contacts `Gather` found.
    void GatherWheels(float seconds);
    void Deliver();
    void SendExits(Collider& c);

    bool Cast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
              const CastFilter& filter);
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                    const CastFilter& filter);
    std::vector<RaycastHit> CastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                    const CastFilter& filter);
};

/// The collider that a point on `object` belongs to (`child` picks one in a body's compound).
Collider* ColliderAt(const btCollisionObject* object, int child);
/// The nearest enabled body at or above `object`.
RigidBody* BodyAbove(Object& object);
/// Where a collider sits in the world: its object's pose moved by its centre.
btTransform ColliderPose(const Collider& c);
btRigidBody* BulletBody(const RigidBody& b);

}  // namespace engine
