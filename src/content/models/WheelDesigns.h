#pragma once
/// The five wheel designs that the garage offers, drawn by our own code as textures for the
/// hubs, in the catalogue's order: classic steel, sport, star, off-road and chrome.

#include <memory>

#include "engine/render/Material.h"

namespace content {

inline constexpr int kWheelDesignCount = 5;

/// The hub material of a design, shared by every wheel that wears it; out-of-range designs
/// wrap round.
std::shared_ptr<engine::Material> WheelMaterial(int design);

}  // namespace content
