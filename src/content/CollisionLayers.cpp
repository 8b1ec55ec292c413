/*
 * Lets sensors ignore the ground and the ledge; other layer pairs are left untouched.
 */
#include "content/CollisionLayers.h"

#include "engine/physics/Physics.h"

namespace content {

void SetUpCollisionLayers() {
    engine::Physics::IgnoreLayerCollision(kSensorLayer, kGroundLayer);
    engine::Physics::IgnoreLayerCollision(kSensorLayer, kEdgeCatchLayer);
}

}  // namespace content
