#pragma once
/// Flat ground as a grid of cells. Lighting and haze are worked out per corner, so a wide
/// surface needs corners every few tens of metres to fade into the distance properly.

#include "engine/render/MeshBuilder.h"

namespace content {

/// A level grid centred on `centre`, `size` wide (x) and deep (z), in cells of about `cell` metres,
/// facing up, in the builder's current colour.
void GroundGrid(engine::MeshBuilder& builder, engine::Vec3 centre, engine::Vec2 size, float cell);

}  // namespace content
