/*
 * Works out where a mesh lies in the world; without a mesh the box shrinks to the object's
 * position.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {GetTransform().Position(), GetTransform().Position()};
    return TransformBounds(mesh->LocalBounds(), GetTransform().LocalToWorld());
}

}  // namespace engine
