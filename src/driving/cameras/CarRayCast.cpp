/*
 * Casts one forward ray a frame: a wall 12 metres ahead reads 12, another collider there reads
 * 100.
 */
#include "driving/cameras/CarRayCast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void CarRayCast::OnFrame() {
    engine::Transform& me = GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(me.Position(), me.Forward(), kRange, hit)) return;
    bool wall = hit.collider && hit.collider->GetObject().Name() == "walls";
    distance = wall ? hit.distance : kRange;
}
