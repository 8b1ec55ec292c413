#pragma once
/// A designer's road, read from JSON: the centre line's points, the road's width, the slope of
/// the mountain it climbs, the named places along it and the seed of its scenery. Loading checks
/// every value; an error names the file and the key.
///
///     {"name": "...", "seed": 7, "roadWidth": 8, "mountain": {"uphill": [0, 1], "slope": 0.3},
///      "places": {"village": {"at": 480, "length": 280}, "bridge": ..., "lake": ...,
///                 "tunnel": ..., "sideRoad": {"at": 640, "length": 120},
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

/// The colours a world's scenery is painted in, and whether its windows are lit. The defaults are
/// the winter pass's: snow on the ground, the trees, the roofs and the peaks.
struct WorldLook {
    engine::Vec4 ground{0.94f, 0.96f, 0.99f, 1};  // open, gentle ground
    float groundVariation = 0.03f;                // share by which facets of ground differ
    engine::Vec4 verge{0.90f, 0.93f, 0.97f, 1};   // the banks beside the shoulders
    engine::Vec4 rock{0.47f, 0.49f, 0.55f, 1}, darkRock{0.38f, 0.39f, 0.45f, 1};
    engine::Vec4 pine{0.12f, 0.35f, 0.25f, 1}, farPine{0.16f, 0.36f, 0.29f, 1};
    engine::Vec4 pineCap{0.94f, 0.96f, 0.99f, 1};  // the upper half of each tier
    engine::Vec4 roof{0.95f, 0.97f, 1.0f, 1};
    engine::Vec4 window{0.20f, 0.27f, 0.40f, 1};
    bool litWindows = false;  // windows glow, unshaded, as at dusk
    engine::Vec4 water{0.52f, 0.70f, 0.84f, 1};
    engine::Vec4 peak{0.44f, 0.48f, 0.58f, 1}, peakCap{0.94f, 0.96f, 0.99f, 1};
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
    /// Set by the world that builds the road, not read from the file.
    WorldLook look;
};

/// Reads a design; `source` names it in errors. Throws engine::JsonError.
RoadDesign ParseRoadDesign(std::string_view text, std::string source);
/// Reads the design in a file; a missing file is an error too.
RoadDesign LoadRoadDesign(const std::string& path);

}  // namespace content
