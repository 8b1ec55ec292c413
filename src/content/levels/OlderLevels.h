#pragma once
/// The older generation's levels (with the older menus): on the same worlds and from the same
/// level entries, each is a bay-parking run from the level's start to one bay on the right-hand
/// lane a stretch further on. The bay's trigger is named "ParkingLot", the name the older
/// vehicles park against; the vehicle is the episode's (OlderVehicles.h) and the HUD the older
/// one.

#include <span>

#include "content/levels/LevelKinds.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace content {

/// Metres along the road from a level's start to the middle of its bay.
inline constexpr float kOlderBayAhead = 150;
/// Room for the longest of the older vehicles, in metres.
inline constexpr float kOlderBayLength = 14, kOlderBayWidth = 3.6f;

/// Whether the game runs the older menus, whose levels these are.
bool OlderLevelsOn();
/// The kind the older levels are of: no optional controls of the newer HUD.
const LevelKind& OlderParkingKind();
/// Lays each level's bay under its root, from the start marker "CarPos" the root holds.
void BuildOlderLevels(const LevelSite& site, std::span<const engine::Ref<engine::Object>> roots);

}  // namespace content
