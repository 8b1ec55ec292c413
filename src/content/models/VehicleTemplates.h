#pragma once
/// Registers the player vehicles' templates under the resource paths the chase camera spawns.
///
/// Each player vehicle carries, besides what BuildCar makes: "EmptyBody" (the chase camera's
/// target) and the controller of the current level's kind. Outside rides that is the generic
/// controller, with "GuideArrow" over the roof and "Uturn" where the level has checkpoints. On a
/// ride it is the taxi controller with its lamps, Doors on the door pivots of the kerb side (the
/// right, +x), the seated riders "Rider1".."Rider8" (inactive, on the seats in turn), the walk
/// "InsidePath" from the boarding door to a seat, the ring "Path" round the vehicle whose first
/// point "point1" is just outside the boarding door, and "Exit" at the door riders leave by, with
/// the way out to the pavement below it. Levels rely on these names.

#include "engine/math/Math.h"

namespace content {

/// Where the chase camera looks on a player vehicle ("EmptyBody"), from the vehicle's origin.
inline constexpr engine::Vec3 kCameraTarget{0, 1.0f, 0};

void RegisterVehicleTemplates();

}  // namespace content
