#pragma once
/// The junction template "Semaphores": a crossing of two roads of the game's width, one light
/// head for each of its four approaches. Each head is a trigger tagged "ET_Semaphoro" over the
/// lane before its stop line, with a post at the kerb whose red, yellow and green lamps glow
/// when lit. It stands with the approaches along the world's axes; the network turns each head
/// onto the road it serves.

#include "engine/math/Math.h"

namespace content {

/// Metres from the junction's middle to each stop line.
inline constexpr float kJunctionStopLine = 6.5f;

/// Where the head facing traffic that travels along `travel` (level, unit) stands.
engine::Vec3 JunctionHeadOffset(engine::Vec3 travel);

void RegisterJunctionTemplate();

}  // namespace content
