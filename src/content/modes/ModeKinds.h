#pragma once
/// The side modes as kinds of level on a road: "rings", a row of rings at distances along the
/// right lane ({"rings": [d, ...]}), and "missiles", barriers across the road that missiles clear
/// before a finish ring ({"barriers": [d, ...], "finish": d}, and for a lesson "prompts" as a ride
/// has them). Both drive with the generic controller; the missiles show the HUD's fire button.

#include <utility>
#include <vector>

#include "content/levels/LevelKinds.h"
#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace content {

const LevelKind& RingsLevelKind();
const LevelKind& MissilesLevelKind();

/// The HUD's fire button, with its count and the out-of-missiles panel, where the level uses it.
void AddFireButton(engine::World& world);
void AddFireButtonIfUsed(engine::World& world);

/// A row of rings, the first current; the last (or the only one) in the finish colour.
void BuildRingRow(engine::World& world, engine::Object& root,
                  const std::vector<std::pair<engine::Vec3, float>>& places);
/// A striped barrier `width` wide, tagged "obstacle", facing along `yaw`.
engine::Object& BuildBarrier(engine::World& world, engine::Object& root, engine::Vec3 at, float yaw,
                             float width);

}  // namespace content
