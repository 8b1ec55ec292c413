#pragma once
/// The popups that end a failed level or sell a way on: crash, out of fuel, skip, out of coins.

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Canvas;
}

namespace content {

/// The out-of-coins popup, which the menus open too; built hidden.
std::vector<engine::Ref<engine::Object>> BuildOutOfCoinsPopup(engine::Canvas& canvas);

}  // namespace content
