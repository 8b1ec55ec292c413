/*
 * Connects colliders to the current physics system and turns their dimensions into Bullet shapes.
 * Enabling and disabling register and unregister the collider, and do nothing when there is no
 * current physics. Each MakeShape returns a newly allocated shape with the scale built in but not
 * the centre, which ColliderPose adds when the shape is placed.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::Collider() : state(std::make_unique<ColliderState>()) {}

// Defined here because the unique_ptr needs the complete ColliderState to delete it, and the
// header only declares that type.
Collider::~Collider() = default;

void Collider::OnEnable() {
    if (Physics* physics = Physics::Current()) physics->Impl().Register(*this);
}

void Collider::OnDisable() {
    if (Physics* physics = Physics::Current()) physics->Impl().Unregister(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
    return state->registered ? state->body : nullptr;
}

engine::Bounds Collider::Bounds() const {
    // Syncing first builds what is missing for colliders that have just joined; with no shape even
    // then, the box shrinks to the centre point.
    if (Physics* physics = Physics::Current()) physics->Impl().Sync();
    engine::Bounds box{GetTransform().TransformPoint(center),
                       GetTransform().TransformPoint(center)};
    if (!state->shape) return box;
    btVector3 min, max;
    state->shape->getAabb(ColliderPose(*this), min, max);
    box.min = FromBt(min);
    box.max = FromBt(max);
    return box;
}

btCollisionShape* BoxCollider::MakeShape(Vec3 scale, ColliderState&) const {
    // Bullet takes half extents: size 2 at scale 3 gives 3.
    return new btBoxShape(ToBt(size * scale * 0.5f));
}

btCollisionShape* SphereCollider::MakeShape(Vec3 scale, ColliderState&) const {
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return new btSphereShape(radius * std::max({scale.x, scale.y, scale.z}));
}

btCollisionShape* CapsuleCollider::MakeShape(Vec3 scale, ColliderState&) const {
    // The caps grow with the widest cross axis, the length with the capsule's own axis.
    const float along = scale[direction];
    const float across = direction == X   ? std::max(scale.y, scale.z)
                         : direction == Y ? std::max(scale.x, scale.z)
                                          : std::max(scale.x, scale.y);
    const float r = radius * across;
    // Bullet's capsule height leaves out the caps: height 2 and radius 0.5 at scale 1 leave a
    // cylinder of 1. When the caps alone exceed the height, it stays at 0 and the shape is a
    // sphere.
    const float cylinder = std::max(0.0f, height * along - 2 * r);
    switch (direction) {
        case X: return new btCapsuleShapeX(r, cylinder);
        case Z: return new btCapsuleShapeZ(r, cylinder);
        default: return new btCapsuleShape(r, cylinder);
    }
}

btCollisionShape* MeshCollider::MakeShape(Vec3 scale, ColliderState& s) const {
    s.meshVertices.clear();
    s.meshVertices.reserve(vertices.size() * 3);
    for (Vec3 v : vertices)
        for (int i = 0; i < 3; ++i) s.meshVertices.push_back(v[i] * scale[i]);
    s.meshIndices.assign(indices.begin(), indices.end());
    if (s.meshIndices.size() < 3 || s.meshVertices.empty()) {
        // Bullet wants at least one triangle; a degenerate one touches nothing.
        s.meshVertices.assign(9, 0.0f);
        s.meshIndices = {0, 1, 2};
    }
    // Drops an incomplete last triangle: 7 indices become 6.
    s.meshIndices.resize(s.meshIndices.size() / 3 * 3);
    // The array keeps pointers into both vectors, so they must have their final size before this.
    s.meshArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(s.meshIndices.size() / 3), s.meshIndices.data(), 3 * sizeof(int),
        static_cast<int>(s.meshVertices.size() / 3), s.meshVertices.data(), 3 * sizeof(btScalar));
    return new btBvhTriangleMeshShape(s.meshArray.get(), true);
}

}  // namespace engine
