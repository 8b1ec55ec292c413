#pragma once
/// The shapes of objects for contacts and casts. A collider on or below a RigidBody moves with
/// that body; one without a body is static. A trigger reports overlaps (enter, stay, exit, by
/// its true shape) and lets everything through.
///
/// Content sets on every collider: isTrigger, center, layer. Shape, trigger, scale and the place
/// on its body are read when the collider joins the physics (when it is enabled); re-enable it
/// to change them. A static collider may move: it is placed again when its transform changes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

struct ColliderState;
struct PhysicsImpl;
class RigidBody;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{0};  // in the object's space
    int layer = 0;   // 0 to 31; casts take a mask of layers

    /// The box in world space that holds the shape.
    engine::Bounds Bounds() const;
    /// The body this collider belongs to, or null when it is static.
    RigidBody* AttachedRigidBody() const;

protected:
    Collider();
    /// Builds the Bullet shape at the object's world scale.
    virtual btCollisionShape* MakeShape(Vec3 scale, ColliderState& state) const = 0;

private:
    friend struct PhysicsImpl;
    friend Collider* ColliderAt(const btCollisionObject* object, int child);
    friend RigidBody* BodyAbove(Object& object);
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<ColliderState> state;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    btCollisionShape* MakeShape(Vec3 scale, ColliderState& state) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    btCollisionShape* MakeShape(Vec3 scale, ColliderState& state) const override;
};

class CapsuleCollider : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2;  // end to end, the caps included
    Axis direction = Y;

private:
    btCollisionShape* MakeShape(Vec3 scale, ColliderState& state) const override;
};

/// Triangles for roads and terrain. Static: do not put one under a moving body.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;     // in the object's space
    std::vector<uint32_t> indices;  // three per triangle

private:
    btCollisionShape* MakeShape(Vec3 scale, ColliderState& state) const override;
};

}  // namespace engine
