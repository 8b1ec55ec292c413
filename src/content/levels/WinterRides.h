#pragma once
/// The levels of the winter episode: assets/levels/winter.json, along the winter pass's road.

#include "content/levels/LevelKinds.h"

namespace content {

inline constexpr const char* kWinterRides = "levels/winter.json";

/// Reads the levels against the pass's road. Throws engine::JsonError.
LevelSet LoadWinterLevels(float roadLength, float roadHalfWidth);
/// Whether the road and its levels read well; otherwise the error is logged. The game asks at
/// start-up, so that a broken file ends it with one clear line.
bool WinterLevelsReadable();

}  // namespace content
