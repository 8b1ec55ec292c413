#pragma once
/// The rides of the winter episode: assets/levels/winter.json, along the winter pass's road.

#include "content/levels/RideDesign.h"

namespace content {

inline constexpr const char* kWinterRides = "levels/winter.json";

/// Reads the rides against the pass's road. Throws engine::JsonError.
RideSet LoadWinterRides(float roadLength, float roadHalfWidth);
/// Whether the road and its rides read well; otherwise the error is logged. The game asks at
/// start-up, so that a broken file ends it with one clear line.
bool WinterRidesReadable();

}  // namespace content
