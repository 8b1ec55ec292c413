#pragma once
/// The older levels' screens: the older HUD (the fuel gauge with its needle "Thumb", the rev and
/// speed gauges, home and camera buttons, the steering zones or wheel, the pedals and the gear
/// lever) and the older popups of a level under "SubMenus/": level complete, crash, out of fuel,
/// skip, leave level, part completed, rate us, the pause menu and the parking gauge "ParkStatus".

namespace content {

/// The resource path of the older HUD.
inline constexpr const char* kOlderHudTemplate = "HUD/OlderHud";

void RegisterOlderLevelScreens();

}  // namespace content
