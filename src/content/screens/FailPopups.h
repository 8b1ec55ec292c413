#pragma once
/// The popups that end a failed level or sell a way on (crash, out of fuel, skip, out of coins),
/// and the level's smaller ones (pause, rate us, instructions, thief escaped, next episode
/// unlocked). Each is built hidden for the popup switcher, which shows it in its game state.

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Canvas;
}

namespace content {

using PopupList = std::vector<engine::Ref<engine::Object>>;

/// The out-of-coins popup, which the menus open too.
PopupList BuildOutOfCoinsPopup(engine::Canvas& canvas);
/// Crash, out of fuel and skip.
PopupList BuildFailPopups(engine::Canvas& canvas);
/// Pause, rate us, instructions, thief escaped and the next episode unlocked.
PopupList BuildSmallPopups(engine::Canvas& canvas);
/// The out-of-missiles panel, which belongs to no game state: the fire button opens it.
engine::Ref<engine::Object> BuildMissilesPanel(engine::Canvas& canvas);

}  // namespace content
