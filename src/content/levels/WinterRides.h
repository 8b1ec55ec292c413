#pragma once
/// The episodes' level files: the winter episode's assets/levels/winter.json along the winter
/// pass's road, the summer episode's assets/levels/summer.json along the summer valley's, and the
/// third episode's assets/levels/town.json along the foothill town's.

#include "content/levels/LevelKinds.h"
#include "engine/math/Math.h"

namespace content {

inline constexpr const char* kWinterRides = "levels/winter.json";
inline constexpr const char* kSummerLevels = "levels/summer.json";
inline constexpr const char* kTownLevels = "levels/town.json";

/// Reads the levels against the pass's road. Throws engine::JsonError.
LevelSet LoadWinterLevels(float roadLength, float roadHalfWidth);
/// Reads the summer levels against the valley's road. Throws engine::JsonError.
LevelSet LoadSummerLevels(float roadLength, float roadHalfWidth);
/// Reads the third episode's levels against the town's road. Throws engine::JsonError.
LevelSet LoadTownLevels(float roadLength, float roadHalfWidth);
/// Whether the roads and the levels read well; otherwise the error is logged. The game asks at
/// start-up, so that a broken file ends it with one clear line.
bool WinterLevelsReadable();

}  // namespace content
