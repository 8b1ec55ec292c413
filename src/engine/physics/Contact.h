#pragma once
/// What a behaviour is told about a collision. Trigger contacts pass the other Collider instead.

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Object;
class RigidBody;

struct Collision {
    Object* object = nullptr;      // the other body's object (or the other collider's, if static)
    Collider* collider = nullptr;  // the other collider
    RigidBody* body = nullptr;     // the other body, null for static geometry
    Vec3 point{0};                 // a contact point in world space
    Vec3 normal{0};                // pointing from the other towards us
    Vec3 relativeVelocity{0};
    float impulse = 0;  // summed normal impulse of the step
};

}  // namespace engine
