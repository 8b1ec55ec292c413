#pragma once
/// The collider layers of the game's own things, and which of them meet. Everything else is on
/// layer 0.

namespace content {

/// Sensors that look for vehicles and never for the land: the traffic cars' detectors. They sit
/// low and reach far, and on a slope they would otherwise be tested against the land's triangles
/// every step.
inline constexpr int kSensorLayer = 28;
/// The land and the road's surface: the few large meshes that everything stands on.
inline constexpr int kGroundLayer = 29;
/// The ledge below the valley side, so that casts looking for the ground pass it.
inline constexpr int kEdgeCatchLayer = 30;

/// Tells the current physics which of these layers ignore each other.
void SetUpCollisionLayers();

}  // namespace content
