#pragma once
/// The episodes' level files: the winter episode's assets/levels/winter.json along the winter
/// pass's road, and the summer episode's assets/levels/summer.json along the summer valley's.

#include "content/levels/LevelKinds.h"
#include "engine/math/Math.h"

namespace content {

inline constexpr const char* kWinterRides = "levels/winter.json";
inline constexpr const char* kSummerLevels = "levels/summer.json";

/// The flat ground that stands in for a world not yet built, and its line, in metres: from z =
/// `kFlatStart` to `kFlatEnd` along x = 0; the ground reaches `kFlatHalfWidth` either side of it.
inline constexpr float kFlatStart = -45, kFlatEnd = 270, kFlatHalfWidth = 24;

/// Reads the levels against the pass's road. Throws engine::JsonError.
LevelSet LoadWinterLevels(float roadLength, float roadHalfWidth);
/// Reads the summer levels against the valley's road. Throws engine::JsonError.
LevelSet LoadSummerLevels(float roadLength, float roadHalfWidth);
/// Whether the roads and the levels read well; otherwise the error is logged. The game asks at
/// start-up, so that a broken file ends it with one clear line.
bool WinterLevelsReadable();

}  // namespace content
