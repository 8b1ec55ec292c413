#pragma once
/// The garage: the template "MenusNew/VehicleSelectionMenu" and the garage's popups.

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Canvas;
}

namespace content {

void RegisterGarage();
/// The garage's popups, built hidden on the menu scene's popup canvas.
std::vector<engine::Ref<engine::Object>> BuildGaragePopups(engine::Canvas& canvas);

}  // namespace content
