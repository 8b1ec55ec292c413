#pragma once
/// A world's traffic network, laid with the road-building tools: the manager (tagged "ET_TEM",
/// named "TrafficManager") with its children, and for each road a run of projectors through its
/// centre line, their curves, the control points "PD01", "PD02", ... with their flags and links,
/// and a junction wherever a road crosses one laid before it. Each road starts and ends open to
/// traffic in both directions. The projectors are scaffolding and go once the points are made.

#include <vector>

#include "engine/math/Math.h"

class TrafficEditorManage;

namespace engine {
class World;
}

namespace content {

class RoadPath;

inline constexpr const char* kTrafficManager = "TrafficManager";

/// Where a road's projectors stand: close enough that the straight pieces between them keep
/// within a hand's breadth of the curve, and no further apart than a long straight needs.
std::vector<engine::Vec3> ProjectorPlaces(const RoadPath& road);

/// Lays one road through `projectors` (in driving order) into the manager.
void LayTrafficRoad(TrafficEditorManage& manager, const std::vector<engine::Vec3>& projectors);

/// The manager and the network of these roads, in order, with one lane each way whose middle
/// is `laneOffset` metres from the centre line.
TrafficEditorManage& LayTrafficNetwork(engine::World& world,
                                       const std::vector<std::vector<engine::Vec3>>& roads,
                                       float laneOffset);

/// The control point and projector templates the tools instantiate ("PD0", "Arrow1").
void RegisterTrafficTemplates();

}  // namespace content
