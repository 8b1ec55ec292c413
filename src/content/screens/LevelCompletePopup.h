#pragma once
/// The level-complete popup of the level scenes: the yellow title over the chequer band, the
/// tally (level bonus, fuel left, rider fare, achievements, total, each with a coin), or at the
/// episode's end a panel that says so, and the Continue button. Built hidden; the popup switcher
/// shows it in LEVELCOMPLETE.

#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

namespace content {

engine::Ref<engine::Object> BuildLevelCompletePopup(engine::Canvas& canvas);

}  // namespace content
