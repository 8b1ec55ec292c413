#pragma once
/// Draws a mesh with a material at its object's transform. Static ones never move, so the
/// renderer merges them with their neighbours into chunks.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    /// A simpler shape shown beyond farDistance metres (one cone for a far tree).
    std::shared_ptr<const Mesh> farMesh;
    float farDistance = 60;
    bool castShadows = true;
    bool receiveShadows = true;
    bool isStatic = false;  // set before the first picture; a static object must not move
    int layer = 0;          // 0 to 31: drawn by the cameras whose cullingMask holds it

    /// The mesh's bounds in world space.
    Bounds WorldBounds() const;
};

}  // namespace engine
