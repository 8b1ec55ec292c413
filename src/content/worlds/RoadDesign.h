#pragma once
/// A designer's road, read from JSON: the centre line's points, the road's width, the slope of
/// the mountain it climbs, the named places along it and the seed of its scenery. Loading checks
/// every value; an error names the file and the key.
///
///     {"name": "...", "seed": 7, "roadWidth": 8, "mountain": {"uphill": [0, 1], "slope": 0.3},
///      "places": {"village": {"at": 480, "length": 280}, "bridge": ..., "lake": ...,
///                 "tunnel": ..., "sideRoad": {"at": 640, "length": 120},
///                 "farms": ..., "waterfall": ..., "forest": ...,
///                 "crossStreets": [{"at": 350, "length": 120}, ...]},
///      "points": [[x, y, z], ...]}

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace content {

/// A stretch of the road, in metres along it.
struct RoadPlace {
    float at = 0;
    float length = 0;
    float End() const { return at + length; }
    float Middle() const { return at + length / 2; }
    bool Contains(float distance, float margin = 0) const {
        return distance >= at - margin && distance <= End() + margin;
    }
};

struct RoadDesign {
    std::string name;
    uint32_t seed = 0;
    float roadWidth = 8;               // metres, kerb to kerb
    engine::Vec2 uphill{0, 1};         // level direction (x, z) in which the mountain rises
    float slope = 0.3f;                // rise per metre of the mountain side
    std::vector<engine::Vec3> points;  // the centre line, metres
    RoadPlace village, bridge, lake, tunnel;
    /// A straight side road across the main one along the world's z axis: it crosses `at`
    /// metres along and is `length` metres long, half on either side. No length: none.
    RoadPlace sideRoad;
    /// More such streets across the road, as a town has them ("crossStreets": [{"at", "length"}]).
    std::vector<RoadPlace> crossStreets;
    /// Optional: farmsteads and their fields beside a stretch, a waterfall beside the road (on
    /// the uphill side), and a stretch through dense woods. No length: none.
    RoadPlace farms, waterfall, forest;
};

/// Reads a design; `source` names it in errors. Throws engine::JsonError.
RoadDesign ParseRoadDesign(std::string_view text, const std::string& source);
/// Reads the design in a file; a missing file is an error too.
RoadDesign LoadRoadDesign(const std::string& path);

}  // namespace content
