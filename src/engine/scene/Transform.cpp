/*
 * Stores local values and derives world values from the chain of parents. Each local setter calls
 * MarkDirty, which flags the whole subtree, and LocalToWorld rebuilds a flagged matrix when next
 * asked. World setters convert their argument into the parent's space and go through the local
 * setters.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace engine {

void Transform::MarkDirty() {
    dirty = true;
    ++version;
    // Children are visited even if already dirty, since their versions must rise with each move
    // above them.
    for (Object* child : owner.Children()) child->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    // Normalising stops rounding errors from building up when turns are multiplied in again and
    // again.
    localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale = s;
    MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
    if (dirty) {
        Mat4 local = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                     glm::scale(Mat4(1), localScale);
        Object* parent = owner.Parent();
        // The parent's matrix is brought up to date first. A local x of 1 under an unrotated
        // parent at x 10 with scale 2 lands at 12.
        world = parent ? parent->GetTransform().LocalToWorld() * local : local;
        dirty = false;
    }
    return world;
}

uint64_t Transform::Version() const {
    return version;
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::Rotation() const {
    Object* parent = owner.Parent();
    return parent ? parent->GetTransform().Rotation() * localRotation : localRotation;
}

Vec3 Transform::LossyScale() const {
    // Scales multiply axis by axis and rotations between the levels are ignored, so the result is
    // approximate when a turned child sits under uneven scale.
    Object* parent = owner.Parent();
    return parent ? parent->GetTransform().LossyScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 p) {
    Object* parent = owner.Parent();
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
    Object* parent = owner.Parent();
    // Taking out the parent's turn leaves the local one: 90 degrees under a parent at 30, about
    // the same axis, gives 60.
    SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(Vec3 delta, bool worldSpace) {
    // A local delta is turned but not scaled, so its length is in world units.
    SetPosition(Position() + (worldSpace ? delta : Rotation() * delta));
}

void Transform::Rotate(Vec3 degrees, bool worldSpace) {
    Quat turn = FromEuler(degrees);
    if (worldSpace)
        SetRotation(turn * Rotation());
    else
        SetLocalRotation(localRotation * turn);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    Vec3 direction = target - Position();
    // A target at this very position gives no direction, so the rotation stays as it was.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    return Vec3(glm::inverse(LocalToWorld()) * Vec4(worldPoint, 1));
}

}  // namespace engine
