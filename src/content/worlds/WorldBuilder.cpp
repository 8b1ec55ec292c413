/*
 * Turns a road design into a mountain world to drive in. The constructor lays the road's path, the
 * roads across it and the terrain, and samples the main road into sections 2 m apart; Build then
 * runs the steps that make shapes from those sections. Visible shapes collect in the `lit` and
 * `glow` builders, split into 48 m squares, while colliders sit on objects of their own. Finish
 * turns the squares into meshes, so it has to come last. BuildRoadWorld adds the traffic network
 * and a camera, and OpenSky sets the light and fog.
 */
#include "content/worlds/WorldBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/CollisionLayers.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/TrafficRoads.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace content {

using lowpoly::Face;
using lowpoly::Facing;
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

const Vec4 kAsphalt{0.29f, 0.30f, 0.33f, 1};
const Vec4 kCentreLine{1.0f, 0.78f, 0.16f, 1};
const Vec4 kEdgeLine{0.95f, 0.95f, 0.92f, 1};
const Vec4 kShoulder{0.55f, 0.55f, 0.57f, 1};
const Vec4 kSteel{0.70f, 0.73f, 0.77f, 1};
const Vec4 kPost{0.45f, 0.47f, 0.50f, 1};
const Vec4 kTrunk{0.40f, 0.27f, 0.17f, 1};

// Sections start at 0 and are evenly spaced, so section i lies 2i metres along; SectionIndex and
// the run lengths in BuildRails count on this.
constexpr float kSectionSpacing = 2;  // metres between the road's cross-sections
constexpr float kTile = 48;           // metres: the renderer's chunk square
constexpr float kMarkingLift = 0.03f;
constexpr float kLineWidth = 0.16f;
constexpr float kEdgeLineInset = 0.35f;
// Both are multiples of the section spacing, because Pave paints or skips a whole piece: the
// pieces starting at 0 and 2 m get the line, those at 4 to 10 m do not.
constexpr float kDash = 4, kDashPeriod = 12;
constexpr float kShoulderWidth = 1.3f;
constexpr float kShoulderDip = 0.04f;  // the shoulder's outer edge lies this far below the road
constexpr float kVergeWidth = 4, kVergeDrop = 1.6f;
constexpr float kRailOffset = 0.9f;  // beyond the kerb
constexpr float kRailHeight = 0.62f, kPostHeight = 0.8f;
// A side counts as valley when the ground 25 m beyond the kerb is more than 3 m below the road.
constexpr float kValleyProbe = 25, kValleyDrop = 3;
constexpr float kShortestGap = 16, kShortestRail = 24;  // metres
// The ledge that catches a vehicle gone over the valley edge: below the road and beyond the verge.
constexpr float kEdgeCatchDepth = 2.5f, kEdgeCatchGap = 0.5f, kEdgeCatchWidth = 40;
constexpr float kGridCell = 10;
// Ground farther out is drawn but has no collider.
constexpr float kColliderReach = 70;  // the terrain collider covers this far from the road
constexpr float kGridMargin = 520;
constexpr float kRockSlope = 0.85f;  // steeper than this, snow does not lie
constexpr float kNearTrees = 60, kFarTrees = 260;
// Patches of crops: the noise's scale in metres, the share above which a facet is a field, and
// the steepest ground they grow on.
constexpr float kFieldPatch = 70, kFieldShare = 0.3f, kFieldSlope = 0.3f;
constexpr float kForestDensity = 0.85f;  // the share of places in a forest that hold a tree
constexpr float kTunnelRockReach = 22;   // metres: the rock over the tunnel spreads this far
// The side road: level where it crosses, then climbing or falling with the mountain.
constexpr float kSideLevel = 9, kSideGrade = 0.08f, kSidePointSpacing = 5;

}  // namespace

// Hashes a number to a share in [0, 1). Equal input gives equal output, so a place keeps its look
// from run to run. The + 1 keeps input 0 from hashing to 0, and dividing 24 bits by 2^24 is exact
// in a float, so the result never rounds up to 1. The multiplications are meant to wrap.
float Scatter01(uint32_t i) {
    uint32_t h = (i + 1) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0x1000000);
}

// Starts from default settings, so that what an earlier world set and `sky` does not mention is
// gone.
void OpenSky(engine::World& world, const WorldSky& sky) {
    auto& air = engine::RenderSettings::Active();
    air = engine::RenderSettings{};
    air.skyZenith = sky.zenith;
    air.skyHorizon = sky.horizon;
    air.skyBelowHorizon = sky.belowHorizon;
    air.sunGlow = sky.sunGlow;
    air.ambientSky = sky.ambientSky;
    air.ambientGround = sky.ambientGround;
    air.fogStart = sky.fogStart;
    air.fogEnd = sky.fogEnd;
    air.fogMax = sky.fogMax;
    Object& sun = world.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles(sky.sunAngles);
    auto& light = sun.Add<engine::Light>();
    light.color = sky.sunColour;
    light.intensity = sky.sunIntensity;
}

// Build has to run first, since it puts the RoadNetwork on the road object that is read here. The
// main road leads the list because junctions are made where a road crosses one laid before it.
// Half of the half width is the middle of a lane: on an 8 m road, 2 m from the centre line.
Object& BuildRoadWorld(engine::World& world, WorldBuilder& builder, float farClip) {
    constexpr float kCameraBehind = 9, kCameraAbove = 4;
    Object& road = builder.Build();
    const RoadNetwork& network = *road.Get<RoadNetwork>();
    // The traffic's network: the road, then the side road and the cross streets across it.
    std::vector<std::vector<Vec3>> roads{ProjectorPlaces(builder.Path())};
    if (auto side = builder.SidePath()) roads.push_back(ProjectorPlaces(*side));
    for (const auto& street : builder.CrossStreets()) roads.push_back(ProjectorPlaces(*street));
    LayTrafficNetwork(world, roads, network.halfWidth / 2);

    RoadSample start = builder.Path().At(0);
    Object& camera = world.CreateObject("Main Camera");
    camera.AddTag("MainCamera");
    camera.GetTransform().SetPosition(start.position - start.forward * kCameraBehind +
                                      Vec3(0, kCameraAbove, 0));
    camera.GetTransform().LookAt(builder.Path().At(25).position + Vec3(0, 1, 0));
    camera.Add<engine::Camera>().farClip = farClip;
    return road;
}

// Picks the builder for the square that holds `where`, making it at first use. Floor, not
// truncation, keeps x = -1 in square -1 instead of sharing square 0 with x = 1. A shape goes whole
// into the square of the one point asked for, even if it reaches over the edge.
MeshBuilder& WorldBuilder::Tiles::At(Vec3 where) {
    auto [square, fresh] =
        squares.try_emplace({int(std::floor(where.x / kTile)), int(std::floor(where.z / kTile))});
    if (fresh) square->second.withUvs = false;  // the scenery is not textured
    return square->second;
}

// The order matters: the cross roads are placed on the main path, and the terrain is cut for all
// of them. Terrain has a reference to a design as a member, so it is handed this object's own
// copy, which lives as long as the builder, and not the argument.
WorldBuilder::WorldBuilder(engine::World& w, RoadDesign d, WorldLook l)
    : world(w), design(std::move(d)), look(l), halfWidth(design.roadWidth / 2) {
    path = std::make_shared<RoadPath>(design.points);
    // Makes a road through the crossing along the world's z axis, whatever the main road's
    // heading. It is level for 9 m either way, then climbs towards +z and falls towards -z at 8 %:
    // 50 m out the height differs by (50 - 9) * 0.08 = 3.28 m.
    auto across = [this](const RoadPlace& place) {
        Vec3 crossing = path->At(place.at).position;
        std::vector<Vec3> points;
        const float half = place.length / 2;
        // The small tolerance keeps the last point when adding up the steps overshoots `half` by a
        // rounding error.
        for (float dz = -half; dz <= half + 1e-3f; dz += kSidePointSpacing) {
            float rise = std::max(0.0f, std::abs(dz) - kSideLevel) * kSideGrade;
            points.push_back(crossing + Vec3(0, dz < 0 ? -rise : rise, dz));
        }
        return std::make_shared<RoadPath>(points);
    };
    // Without a side road `side` stays null, which the other methods test for.
    if (design.sideRoad.length > 0) side = across(design.sideRoad);
    std::vector<const RoadPath*> more;
    for (const RoadPlace& street : design.crossStreets) {
        streets.push_back(across(street));
        // The raw pointer is to the path itself, which `streets` owns, so it stays good when the
        // vector grows.
        more.push_back(streets.back().get());
    }
    terrain = std::make_unique<Terrain>(design, *path, side.get(), more);
    lit.material = std::make_shared<engine::Material>();
    glow.material = std::make_shared<engine::Material>();
    glow.material->unlit = true;

    // The last section can lie up to 2 m short of the path's end. At least the one at 0 is made,
    // so `sections` is never empty.
    for (float s = 0; s <= path->Length(); s += kSectionSpacing) {
        RoadSample r = path->At(s);
        sections.push_back({r.position, r.forward, r.right, s, path->Bank(s)});
    }
}

// Gives the point `offset` metres to the right of the centre line (left when negative) and `lift`
// above the banked surface. The bank is a rise per metre to the right: at 0.05, the point 4 m
// right is 0.2 m higher and the one 4 m left 0.2 m lower.
Vec3 WorldBuilder::Across(const Section& s, float offset, float lift) const {
    return s.position + s.right * offset + engine::kUp * (offset * s.bank + lift);
}

// True within `margin` metres along the main road of a cross street or the side road, the limit
// itself not counted.
bool WorldBuilder::AtCrossing(float along, float margin) const {
    for (const RoadPlace& street : design.crossStreets)
        if (std::abs(along - street.at) < margin) return true;
    return side && std::abs(along - design.sideRoad.at) < margin;
}

// The height a thing stands at: the higher of the mountain and the road's surface, worked out from
// the same cross-section that Pave draws. A change to the shoulder or verge there has to be made
// here too.
float WorldBuilder::SurfaceAt(Vec3 p) const {
    const float ground = GroundAt(p);
    const RoadPath::Projection q = path->Project(p);
    // Beyond either end of the road there is only the mountain.
    const RoadSample foot = path->At(q.distance);
    if (std::abs(glm::dot(p - foot.position, foot.forward)) > kSectionSpacing) return ground;
    const float out = std::abs(q.offset), shoulder = halfWidth + kShoulderWidth;
    // The same conditions under which BuildRoad asks Pave for verges. Where there are none, the
    // road ends at the shoulder's outer edge.
    const bool verges = !design.bridge.Contains(q.distance) &&
                        !design.tunnel.Contains(q.distance) &&
                        !AtCrossing(q.distance, shoulder + 1);
    if (out > (verges ? shoulder + kVergeWidth : shoulder)) return ground;
    // As `Pave` lays it: level asphalt, the shoulder a little lower, the verge falling away.
    float lift = 0;
    // Falls evenly from -0.04 m at the shoulder's edge to -1.6 m at the verge's: 2 m out on the 4
    // m verge it is -0.04 - 0.5 * 1.56 = -0.82 m.
    if (out > shoulder)
        lift = -kShoulderDip - (out - shoulder) / kVergeWidth * (kVergeDrop - kShoulderDip);
    else if (out > halfWidth)
        lift = -kShoulderDip * (out - halfWidth) / kShoulderWidth;
    const Section& s = sections[SectionIndex(q.distance)];
    return std::max(ground, s.position.y + q.offset * s.bank + lift);
}

// The section at or just before `along`: 7.5 m gives index 3, at 6 m. Negative values are raised
// to 0 before the cast, as a negative float has no defined value as a size_t, and values past the
// end give the last section.
size_t WorldBuilder::SectionIndex(float along) const {
    return std::min(size_t(std::max(along, 0.0f) / kSectionSpacing), sections.size() - 1);
}

// Makes the bare, tagged object; the caller adds the collider component. A null tag means none.
Object& WorldBuilder::Collider(const char* name, const char* tag, Object& parent) {
    Object& o = world.CreateObject(name, &parent);
    if (tag) o.AddTag(tag);
    return o;
}

// Lays a box from `a` to `b`, with that line along the middle of its bottom face; hence the centre
// raised by half the height. The line must not be vertical, since its cross product with up would
// then be zero and give no right direction.
void WorldBuilder::BoxCollider(const char* name, const char* tag, Object& parent, Vec3 a, Vec3 b,
                               float width, float height) {
    Vec3 forward = b - a;
    float length = glm::length(forward);
    // Two points in the same place have no direction to turn the box to, so nothing is made.
    if (length < 1e-3f) return;
    forward /= length;
    Vec3 right = glm::normalize(glm::cross(engine::kUp, forward));
    Vec3 up = glm::cross(forward, right);
    Object& o = Collider(name, tag, parent);
    o.GetTransform().SetPositionAndRotation((a + b) * 0.5f,
                                            glm::quat_cast(engine::Mat3(right, up, forward)));
    auto& box = o.Add<engine::BoxCollider>();
    box.center = {0, height / 2, 0};
    box.size = {width, height, length};
}

// Runs the building steps and returns the road object. The network is filled in first, sharing the
// builder's paths. BuildTrees comes late because Busy keeps trees off the places in `occupied`,
// and an entry added after it would be ignored. Finish empties the tile builders, so a shape added
// to them later would not be seen.
Object& WorldBuilder::Build() {
    Object& road = world.CreateObject(kRoadObject);
    auto& network = road.Add<RoadNetwork>();
    network.path = path;
    network.halfWidth = halfWidth;
    network.village = design.village;
    network.bridge = design.bridge;
    network.lake = design.lake;
    network.tunnel = design.tunnel;
    network.sideRoad = side;

    BuildRoad(road);
    BuildSideRoad(road);
    BuildRails(road);
    BuildTerrain();
    BuildVillage();
    BuildBridge();
    BuildTunnel(road);
    BuildLake();
    BuildRoadside(road);
    BuildRoadLamps();
    BuildHairpinSigns();
    BuildFarms();
    BuildWaterfall();
    BuildTrees();
    BuildHorizon();
    Finish();
    return road;
}

// Lays the main road piece by piece between neighbouring sections, all into one collider. Bridge
// and tunnel get no verges, and neither does a crossing, where a falling verge would cut across
// the other road. Each piece is judged by its starting section.
void WorldBuilder::BuildRoad(Object& road) {
    Object& surface = Collider("Road Surface", kRoadTag, road);
    surface.AddTag(kGroundTag);
    auto& collider = surface.Add<engine::MeshCollider>();
    collider.layer = kGroundLayer;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section &a = sections[i], &b = sections[i + 1];
        bool open = !design.bridge.Contains(a.along) && !design.tunnel.Contains(a.along);
        // The side road meets the road where its edge lines and snow banks stop.
        Pave(a, b, collider, !AtCrossing(a.along, halfWidth),
             open && !AtCrossing(a.along, halfWidth + kShoulderWidth + 1));
    }
}

void WorldBuilder::BuildSideRoad(Object& road) {
    if (side) PaveAcross(*side, road);
    for (const auto& street : streets) PaveAcross(*street, road);
}

// Samples the street into sections as the constructor does for the main road, but with no bank, so
// that Pave can be used for both.
void WorldBuilder::PaveAcross(const RoadPath& street, Object& road) {
    Object& surface = Collider("Road Surface", kRoadTag, road);
    surface.AddTag(kGroundTag);
    auto& collider = surface.Add<engine::MeshCollider>();
    collider.layer = kGroundLayer;
    // The street's points were laid evenly to both sides of the crossing, so its middle is where
    // it meets the main road.
    const float middle = street.Length() / 2;
    std::vector<Section> across;
    for (float s = 0; s <= street.Length(); s += kSectionSpacing) {
        RoadSample r = street.At(s);
        across.push_back({r.position, r.forward, r.right, s, 0});
    }
    // Paved up to the road's kerbs from either side.
    for (size_t i = 0; i + 1 < across.size(); ++i)
        if (std::abs(across[i].along - middle) >= halfWidth &&
            std::abs(across[i + 1].along - middle) >= halfWidth)
            Pave(across[i], across[i + 1], collider, true, true);
}

// Draws one piece of road between two sections and adds its part of the collider. Offsets run from
// left to right, and each strip gets a lift for either edge, which is how the shoulder and verge
// slope away.
void WorldBuilder::Pave(const Section& a, const Section& b, engine::MeshCollider& collider,
                        bool edgeLines, bool verges) {
    const float kerb = halfWidth, shoulder = halfWidth + kShoulderWidth;
    const float edge = halfWidth - kEdgeLineInset;
    {
        MeshBuilder& m = lit.At(a.position);
        auto strip = [&](float o0, float o1, float l0, float l1) {
            Face(m, Across(a, o0, l0), Across(b, o0, l0), Across(b, o1, l1), Across(a, o1, l1),
                 engine::kUp);
        };
        // Two lanes, so that light and haze are worked out at the centre too.
        m.color = kAsphalt;
        strip(-kerb, 0, 0, 0);
        strip(0, kerb, 0, 0);
        if (edgeLines) {
            m.color = kEdgeLine;
            // The markings float 3 cm above the asphalt; in the same plane the two would flicker
            // against each other.
            strip(-edge - kLineWidth, -edge, kMarkingLift, kMarkingLift);
            strip(edge, edge + kLineWidth, kMarkingLift, kMarkingLift);
        }
        if (std::fmod(a.along, kDashPeriod) < kDash) {
            m.color = kCentreLine;
            strip(-kLineWidth / 2, kLineWidth / 2, kMarkingLift, kMarkingLift);
        }
        m.color = kShoulder;
        strip(-shoulder, -kerb, -kShoulderDip, 0);
        strip(kerb, shoulder, 0, -kShoulderDip);
        // The verges are drawn but not added to the collider; wheels out there meet the terrain's.
        if (verges) {
            m.color = look.verge;
            strip(-shoulder - kVergeWidth, -shoulder, -kVergeDrop, -kShoulderDip);
            strip(shoulder, shoulder + kVergeWidth, -kShoulderDip, -kVergeDrop);
        }

        // The collider takes the paved road and its shoulders.
        uint32_t base = uint32_t(collider.vertices.size());
        for (const Section* s : {&a, &b})
            for (float o : {-shoulder, -kerb, kerb, shoulder})
                collider.vertices.push_back(Across(*s, o, std::abs(o) > kerb ? -kShoulderDip : 0));
        // The eight corners are four across `a`, then four across `b`, left to right, so k = 0, 1,
        // 2 are the left shoulder, the lanes and the right shoulder. Corners are not shared with
        // the next piece.
        for (uint32_t k = 0; k < 3; ++k) {
            uint32_t a0 = base + k, a1 = base + k + 1, b0 = base + 4 + k, b1 = base + 5 + k;
            collider.indices.insert(collider.indices.end(), {a0, b0, b1, a0, b1, a1});
        }
    }
}

// Decides for each side and section whether there is a rail, tidies the result, then builds posts
// or parapets. `valley` records the raw test, without the tidying, for BuildEdgeCatch. `rails` is
// a member and keeps its final state after this method.
void WorldBuilder::BuildRails(Object& road) {
    // A side is on the valley where the ground beyond the verge lies well below the road.
    std::vector<bool> valley[2];
    for (int side = 0; side < 2; ++side) {
        float sign = side ? 1.0f : -1.0f;
        std::vector<bool>& on = rails[side];
        on.resize(sections.size());
        for (size_t i = 0; i < sections.size(); ++i) {
            const Section& s = sections[i];
            Vec3 probe = s.position + s.right * sign * (halfWidth + kValleyProbe);
            bool low = GroundAt(probe) < s.position.y - kValleyDrop;
            bool bridge = design.bridge.Contains(s.along, 6);
            // Rails stop 4 m clear of the tunnel, while the ledge's flags run right up to it.
            on[i] = (low || bridge) && !design.tunnel.Contains(s.along, 4);
            valley[side].push_back((low || bridge) && !design.tunnel.Contains(s.along));
        }
        // Close short gaps, then drop short runs: a rail that starts and stops looks broken.
        auto runs = [&](bool value, float shortest) {
            size_t i = 0;
            while (i < on.size()) {
                size_t j = i;
                while (j < on.size() && on[j] == on[i]) ++j;
                // Flips a run that is too short, but leaves one that touches either end of the
                // road, as its true length is unknown. With sections 2 m apart, a gap of 7 (14 m)
                // is closed and one of 8 (16 m) stays.
                if (on[i] == value && (j - i) * kSectionSpacing < shortest && i > 0 &&
                    j < on.size())
                    std::fill(on.begin() + long(i), on.begin() + long(j), !value);
                i = j;
            }
        };
        // Gaps are closed before the crossings are cut, or the closing could put a rail across the
        // side road. Short rails are dropped after the cut, so that stubs it leaves behind go too.
        runs(false, kShortestGap);
        // The side road passes between the rails.
        for (size_t i = 0; i < sections.size(); ++i)
            if (AtCrossing(sections[i].along, halfWidth + kShoulderWidth + 2))
                on[i] = valley[side][i] = false;
        runs(true, kShortestRail);
    }

    Object& parent = world.CreateObject("Rails", &road);
    for (int side = 0; side < 2; ++side) {
        float sign = side ? 1.0f : -1.0f;
        // Each span covers two pieces of road, 4 m, and needs a rail at both ends.
        for (size_t i = 0; i + 2 < sections.size(); i += 2) {
            if (!rails[side][i] || !rails[side][i + 2]) continue;
            const Section &a = sections[i], &b = sections[i + 2];
            bool bridge = design.bridge.Contains(a.along);
            float offset = sign * (halfWidth + kRailOffset);
            Vec3 pa = Across(a, offset), pb = Across(b, offset);
            MeshBuilder& m = lit.At(pa);
            Vec3 out = a.right * sign;
            if (bridge) {
                // A concrete parapet along the deck.
                m.color = kShoulder;
                Vec3 inA = pa - out * 0.15f, inB = pb - out * 0.15f;
                Vec3 outA = pa + out * 0.15f, outB = pb + out * 0.15f;
                Vec3 up(0, 0.9f, 0);
                Face(m, inA, inB, inB + up, inA + up, -out);
                Face(m, outA, outB, outB + up, outA + up, out);
                Face(m, inA + up, inB + up, outB + up, outA + up, engine::kUp);
            } else {
                m.color = kPost;
                // The post reaches from 0.1 m below the surface to 0.7 m above it, so no gap shows
                // at its foot.
                m.Box(pa + Vec3(0, kPostHeight / 2 - 0.1f, 0), {0.12f, kPostHeight, 0.12f});
                m.color = kSteel;
                Vec3 low(0, kRailHeight - 0.16f, 0), high(0, kRailHeight + 0.16f, 0);
                Vec3 skin = out * 0.08f;
                Face(m, pa - skin + low, pb - skin + low, pb - skin + high, pa - skin + high, -out);
                Face(m, pa + low, pb + low, pb + high, pa + high, out);
                Face(m, pa - skin + high, pb - skin + high, pb + high, pa + high, engine::kUp);
            }
            // The collider matches the 0.3 m by 0.9 m parapet. For a steel rail it is thicker than
            // the sheet and 1 m high, a little above the rail's top at 0.78 m.
            BoxCollider("Rail", kRailTag, parent, pa, pb, 0.3f, bridge ? 0.9f : kPostHeight + 0.2f);
        }
    }
    BuildEdgeCatch(road, valley);
}

void WorldBuilder::BuildEdgeCatch(Object& road, const std::vector<bool> (&valley)[2]) {
    // A ledge out of sight below the valley side, beyond the verge: a vehicle that goes over the
    // edge lands on it and has crashed, where the slope below would let it roll on for ever.
    Object& ledge = Collider("Valley Edge", kObstacleTag, road);
    auto& collider = ledge.Add<engine::MeshCollider>();
    collider.layer = kEdgeCatchLayer;
    const float verge = halfWidth + kShoulderWidth + kVergeWidth;
    const float inner = verge + kEdgeCatchGap;
    // Where the road comes back below (a hairpin's other leg), the ledge stops short of it.
    auto reach = [&](size_t i, float sign) {
        const Section& s = sections[i];
        float outer = inner + kEdgeCatchWidth;
        for (const Section& o : sections) {
            // Sections this close along the road belong to the same leg and must not shorten its
            // own ledge.
            if (std::abs(o.along - s.along) < kEdgeCatchWidth + verge) continue;
            Vec3 d = o.position - s.position;
            d.y = 0;
            float across = glm::dot(d, s.right) * sign;
            // Leaves out road on the other side, and road too far ahead or behind to lie under
            // this stretch.
            if (across <= 0 || std::abs(glm::dot(d, s.forward)) > kEdgeCatchWidth) continue;
            outer = std::min(outer, across - verge - kEdgeCatchGap);
        }
        return outer;
    };
    for (int side = 0; side < 2; ++side) {
        float sign = side ? 1.0f : -1.0f;
        std::vector<float> outer(sections.size(), 0);
        for (size_t i = 0; i < sections.size(); ++i)
            if (valley[side][i]) outer[i] = reach(i, sign);
        for (size_t i = 0; i + 1 < sections.size(); ++i) {
            // The nearer of the two limits holds for the whole piece, so that neither end reaches
            // the other leg. Pieces left less than 0.5 m wide are dropped.
            float o = std::min(outer[i], outer[i + 1]);
            if (!valley[side][i] || !valley[side][i + 1] || o < inner + kEdgeCatchGap) continue;
            uint32_t base = uint32_t(collider.vertices.size());
            for (const Section* s : {&sections[i], &sections[i + 1]})
                for (float across : {inner, o})
                    collider.vertices.push_back(s->position + s->right * (sign * across) -
                                                engine::kUp * kEdgeCatchDepth);
            collider.indices.insert(collider.indices.end(),
                                    {base, base + 2, base + 3, base, base + 3, base + 1});
        }
    }
}

// Samples the terrain on a 10 m grid around the road and draws two triangles for each cell.
// Heights are worked out once per corner and shared by the cells around it, so neighbours meet
// without cracks. The grid reaches at least 520 m past the road's bounds before it is cut to whole
// cells.
void WorldBuilder::BuildTerrain() {
    Vec2 lo(1e9f), hi(-1e9f);
    for (const Section& s : sections) {
        lo = glm::min(lo, Vec2(s.position.x, s.position.z));
        hi = glm::max(hi, Vec2(s.position.x, s.position.z));
    }
    // Whole tiles, so that each tile of ground is one of the renderer's chunks.
    lo = glm::floor((lo - kGridMargin) / kTile) * kTile;
    hi = glm::ceil((hi + kGridMargin) / kTile) * kTile;
    int across = int((hi.x - lo.x) / kGridCell), deep = int((hi.y - lo.y) / kGridCell);
    std::vector<float> heights(size_t(across + 1) * size_t(deep + 1));
    std::vector<float> nearest(heights.size());
    std::vector<bool> open(heights.size());
    // Row by row along z; a row has one corner more than it has cells.
    auto index = [&](int i, int j) { return size_t(j) * size_t(across + 1) + size_t(i); };
    for (int j = 0; j <= deep; ++j)
        for (int i = 0; i <= across; ++i) {
            Vec2 p = lo + Vec2(i, j) * kGridCell;
            heights[index(i, j)] = terrain->Height(p);
            nearest[index(i, j)] = terrain->Nearest(p).distance;
            open[index(i, j)] = terrain->InTunnelRock(p);
        }

    Object& ground = world.CreateObject("Terrain");
    ground.AddTag(kOffroadTag);
    ground.AddTag(kGroundTag);
    auto& collider = ground.Add<engine::MeshCollider>();
    collider.layer = kGroundLayer;
    for (int j = 0; j < deep; ++j)
        for (int i = 0; i < across; ++i) {
            size_t c[4] = {index(i, j), index(i, j + 1), index(i + 1, j + 1), index(i + 1, j)};
            // One corner in the tunnel's rock is enough to leave the cell out, for drawing and for
            // driving alike.
            if (open[c[0]] || open[c[1]] || open[c[2]] || open[c[3]]) continue;
            Vec3 p[4];
            // The corners go round from (0, 0) by +z, then +x, then back, which makes the normals
            // below point up.
            for (int k = 0; k < 4; ++k) {
                Vec2 xz = lo + Vec2(i + (k == 2 || k == 3), j + (k == 1 || k == 2)) * kGridCell;
                p[k] = Vec3(xz.x, heights[c[k]], xz.y);
            }
            MeshBuilder& m = lit.At(p[0]);
            for (auto [x, y, z] : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
                Vec3 n = glm::normalize(glm::cross(p[y] - p[x], p[z] - p[x]));
                // The slope as rise over run, from the normal: 45 degrees gives 1, and the rock
                // limit of 0.85 is about 40 degrees. The floor of 0.001 avoids dividing by zero on
                // a sheer face.
                float steep = std::sqrt(1 - n.y * n.y) / std::max(n.y, 1e-3f);
                uint32_t cell = uint32_t(j * across + i) * 2 + uint32_t(x + y + z);
                Vec4 level = look.ground;
                // An alpha of 0 in `look.fields` switches the crops off, here and in BuildTrees.
                if (look.fields.w > 0 && steep < kFieldSlope &&
                    glm::perlin(Vec2(p[x].x, p[x].z) / kFieldPatch) > kFieldShare)
                    level = look.fields;
                m.color =
                    steep > kRockSlope
                        ? (Scatter01(cell) < 0.5f ? look.rock : look.darkRock)
                        : level * (1 - look.groundJitter + look.groundJitter * Scatter01(cell));
                // The brightness factor above scales alpha as well, so it is set back to opaque.
                m.color.w = 1;
                m.Triangle(p[x], p[y], p[z]);
            }
            bool nearRoad = false;
            // One corner within 70 m of the road is enough. The collider gets four corners of its
            // own for each cell, which keeps the indices simple.
            for (size_t k : c) nearRoad = nearRoad || nearest[k] < kColliderReach;
            if (!nearRoad) continue;
            uint32_t base = uint32_t(collider.vertices.size());
            collider.vertices.insert(collider.vertices.end(), p, p + 4);
            collider.indices.insert(collider.indices.end(),
                                    {base, base + 1, base + 2, base, base + 2, base + 3});
        }
}

// Stacks two or three tiers that overlap and shrink upwards. For 10 m there are three, with feet
// at 1.8, 4.3 and 6.8 m, each 4.2 m tall, so the tip is at 11 m. The trunk starts 0.3 m under the
// ground to hide its foot on a slope.
void WorldBuilder::Pine(MeshBuilder& b, Vec3 base, float height) {
    constexpr int kSides = 5;
    constexpr float kTallPine = 9;  // metres: taller pines get a third tier
    const int tiers = height > kTallPine ? 3 : 2;
    b.color = kTrunk;
    b.Cylinder(base - Vec3(0, 0.3f, 0), 0.06f * height, 0.3f * height, 4, false);
    const float step = 0.75f / float(tiers);  // share of the height between tiers
    for (int t = 0; t < tiers; ++t) {
        float y = height * (0.18f + step * float(t));
        float radius = height * 0.3f * (1 - 0.96f * step * float(t));
        float tall = height * (0.92f - step * float(tiers - 1));  // the top reaches 1.1 H
        Vec3 foot = base + Vec3(0, y, 0);
        // Green below, snow lying on the upper half of each tier.
        b.color = look.pine;
        // The lower half narrows to half the radius, and the snowy cone starts at that radius and
        // height, so the two make one straight side.
        b.Cone(foot, radius, tall * 0.5f, kSides, radius * 0.5f);
        b.color = look.pineTop;
        b.Cone(foot + Vec3(0, tall * 0.5f, 0), radius * 0.5f, tall * 0.5f, kSides);
    }
}

// The lower lump spans 0.32 to 0.92 of the height; the smaller one, set off to one side, reaches
// 1.03.
void WorldBuilder::RoundTree(MeshBuilder& b, Vec3 base, float height) {
    // A leafy crown of two lumps on a trunk, for the broadleaf woods and the meadows.
    b.color = kTrunk;
    b.Cylinder(base - Vec3(0, 0.3f, 0), 0.07f * height, 0.55f * height, 5, false);
    const float r = height * 0.3f;
    b.color = look.farTree;
    b.Sphere(base + Vec3(0, height * 0.62f, 0), r, 2, 6);
    b.color = look.pineTop;
    b.Sphere(base + Vec3(r * 0.3f, height * 0.82f, -r * 0.2f), r * 0.7f, 2, 6);
}

// Whether a tree must keep away: near the village street, by the lake, or within 12 m, measured
// level, of an occupied place. With no lake the radius is 0, and no distance is less than that.
bool WorldBuilder::Busy(Vec3 p, float along, float fromRoad) const {
    constexpr float kVillageStreet = 45;  // metres either side kept clear of woods
    if (design.village.Contains(along, 30) && fromRoad < kVillageStreet) return true;
    float lake = glm::length(Vec2(p.x, p.z) - Vec2(terrain->lakeCentre.x, terrain->lakeCentre.z));
    if (lake < terrain->lakeRadius * 1.7f) return true;
    for (Vec3 o : occupied)
        if (glm::length(Vec2(p.x - o.x, p.z - o.z)) < 12) return true;
    return false;
}

void WorldBuilder::BuildTrees() {
    constexpr float kNearSpacing = 14, kFarSpacing = 22;
    Vec2 lo(1e9f), hi(-1e9f);
    for (const Section& s : sections) {
        lo = glm::min(lo, Vec2(s.position.x, s.position.z));
        hi = glm::max(hi, Vec2(s.position.x, s.position.z));
    }
    lo -= kFarTrees;
    hi += kFarTrees;
    Vec2 forest(float(design.seed % 1000), 37.0f);
    // Two passes over the same area: a fine grid for places within 60 m of the road, then a coarse
    // one for those beyond.
    for (float spacing : {kNearSpacing, kFarSpacing}) {
        bool near = spacing == kNearSpacing;
        // Numbers for the far pass start high, so the two passes do not draw the same random
        // values.
        uint32_t n = near ? 0 : 1u << 30;
        for (float z = lo.y; z < hi.y; z += spacing)
            for (float x = lo.x; x < hi.x; x += spacing) {
                // Counted before any test, so that a place's random numbers do not depend on which
                // others were rejected.
                ++n;
                Vec2 p =
                    Vec2(x, z) + (Vec2(Scatter01(n * 3), Scatter01(n * 3 + 1)) - 0.5f) * spacing;
                // Woods in patches, with clearings between them; dense through a forest.
                Terrain::Near road = terrain->Nearest(p);
                float d = road.distance;
                float patch = glm::perlin((p + forest) / 110.0f);
                bool woods = d < kNearTrees && design.forest.Contains(road.along);
                // In a forest 85 % of places hold a tree. Elsewhere the noise decides: below -0.1
                // is a clearing, and above it the chance is 0.55 + patch, so a patch value of 0.2
                // gives 75 %.
                if (woods ? Scatter01(n * 3 + 2) > kForestDensity
                          : patch < -0.1f || Scatter01(n * 3 + 2) > 0.55f + patch)
                    continue;
                if (d < halfWidth + kShoulderWidth + kVergeWidth + 3) continue;
                // Beyond the terrain's reach of the road every tree is a far one.
                if (near ? d > kNearTrees : d <= kNearTrees) continue;
                Vec3 base(p.x, terrain->Height(p), p.y);
                // The slope comes from the ground 2 m away in x and in z, and has the same limit
                // as bare rock in BuildTerrain, so trees stay off the rock faces.
                float dx = terrain->Height(p + Vec2(2, 0)) - base.y;
                float dz = terrain->Height(p + Vec2(0, 2)) - base.y;
                if (std::sqrt(dx * dx + dz * dz) / 2 > kRockSlope) continue;
                if (Busy(base, road.along, d) || terrain->InTunnelRock(p)) continue;
                // The same noise and threshold as the crops in BuildTerrain, so that trees keep
                // off the fields; change them together. A forest by the road goes ahead of the
                // crops.
                if (!woods && look.fields.w > 0 && glm::perlin(p / kFieldPatch) > kFieldShare)
                    continue;
                if (design.bridge.Contains(road.along, 20) && d < 40) continue;
                // Nor on the rock over the tunnel, which stands above the ground.
                if (design.tunnel.Contains(road.along, kTunnelRockReach) && d < kTunnelRockReach)
                    continue;
                // From 6 up to 12 m, so near pines come in both the two-tier and the three-tier
                // form.
                float height = 6 + 6 * Scatter01(n * 7);
                placed.push_back({Prop::Tree, base});
                MeshBuilder& b = lit.At(base);
                // `look.broadleaf` is the share of round trees among the near ones: 0 gives pines
                // alone, 1 gives none.
                if (near && Scatter01(n * 11) < look.broadleaf) {
                    RoundTree(b, base, height * 0.8f);
                } else if (near) {
                    Pine(b, base, height);
                } else {
                    // One cone for a far tree.
                    b.color = look.farTree;
                    Vec3 top = base + Vec3(0, height * 1.1f, 0);
                    constexpr int kSides = 4;
                    for (int k = 0; k < kSides; ++k) {
                        float a0 = 2 * engine::kPi * float(k) / kSides + float(n);
                        float a1 = a0 + 2 * engine::kPi / kSides;
                        float r = height * 0.3f;
                        // Its rim a little under the ground, which may slope under it.
                        Vec3 b0 = base + Vec3(std::cos(a0) * r, -0.3f, std::sin(a0) * r);
                        Vec3 b1 = base + Vec3(std::cos(a1) * r, -0.3f, std::sin(a1) * r);
                        Facing(b, b0, top, b1, (b0 + b1) * 0.5f - base);
                    }
                }
            }
    }
}

void WorldBuilder::Finish() {
    Object& scenery = world.CreateObject("Scenery");
    // Each tile's builder hands its contents over and goes, and the renderer lets go of them once
    // they are on the GPU, so the scenery is never held twice.
    for (Tiles* tiles : {&lit, &glow}) {
        for (auto& [square, builder] : tiles->squares) {
            // Asking for a square makes it, even if nothing was then added, so empty ones are
            // passed over.
            if (builder.TriangleCount() == 0) continue;
            Object& tile = world.CreateObject("Scenery Tile", &scenery);
            auto& r = tile.Add<engine::MeshRenderer>();
            std::shared_ptr<engine::Mesh> mesh = builder.Take();
            mesh->readable = false;
            r.mesh = std::move(mesh);
            r.material = tiles->material;
            r.isStatic = true;
            // Glowing shapes are unlit and cast no shadow.
            r.castShadows = tiles == &lit;
        }
        tiles->squares.clear();
    }
}

}  // namespace content
