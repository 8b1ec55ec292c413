#pragma once
/// The popups of a scene, on a canvas of their own over the rest, handed to the popup switcher.
/// Each is built hidden; the switcher shows the one of the game state.

namespace engine {
class World;
}

namespace content {

/// The popups of a level scene, over the HUD.
void BuildLevelPopups(engine::World& world);
/// The popups of the menu scene, over the garage and the episode menu.
void BuildMenuPopups(engine::World& world);

}  // namespace content
