#include "content/worlds/Terrain.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kSampleSpacing = 4;  // metres between the road points the terrain looks at
constexpr float kBucket = 32;        // metres: grid of the road point index
constexpr float kReach = 64;         // the road shapes the ground this far from its centre
constexpr float kCut = 0.45f;        // the ground under the road lies this far below it
// Ground beside the road stays level with it for this far beyond the kerb: a grid cell reaching
// over the kerb must not rise through the asphalt.
constexpr float kLevelBeyondKerb = 15;
constexpr float kFillFromKerb = 3;  // beyond the kerb, before the slope falls to the valley
constexpr float kFillBlend = 18;
constexpr float kBlend = 30;         // and then meets the mountain over this many metres
constexpr float kVillageLevel = 26;  // more level ground for the houses
constexpr float kVillageFade = 40;   // metres beyond the village where it fades
constexpr float kNoiseLarge = 9, kNoiseLargeScale = 1.0f / 220;
constexpr float kNoiseSmall = 2.5f, kNoiseSmallScale = 1.0f / 55;
constexpr float kGorgeDepth = 30;
constexpr float kGorgeReach = 320;  // the gorge fades out this far up and down the mountain
constexpr float kRidgeHeight = 18;  // the rock over the tunnel, above the road
constexpr float kRidgeFade = 40;    // metres before and after the tunnel where the ridge rises
constexpr float kTunnelRockHalfWidth = 10.5f;
constexpr float kPortalInset = 4;  // metres into the tunnel where the ground closes over the road
constexpr float kPortalOpen = 3;   // and out of it where the ground is left open
constexpr float kPassTop = 1550;   // beyond this far uphill the mountain levels to the pass
constexpr float kValleyFloor = -260;  // and below this it levels to the valley
constexpr float kLakeSize = 0.2f;     // radius, as a share of the lake's stretch of road
constexpr float kLakeRim = 1.25f;     // radii: the bank, and the shelf's outer edge
constexpr float kLakeShelf = 1.6f;
constexpr float kLakeFromRoad = 30;  // metres from the kerb to the shelf's edge
constexpr float kLakeDepth = 2.5f, kLakeBank = 1;

float Smooth(float edge0, float edge1, float x) {
    float t = engine::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

}  // namespace

Terrain::Terrain(const RoadDesign& d, const RoadPath& road, const RoadPath* sideRoad,
                 const std::vector<const RoadPath*>& streets)
    : design(d) {
    for (float s = 0; s <= road.Length(); s += kSampleSpacing) {
        RoadSample r = road.At(s);
        samples.push_back({Vec2(r.position.x, r.position.z), s, r.position.y});
    }
    if (sideRoad)
        for (float s = 0; s <= sideRoad->Length(); s += kSampleSpacing) {
            RoadSample r = sideRoad->At(s);
            samples.push_back({Vec2(r.position.x, r.position.z), d.sideRoad.at, r.position.y});
        }
    for (size_t k = 0; k < streets.size() && k < d.crossStreets.size(); ++k)
        for (float s = 0; s <= streets[k]->Length(); s += kSampleSpacing) {
            RoadSample r = streets[k]->At(s);
            samples.push_back(
                {Vec2(r.position.x, r.position.z), d.crossStreets[k].at, r.position.y});
        }
    for (int i = 0; i < int(samples.size()); ++i) {
        Vec2 p = samples[i].xz;
        buckets[Key(int(std::floor(p.x / kBucket)), int(std::floor(p.y / kBucket)))].push_back(i);
    }
    uint32_t seed = d.seed * 2654435761u;
    noiseOffset = Vec2(float(seed % 9973), float((seed / 9973) % 9973));

    RoadSample bridge = road.At(d.bridge.Middle());
    gorgeCentre = Vec2(bridge.position.x, bridge.position.z);
    gorgeAcross = glm::normalize(Vec2(bridge.forward.x, bridge.forward.z));
    gorgeFloor = bridge.position.y - kGorgeDepth;

    // The lake lies on the valley side of its stretch, below the road.
    RoadSample lake = road.At(d.lake.Middle());
    lakeRadius = d.lake.length * kLakeSize;
    Vec2 right(lake.right.x, lake.right.z);
    Vec2 mid(lake.position.x, lake.position.z);
    float side = Natural(mid + right * 40.0f) < Natural(mid - right * 40.0f) ? 1.0f : -1.0f;
    Vec2 centre = mid + right * side * (lakeRadius * kLakeShelf + d.roadWidth / 2 + kLakeFromRoad);
    lakeCentre = Vec3(centre.x, Natural(centre) + kLakeBank, centre.y);
}

Terrain::Near Terrain::Nearest(Vec2 xz) const {
    Near best{kFar, 0, 0};
    int cx = int(std::floor(xz.x / kBucket)), cz = int(std::floor(xz.y / kBucket));
    int reach = int(std::ceil(kReach / kBucket));
    float weights = 0, heights = 0;
    for (int i = cx - reach; i <= cx + reach; ++i)
        for (int j = cz - reach; j <= cz + reach; ++j) {
            auto it = buckets.find(Key(i, j));
            if (it == buckets.end()) continue;
            for (int index : it->second) {
                const Sample& s = samples[index];
                float d = glm::length(s.xz - xz);
                if (d > kReach) continue;
                if (d < best.distance) best = {d, s.along, s.height};
                // Near points count far more, so that where two bends pass close (inside a
                // hairpin) the ground slopes from one to the other instead of stepping.
                float w = 1.0f / std::pow(d * d + 4.0f, 2.0f);
                weights += w;
                heights += w * s.height;
            }
        }
    if (weights > 0) best.roadHeight = heights / weights;
    return best;
}

float Terrain::Natural(Vec2 xz) const {
    float up = glm::dot(xz, design.uphill);
    // Level out towards the pass and the valley floor, so the grid's far edge is no wall.
    float climb = std::clamp(up, kValleyFloor, kPassTop);
    float h = design.slope * climb + 0.05f * (up - climb);
    Vec2 q = xz + noiseOffset;
    h += kNoiseLarge * glm::perlin(q * kNoiseLargeScale);
    h += kNoiseSmall * glm::perlin(q * kNoiseSmallScale);
    return h;
}

float Terrain::Height(Vec2 xz) const {
    float h = Natural(xz);
    Near n = Nearest(xz);
    if (n.distance < kReach) {
        float level = design.roadWidth / 2 + kLevelBeyondKerb;
        const float inVillage =
            1 - Smooth(0, kVillageFade,
                       std::max(design.village.at - n.along, n.along - design.village.End()));
        level += kVillageLevel * inVillage;
        // Where the mountain rises above the road it is cut level well beyond the kerb; where
        // it falls away it may fall from the verge, since it cannot rise through the road. A
        // town's streets lie on level ground on both sides, where its shops and houses stand.
        float target = n.roadHeight - kCut;
        float cut = Smooth(level, std::min(level + kBlend, kReach), n.distance);
        float fillFrom = design.roadWidth / 2 + kFillFromKerb;
        if (!design.crossStreets.empty()) fillFrom = glm::mix(fillFrom, level, inVillage);
        float fill = Smooth(fillFrom, fillFrom + kFillBlend, n.distance);
        h = target + std::max(0.0f, h - target) * cut + std::min(0.0f, h - target) * fill;

        // The ridge the tunnel goes through: over the tunnel, and rising beside the road before
        // and after it, which makes a cutting up to each portal.
        // The ridge closes over the road only well inside the rock, so that no facet of ground
        // leans across a portal.
        float outside = std::max(design.tunnel.at + kPortalInset - n.along,
                                 n.along - design.tunnel.End() + kPortalInset);
        float alongRidge = 1 - Smooth(0, kRidgeFade, outside);
        float beside = outside > 0
                           ? Smooth(design.roadWidth / 2 + 3, design.roadWidth / 2 + 14, n.distance)
                           : 1.0f;
        float across = 1 - Smooth(kTunnelRockHalfWidth + 4, kReach, n.distance);
        float ridge = n.roadHeight + kRidgeHeight * alongRidge * beside * across;
        if (alongRidge > 0) h = std::max(h, glm::mix(h, ridge, alongRidge * beside * across));
    }

    // The gorge under the bridge: a V cut across the road, fading up and down the mountain.
    Vec2 rel = xz - gorgeCentre;
    float across = std::abs(glm::dot(rel, gorgeAcross));
    float along = std::abs(glm::dot(rel, Vec2(-gorgeAcross.y, gorgeAcross.x)));
    float halfWidth = design.bridge.length / 2 - 4;
    float v = std::max(0.0f, 1 - across / halfWidth) *
              (1 - Smooth(kGorgeReach * 0.5f, kGorgeReach, along));
    if (v > 0) h = glm::mix(h, std::min(h, gorgeFloor + 0.05f * along), v);

    // The lake's basin, on a shelf of its own that holds the water in on the valley side.
    float r = glm::length(xz - Vec2(lakeCentre.x, lakeCentre.z));
    if (r < lakeRadius * kLakeShelf) {
        float bed = lakeCentre.y - kLakeDepth +
                    Smooth(lakeRadius * 0.8f, lakeRadius * kLakeRim, r) * (kLakeDepth + kLakeBank);
        h = r < lakeRadius * kLakeRim
                ? bed
                : glm::mix(lakeCentre.y + kLakeBank, h,
                           Smooth(lakeRadius * kLakeRim, lakeRadius * kLakeShelf, r));
    }
    return h;
}

bool Terrain::InTunnelRock(Vec2 xz) const {
    Near n = Nearest(xz);
    return n.distance < kTunnelRockHalfWidth && design.tunnel.Contains(n.along, kPortalOpen);
}

}  // namespace content
