#pragma once
/// The episodes' level files: the winter episode's assets/levels/winter.json along the winter
/// pass's road, and the summer episode's assets/levels/summer.json on the flat ground that
/// stands in for its world until that is built, along a straight line down the ground's middle.

#include "content/levels/LevelKinds.h"
#include "engine/math/Math.h"

namespace content {

inline constexpr const char* kWinterRides = "levels/winter.json";
inline constexpr const char* kSummerLevels = "levels/summer.json";
inline constexpr const char* kTownLevels = "levels/town.json";

/// The flat ground's line, in metres: from z = `kFlatStart` to `kFlatEnd` along x = 0; the ground
/// reaches `kFlatHalfWidth` either side of it.
inline constexpr float kFlatStart = -45, kFlatEnd = 270, kFlatHalfWidth = 24;

/// Reads the levels against the pass's road. Throws engine::JsonError.
LevelSet LoadWinterLevels(float roadLength, float roadHalfWidth);
/// Reads the third episode's levels against the town's road. Throws engine::JsonError.
LevelSet LoadTownLevels(float roadLength, float roadHalfWidth);
/// Reads the summer levels against the flat ground's line; not every level need be there.
LevelSet LoadSummerLevels();
/// Whether the roads and the levels read well; otherwise the error is logged. The game asks at
/// start-up, so that a broken file ends it with one clear line.
bool WinterLevelsReadable();

}  // namespace content
