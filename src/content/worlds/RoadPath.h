#pragma once
/// The centre line of a road: a smooth curve through the designer's points, sampled every metre,
/// with the distance along it and a level frame at every sample. The world builder lays the
/// road, rails and verges along it; the level builder and the autopilot measure along it.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace content {

struct RoadSample {
    engine::Vec3 position;  // on the centre line
    engine::Vec3 forward;   // unit, along the road (it climbs with the road)
    engine::Vec3 right;     // unit, level, to the right of forward
    float distance;         // metres from the start
};

class RoadPath {
public:
    /// A curve through `points` (at least two), sampled about every `spacing` metres.
    RoadPath(const std::vector<engine::Vec3>& points, float spacing = 1.0f);

    float Length() const { return samples.back().distance; }
    const std::vector<RoadSample>& Samples() const { return samples; }
    /// The sample at `distance` metres along, interpolated; clamped to the ends.
    RoadSample At(float distance) const;
    /// The distance along the road of the point nearest to `p` (searched in the level plane),
    /// and how far to the right of the centre line it lies (negative: to the left).
    struct Projection {
        float distance;
        float offset;
        float heightAbove;
    };
    Projection Project(engine::Vec3 p) const;
    /// How much the road banks into its bend at `distance`: rise per metre to the right
    /// (negative: the right side is lower).
    float Bank(float distance) const;
    /// The point of the road's surface `offset` metres to the right of the centre line.
    engine::Vec3 Surface(float distance, float offset) const;

private:
    /// The pieces between samples, filed by the squares of a level grid that they cross, so that
    /// a projection looks at the pieces near the point rather than at the whole road.
    struct Grid {
        float cell = 0;
        engine::Vec2 origin{0};
        int columns = 0, rows = 0;
        std::vector<uint32_t> first;   // per square, where its pieces start in `pieces`
        std::vector<uint32_t> pieces;  // piece i runs from sample i to sample i + 1
    };
    void BuildGrid();
    /// Measures piece `i` against `p` and keeps it in `best` if it is nearer (the lower piece
    /// wins a tie, as a walk along the road would find it).
    void Consider(size_t i, engine::Vec3 p, Projection& best, float& bestFlat,
                  size_t& bestPiece) const;

    std::vector<RoadSample> samples;
    Grid grid;
};

}  // namespace content
