#pragma once
/// The chase and the police scenes as kinds of level on a road.
///
/// "chase": the thief waits `thief` metres ahead of the start in the right lane, holds the game
/// once at a "Wait" point while the player reads how to follow him, then drives his waypoints
/// along the right lane to `end`:  {"kind": "chase", "start": 1450, "thief": 35, "end": 2900}.
///
/// "crime" and "accident": the player drives into the police spot at `spot` in the right lane;
/// the scene stands beside the road on the left, a little further on:
///     {"kind": "crime", "start": 250, "spot": 370}
///
/// All three drive with the generic controller.

#include "content/levels/LevelKinds.h"

namespace content {

const LevelKind& ChaseLevelKind();
const LevelKind& CrimeSceneLevelKind();
const LevelKind& AccidentSceneLevelKind();

}  // namespace content
