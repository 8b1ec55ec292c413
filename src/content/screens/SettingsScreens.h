#pragma once
/// The settings popup and the first-time control popup.

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Canvas;
}

namespace content {

void RegisterSettingsScreens();
/// The settings' switch, sound and control-mode sprites, which other screens show too.
void DefineSettingsSprites();
/// The settings popups that the popup switcher shows, built hidden on a popup canvas.
std::vector<engine::Ref<engine::Object>> BuildSettingsPopups(engine::Canvas& canvas);

}  // namespace content
