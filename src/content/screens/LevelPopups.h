#pragma once
/// The popups of a level scene, on a canvas of their own over the HUD, handed to the popup
/// switcher. Each is built hidden; the switcher shows the one of the game state.

namespace engine {
class World;
}

namespace content {

void BuildLevelPopups(engine::World& world);

}  // namespace content
