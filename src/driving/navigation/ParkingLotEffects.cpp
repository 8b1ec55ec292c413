/*
 * Recolours the bay's cubes and switches its arrow off, passing over cubes that are gone or lack a
 * renderer or material.
 */
#include "driving/navigation/ParkingLotEffects.h"

#include "engine/render/MeshRenderer.h"

void ParkingLotEffects::SetCubeColor(engine::Vec4 color) {
    for (const auto& cube : cubes)
        if (engine::Object* o = cube.Get())
            if (auto* renderer = o->Get<engine::MeshRenderer>(); renderer && renderer->material)
                renderer->material->color = color;
}

void ParkingLotEffects::HideArrow() {
    if (engine::Object* o = arrow.Get()) o->SetActive(false);
}
