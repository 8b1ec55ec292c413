#pragma once
/// The winter pass: a snowy mountain road of more than six kilometres, climbing through three
/// hairpins past a village, over a bridge, beside a lake and through a tunnel, in falling snow.
/// Its road is assets/roads/alpine.json.

#include <string>

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kAlpineRoad = "roads/alpine.json";

/// Builds the pass from the road file in the asset folder.
void BuildAlpinePass(engine::World& world);
/// The same from a road file of one's own.
void BuildAlpinePassFrom(engine::World& world, const std::string& roadFile);

}  // namespace content
