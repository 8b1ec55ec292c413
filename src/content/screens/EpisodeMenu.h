#pragma once
/// The episode menu: the template "MenusNew/EpisodeMenu" and its popups.

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Canvas;
}

namespace content {

void RegisterEpisodeMenu();
/// The episode menu's popups, built hidden on the menu scene's popup canvas.
std::vector<engine::Ref<engine::Object>> BuildEpisodePopups(engine::Canvas& canvas);

}  // namespace content
