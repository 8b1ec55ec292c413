#pragma once
/// The foothill town at dusk: a main street with a side street crossing it at traffic lights,
/// houses and shops with lit windows and street lamps, and the highway out of town, bending
/// gently through the foothills over a river gorge, past a reservoir and through a tunnel. Its
/// road is assets/roads/town.json.

#include <string>

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kTownRoad = "roads/town.json";

/// Builds the town and its highway from the road file in the asset folder.
void BuildFoothillTown(engine::World& world);
/// The same from a road file of one's own.
void BuildFoothillTownFrom(engine::World& world, const std::string& roadFile);

}  // namespace content
