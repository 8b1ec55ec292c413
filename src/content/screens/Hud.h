#pragma once
/// The driving HUD: fuel and coins at the top, the camera, pause and tilt buttons at the top
/// right, the thumb clusters at the bottom (indicators, hazard and steering on the left; lights,
/// horn, the D/R lever, the rev gauge and the pedals on the right), and a place for the minimap
/// at the top left. The bottom centre stays free for the banner. Some controls show only in the
/// kinds of level that use them (LevelKinds.h): the fast-forward button "btnSpeed", the lives
/// "Life2" (a heart, with the label "Life" on it), the checkpoint counter "zoneText" and the
/// arrow towards the next parking bay "ParkingArrow".

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content {

/// The resource path the HUD template is registered under.
inline constexpr const char* kHudTemplate = "HUD/DrivingHud";

/// Builds the HUD for the current screen and returns its root, tagged "Hud".
engine::Object& BuildDrivingHud(engine::World& world);
void RegisterHud();

}  // namespace content
