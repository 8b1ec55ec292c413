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
/// The layer of the ledge below the valley side, so that casts looking for the ground pass it.
inline constexpr int kEdgeCatchLayer = 30;

class WorldBuilder {
public:
    WorldBuilder(engine::World& world, RoadDesign design);
    /// Builds the whole world and returns the "Road" object.
    engine::Object& Build();

    const RoadPath& Path() const { return *path; }
    /// The side road, or null.
    std::shared_ptr<const RoadPath> SidePath() const { return side; }
    /// The cross streets, in the order of the design's `crossStreets`.
    const std::vector<std::shared_ptr<RoadPath>>& CrossStreets() const { return streets; }
    const Terrain& Ground() const { return *terrain; }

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
    void BuildHairpinSigns();
    void BuildHorizon();
    void Finish();

    void Chalet(engine::Vec3 base, float yaw, float scale, uint32_t seed);
    void Lamp(engine::Vec3 base, engine::Vec3 towardsRoad);
    void Pine(engine::MeshBuilder& b, engine::Vec3 base, float height);
    void Boulder(engine::Object& parent, engine::Vec3 at, float radius, uint32_t seed);
    bool Busy(engine::Vec3 p, float along, float fromRoad) const;  // kept free of trees

    engine::World& world;
    RoadDesign design;
    float halfWidth;
    std::shared_ptr<RoadPath> path;
    std::shared_ptr<RoadPath> side;
    std::vector<std::shared_ptr<RoadPath>> streets;
    std::unique_ptr<Terrain> terrain;
    std::vector<Section> sections;
    std::vector<bool> rails[2];  // per section, left and right
    Tiles lit, glow;
    std::vector<engine::Vec3> occupied;  // where houses stand, kept free of trees
};

/// Builds the world of `builder`, lays the traffic's network on it (the road, then its side road
/// across it) and puts a camera at the road's start until a level brings its own vehicle and
/// camera. Returns the "Road" object.
engine::Object& BuildRoadWorld(engine::World& world, WorldBuilder& builder);

/// A fixed pseudo-random number in [0, 1) for scenery: the same world at every launch, and the
/// game's random source untouched.
float Scatter01(uint32_t i);

}  // namespace content
