#pragma once
/// Builds a mountain road's world from its design: the road with banking, markings, verges and
/// guard rails; the mountain around it; pines, a village, a bridge over a gorge, a tunnel, a
/// lake, signs, lamps and boulders; the peaks on the horizon. Scenery is static and cut into
/// squares that the renderer merges; every triangle is shaded flat.
///
/// Colliders: the road surface ("Road Surface", tagged "Road"), the mountain near the road
/// ("Terrain", tagged "Offroad"), rails and tunnel walls that keep a vehicle on the road (tagged
/// "Rail"), and what a vehicle must not hit (tagged "obstacle"): boulders, and a ledge below the
/// valley side that catches a vehicle gone over the edge.
/// The "Road" object carries a RoadNetwork for the level builder and the autopilot.
///
/// A road may have a side road straight across it (a village street), and more of them (a town's
/// cross streets): paved and marked like the road, with the road's rails, verges and edge lines
/// cut where they meet.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "content/models/LowPoly.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/Terrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class MeshCollider;
class Object;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kOffroadTag = "Offroad";
inline constexpr const char* kObstacleTag = "obstacle";
inline constexpr const char* kRoadTag = "Road";
/// What the vehicles drive on, whose touches cost no life.
inline constexpr const char* kGroundTag = "MainBase";
inline constexpr const char* kRailTag = "Rail";

/// The colours and the trees that make a world's look, and whether its windows are lit. The
/// defaults are the winter pass's: snow on the ground, the verges, the pines and the roofs, ice on
/// the lake.
struct WorldLook {
    engine::Vec4 ground{0.94f, 0.96f, 0.99f, 1};  // level ground
    float groundJitter = 0.03f;                   // how much one facet of it differs from the next
    /// Crops or hay in patches over the level ground; none while its alpha is 0.
    engine::Vec4 fields{0, 0, 0, 0};
    engine::Vec4 verge{0.90f, 0.93f, 0.97f, 1};  // the banks beside the shoulders
    engine::Vec4 rock{0.47f, 0.49f, 0.55f, 1}, darkRock{0.38f, 0.39f, 0.45f, 1};
    engine::Vec4 pine{0.12f, 0.35f, 0.25f, 1};     // the lower half of each tier of a pine
    engine::Vec4 pineTop{0.94f, 0.96f, 0.99f, 1};  // the upper half of each tier of a pine
    engine::Vec4 farTree{0.16f, 0.36f, 0.29f, 1};
    float broadleaf = 0;  // the share of near trees that are round-crowned ones
    engine::Vec4 roof{0.95f, 0.97f, 1.0f, 1};  // on houses, huts and the shelter
    engine::Vec4 window{0.20f, 0.27f, 0.40f, 1};
    bool litWindows = false;  // windows glow, unshaded, as at dusk
    /// Metres between the street lamps lit all along the road, as on a highway at dusk; none at 0.
    float roadLamps = 0;
    engine::Vec4 water{0.52f, 0.70f, 0.84f, 1};
    engine::Vec4 cap{0.94f, 0.96f, 0.99f, 1};  // on boulders, the rock over the tunnel and peaks
    engine::Vec4 peakRock{0.44f, 0.48f, 0.58f, 1};
};

class WorldBuilder {
public:
    WorldBuilder(engine::World& world, RoadDesign design, WorldLook look = {});
    /// Builds the whole world and returns the "Road" object.
    engine::Object& Build();

    const RoadPath& Path() const { return *path; }
    /// The side road, or null.
    std::shared_ptr<const RoadPath> SidePath() const { return side; }
    /// The cross streets, in the order of the design's `crossStreets`.
    const std::vector<std::shared_ptr<RoadPath>>& CrossStreets() const { return streets; }
    const Terrain& Ground() const { return *terrain; }
    /// The height of what is seen underfoot at `p`: the road, its shoulder or verge, or the
    /// mountain, whichever lies on top.
    float SurfaceAt(engine::Vec3 p) const;

    /// What the scenery stands up beside the road, and where its foot is, so that its placing
    /// can be checked.
    enum class Prop { Tree, Lamp, Post, Boulder, House };
    struct Placed {
        Prop what;
        engine::Vec3 base;
    };
    const std::vector<Placed>& Props() const { return placed; }

private:
    /// The road across at one place: its level frame and how much it banks.
    struct Section {
        engine::Vec3 position, forward, right;
        float along;
        float bank;  // rise per metre to the right (negative: the right side is lower)
    };
    /// Squares of static scenery, one builder each, so that the renderer's chunks stay small.
    struct Tiles {
        std::map<std::pair<int, int>, engine::MeshBuilder> squares;
        std::shared_ptr<engine::Material> material;
        engine::MeshBuilder& At(engine::Vec3 where);
    };

    engine::Vec3 Across(const Section& s, float offset, float lift = 0) const;
    /// Lays the road between two sections: asphalt, markings, shoulders and (optionally) snow
    /// banks, and the collider under the paved part and the shoulders.
    void Pave(const Section& a, const Section& b, engine::MeshCollider& collider, bool edgeLines,
              bool verges);
    /// Within `margin` metres along of where the side road crosses.
    bool AtCrossing(float along, float margin) const;
    size_t SectionIndex(float along) const;
    float GroundAt(engine::Vec3 p) const { return terrain->Height({p.x, p.z}); }
    engine::Object& Collider(const char* name, const char* tag, engine::Object& parent);
    void BoxCollider(const char* name, const char* tag, engine::Object& parent, engine::Vec3 a,
                     engine::Vec3 b, float width, float height);

    void BuildRoad(engine::Object& road);
    void BuildSideRoad(engine::Object& road);
    void PaveAcross(const RoadPath& across, engine::Object& road);
    void BuildRails(engine::Object& parent);
    void BuildEdgeCatch(engine::Object& parent, const std::vector<bool> (&valley)[2]);
    void BuildTerrain();
    void BuildTrees();
    void BuildVillage();
    void BuildBridge();
    void BuildTunnel(engine::Object& parent);
    void BuildLake();
    void BuildRoadside(engine::Object& parent);
    void BuildRoadLamps();
    void BuildHairpinSigns();
    void BuildHorizon();
    void BuildFarms();
    void BuildWaterfall();
    void Finish();

    void Chalet(engine::Vec3 base, float yaw, float scale, uint32_t seed);
    void Lamp(engine::Vec3 base, engine::Vec3 towardsRoad);
    void Pine(engine::MeshBuilder& b, engine::Vec3 base, float height);
    void RoundTree(engine::MeshBuilder& b, engine::Vec3 base, float height);
    void Barn(engine::Vec3 base, float yaw, uint32_t seed);
    void Windmill(engine::Vec3 base, float yaw);
    /// Lifts `base` onto the ground under a building's lowest corner, lays a stone plinth down to
    /// the ground everywhere (its top `top` over the base) and puts `b` in the building's frame.
    void StandOnPlinth(engine::MeshBuilder& b, engine::Vec3& base, float yaw, float width,
                       float depth, float lift, float top);
    void Boulder(engine::Object& parent, engine::Vec3 at, float radius, uint32_t seed);
    bool Busy(engine::Vec3 p, float along, float fromRoad) const;  // kept free of trees

    engine::World& world;
    RoadDesign design;
    WorldLook look;
    float halfWidth;
    std::shared_ptr<RoadPath> path;
    std::shared_ptr<RoadPath> side;
    std::vector<std::shared_ptr<RoadPath>> streets;
    std::unique_ptr<Terrain> terrain;
    std::vector<Section> sections;
    std::vector<bool> rails[2];  // per section, left and right
    Tiles lit, glow;
    std::vector<engine::Vec3> occupied;  // where houses stand, kept free of trees
    std::vector<Placed> placed;
};

/// The sky, the haze and the sun that a road world is seen in, in this order.
struct WorldSky {
    engine::Vec3 zenith, horizon, belowHorizon;  // the sky's gradient
    engine::Vec3 ambientSky, ambientGround;      // the light from above and from below
    float fogStart, fogEnd, fogMax;              // metres from the camera, and the haze's most
    engine::Vec3 sunAngles, sunColour;
    float sunIntensity;
    float sunGlow = 0.35f;  // the halo around the sun on the sky
};

/// Sets the scene's render settings to `sky` over their defaults and puts up its "Sun".
void OpenSky(engine::World& world, const WorldSky& sky);

/// Builds the world of `builder`, lays the traffic's network on it (the road, then its side road
/// and cross streets across it) and stands the "Main Camera" (seeing as far as `farClip`) at the
/// road's start, until the level puts its own vehicle there. Returns the "Road" object.
engine::Object& BuildRoadWorld(engine::World& world, WorldBuilder& builder, float farClip);

/// A fixed pseudo-random number in [0, 1) for scenery: the same world at every launch, and the
/// game's random source untouched.
float Scatter01(uint32_t i);

}  // namespace content
