#pragma once
/// The minimap of a level scene: a camera high over the vehicle looking straight down, with the
/// vehicle's heading up, that draws only the map's own flat shapes (the road as a light ribbon,
/// the vehicle's arrow, the blinking stop marker "stopp", enemy markers) into the HUD's map
/// place. The HUD draws the rounded frame round it (see Hud.cpp).

namespace engine {
class World;
}

namespace content {

/// The layer of the map's shapes: only the minimap camera draws it.
inline constexpr int kMapLayer = 8;

struct MiniMapOptions {
    int enemyMarkers = 0;  // for levels with enemies to chase: markers that MapEnemies binds
};

void BuildMiniMap(engine::World& world, MiniMapOptions options = {});

}  // namespace content
