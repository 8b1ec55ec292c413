#pragma once
/// The traffic of an episode scene, on the network that the road tools have laid: the pool of
/// AI cars under the manager, and places along every road where cars come and go, so that a
/// player meets cars soon wherever a level starts.

namespace engine {
class World;
}

namespace content {

/// How many times the usual traffic the episodes carry: a larger pool, and points where cars
/// come and go that much closer together. The bench raises it to see the game under a crowd.
inline int trafficDensity = 1;

/// Fills the pool of the scene's traffic manager and spreads its coming and leaving points.
/// Does nothing in a scene without a manager.
void PlaceTraffic(engine::World& world);

}  // namespace content
