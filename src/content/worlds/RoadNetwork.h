#pragma once
/// The road of the scene, kept on the object named "Road" so that the level builder and the
/// autopilot can measure along it: positions, distance along, and how wide it is.
///
/// Content sets: path, halfWidth, and the named places.

#include <memory>

#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadPath.h"
#include "engine/scene/Behaviour.h"

namespace content {

inline constexpr const char* kRoadObject = "Road";

class RoadNetwork : public engine::Behaviour {
public:
    std::shared_ptr<const RoadPath> path;
    float halfWidth = 4;  // metres from the centre line to the kerb
    RoadPlace village, bridge, lake, tunnel;
    /// The village's side road across this one, if the road has one.
    std::shared_ptr<const RoadPath> sideRoad;

    float Length() const { return path->Length(); }
    RoadSample At(float distance) const { return path->At(distance); }
    RoadPath::Projection Project(engine::Vec3 p) const { return path->Project(p); }
    /// On the paved road (not its shoulders), by the level plane.
    bool OnRoad(engine::Vec3 p) const {
        auto projection = path->Project(p);
        return std::abs(projection.offset) <= halfWidth;
    }
};

}  // namespace content
