#pragma once
/// The height of the mountain around a road: the designer's slope roughened by noise, cut flat
/// under and beside the road, a gorge under the bridge, a ridge over the tunnel, a basin for the
/// lake. The world builder grids it, and places trees and houses on it.

#include <unordered_map>
#include <vector>

#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadPath.h"

namespace content {

class Terrain {
public:
    /// `side` is a side road that the ground is cut for too, counted as at the place where it
    /// crosses the road.
    /// `streets` are more of them, each counted as at its `crossStreets` place.
    Terrain(const RoadDesign& design, const RoadPath& road, const RoadPath* side = nullptr,
            const std::vector<const RoadPath*>& streets = {});

    /// Where the nearest stretch of road is: its distance from `xz` (level), its distance
    /// along, and the height of the road there (smoothed over the road nearby).
    struct Near {
        float distance;  // metres to the centre line; kFar when no road is close
        float along;
        float roadHeight;
    };
    static constexpr float kFar = 1e6f;
    Near Nearest(engine::Vec2 xz) const;

    /// The mountain before the road cut into it.
    float Natural(engine::Vec2 xz) const;
    float Height(engine::Vec2 xz) const;
    /// Inside the rock that the tunnel goes through, where the ground is left open for it.
    bool InTunnelRock(engine::Vec2 xz) const;
    /// The lake's level water: its centre, radius and height.
    engine::Vec3 lakeCentre{0};
    float lakeRadius = 0;

private:
    struct Sample {
        engine::Vec2 xz;
        float along, height;
    };
    int64_t Key(int cx, int cz) const { return (int64_t(cx) << 32) ^ uint32_t(cz); }

    const RoadDesign& design;
    std::vector<Sample> samples;
    std::unordered_map<int64_t, std::vector<int>> buckets;  // sample indices by grid cell
    engine::Vec2 noiseOffset;
    engine::Vec2 gorgeCentre, gorgeAcross;  // the gorge runs across the road at the bridge
    float gorgeFloor = 0;
};

}  // namespace content
