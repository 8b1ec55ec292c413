#pragma once
/// The dashboard's screens, each a menu below the dashboard's menu manager: the hub's coin bar,
/// the main menu, the options, the coin shop with its purchase sheet, and the age gate.

#include "engine/scene/Object.h"

class UIBase;

namespace content::dashboard {

// Draw order among the menus: the main menu and the hub's bar at the back, then the shop and the
// options (on a 4:3 screen they reach the bar), the age gate over everything, and the purchase
// sheet on top.
inline constexpr int kMainMenuDepth = 0;
inline constexpr int kHubDepth = 1;
inline constexpr int kOverlayDepth = 2;
inline constexpr int kGateDepth = 3;
inline constexpr int kSheetDepth = 4;

/// Each builds its menu below `menus` (the object of the menu manager, which is the canvas).
UIBase& BuildHub(engine::Object& menus);
UIBase& BuildMainMenu(engine::Object& menus);
UIBase& BuildOptions(engine::Object& menus);
/// The shop and the purchase sheet its packs open.
UIBase& BuildShop(engine::Object& menus);
UIBase& BuildAgeGate(engine::Object& menus);

}  // namespace content::dashboard
