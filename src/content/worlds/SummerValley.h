#pragma once
/// The summer valley: a road of six kilometres through meadows and farms, past a farming village,
/// along a lake, by a waterfall, through a wood and a short tunnel, and over a gorge, under a
/// warm summer sun. Its road is assets/roads/summer.json.

#include <string>

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kSummerRoad = "roads/summer.json";

/// Builds the valley from the road file in the asset folder.
void BuildSummerValley(engine::World& world);
/// The same from a road file of one's own.
void BuildSummerValleyFrom(engine::World& world, const std::string& roadFile);

}  // namespace content
