#include "content/modes/ChasePoliceKinds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/levels/LevelJson.h"
#include "content/models/MeshObjects.h"
#include "content/models/TrafficCars.h"
#include "content/modes/ModeModels.h"
#include "content/worlds/RoadPath.h"
#include "driving/chase/TraficCarControls.h"
#include "driving/followcams/FollowCameras.h"
#include "driving/police/PoliceScene.h"
#include "driving/police/PoliceSpot.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Json;
using engine::Object;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using namespace levels_json;

const Vec4 kGreenBox{0.18f, 0.83f, 0.48f, 1};

// The chase.
constexpr float kThiefAhead = 35;       // metres from the player's start to the thief's
constexpr float kWaitAfterThief = 8;    // the "Wait" point, this far beyond the thief's start
constexpr float kWaypointSpacing = 25;  // along the right lane
// The thief's road must be long enough for the 250 m rule to leave a chase.
constexpr float kShortestChase = 600;
constexpr float kThiefLift = 0.35f;
// While the thief waits, the view from just behind him along the world z axis, whichever way he
// faces; it looks a little up, so that his car stands below the instructions in the middle.
constexpr float kThiefViewPitch = -9;
constexpr float kThiefViewFarClip = 800;
constexpr float kThiefViewDepth = 1;  // over the chase camera, under the minimap
// Oncoming scripted cars in the left lane, from beyond the thief's end back to a collider out of
// sight behind the start, which sends each car back to the far end.
constexpr int kOncomingCars = 3;
constexpr float kOncomingBeyond = 150;  // metres past the thief's end where they come from
constexpr float kOncomingReturn = 60;   // metres behind the start where they are sent back
const Vec4 kOncomingPaint[kOncomingCars] = {
    {0.62f, 0.16f, 0.14f, 1}, {0.85f, 0.82f, 0.74f, 1}, {0.16f, 0.34f, 0.52f, 1}};

// The police scenes: beside the road on the left, on the ground cut level with it.
constexpr float kGroundBelowRoad = 0.45f;
constexpr float kSceneAfterSpot = 16;  // metres along from the spot to the middle of the scene
constexpr float kShortestApproach = 40;
constexpr float kArrowAbove = 4.5f;

/// A point `across` metres right of the centre line (negative: left) at `along`, raised `lift`.
Vec3 RoadPoint(const LevelSite& site, float along, float across, float lift = 0) {
    return site.road.Surface(along, across) + Vec3(0, lift, 0);
}

/// Beside the road on the left, on the ground.
Vec3 Beside(const LevelSite& site, float along, float fromKerb) {
    RoadSample s = site.road.At(along);
    return s.position - s.right * (site.halfWidth + fromKerb) - Vec3(0, kGroundBelowRoad, 0);
}

float YawAt(const LevelSite& site, float along) {
    return engine::YawTowards(site.road.At(along).forward);
}

/// How far to the right (negative: left) of the road a car that aims at a waypoint this far ahead
/// runs inside a bend, in the steady turn of its steering: it cuts the bend by
/// (L^2 - 2 L / g) k / 2 for curvature k, reach L and steering gain g (radians of wheel per unit
/// of sideways aim, over the wheelbase). The thief's waypoints are set out by as much, so that
/// he keeps to his lane.
float InsideDrift(const LevelSite& site, float waypoint) {
    constexpr float kReach = TraficCarControls::kReachDistance;
    constexpr float kSpan = 20;              // metres over which the bend is measured
    constexpr float kAimShort = 16.5f;       // 2 / g, in metres, of the thief's steering
    const float at = waypoint - kReach / 2;  // where the thief is while he aims at it
    const Vec3 a = site.road.At(at - kSpan / 2).forward, b = site.road.At(at + kSpan / 2).forward;
    const float curvature = std::asin(std::clamp(glm::cross(a, b).y, -1.0f, 1.0f)) / kSpan;
    return (kReach * kReach - kAimShort * kReach) / 2 * curvature;
}

class ChasePlan : public LevelPlan {
public:
    float thief = kThiefAhead;
    float end = 0;

    std::vector<float> Goals() const override { return {end}; }
    void Build(const LevelSite& site, Object& root) const override {
        World& world = site.world;
        const float lane = site.halfWidth / 2;
        const float from = start + thief;
        Object& route = world.CreateObject("ThiefRoute", &root);
        for (float d = from + kWaypointSpacing; d <= end; d += kWaypointSpacing)
            world.CreateObject("Waypoint", &route)
                .GetTransform()
                .SetPosition(RoadPoint(site, d, lane - InsideDrift(site, d)));
        Object& car = BuildThiefCar(world, route);
        car.SetParent(&root, false);
        car.GetTransform().SetPositionAndRotation(RoadPoint(site, from, lane, kThiefLift),
                                                  engine::FromEuler({0, YawAt(site, from), 0}));

        // The thief holds the game here once, while the player reads how to follow him.
        const float waitAt = from + kWaitAfterThief;
        Object& wait = world.CreateObject("WaitPoint", &root);
        wait.AddTag("Wait");
        wait.GetTransform().SetPositionAndRotation(RoadPoint(site, waitAt, lane),
                                                   engine::FromEuler({0, YawAt(site, waitAt), 0}));
        auto& trigger = wait.Add<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.center = {0, 1, 0};
        trigger.size = {4, 2, 1};

        ThiefView(world, root, car);
        Oncoming(site, root);
    }

private:
    static void ThiefView(World& world, Object& root, Object& thief) {
        Object& o = world.CreateObject("ThiefCamera", &root);
        o.GetTransform().SetEulerAngles({kThiefViewPitch, 0, 0});
        auto& lens = o.Add<engine::Camera>();
        lens.farClip = kThiefViewFarClip;
        lens.depth = kThiefViewDepth;
        lens.SetEnabled(false);
        o.Add<SmoothFollowThief>().target = thief.FindInChildren("EmptyBodyThief");
        auto& show = o.Add<ViewInState>();
        show.view = &lens;
        show.state = GameManager::GameState::WAIT;
    }

    void Oncoming(const LevelSite& site, Object& root) const {
        World& world = site.world;
        const float lane = -site.halfWidth / 2;
        const float far = std::min(end + kOncomingBeyond, site.road.Length());
        const float back = std::max(start - kOncomingReturn, 0.0f);
        // The route runs on past the collider, so that no car comes within reach of its last
        // waypoint (and turns for the first) before the collider sends it back.
        const float last =
            std::max(back - TraficCarControls::kReachDistance - kWaypointSpacing, 0.0f);
        Object& route = world.CreateObject("OncomingRoute", &root);
        int count = 0;
        for (float d = far; d >= last; d -= kWaypointSpacing, ++count)
            world.CreateObject("Waypoint", &route)
                .GetTransform()
                .SetPositionAndRotation(RoadPoint(site, d, lane),
                                        engine::FromEuler({0, YawAt(site, d) + 180, 0}));
        for (int i = 0; i < kOncomingCars; ++i) {
            const float at = far - (far - start) * float(i) / float(kOncomingCars);
            Object& car = BuildScriptedCar(world, route, "OncomingCar" + std::to_string(i + 1),
                                           i % kTrafficDesignCount, kOncomingPaint[i]);
            car.SetParent(&root, false);
            car.GetTransform().SetPositionAndRotation(
                RoadPoint(site, at, lane, kThiefLift),
                engine::FromEuler({0, YawAt(site, at) + 180, 0}));
            // Aiming at the next waypoint ahead of it, not back at the first.
            const int ahead = int(std::floor((far - at) / kWaypointSpacing)) + 1;
            car.Get<TraficCarControls>()->currentWaypoint = std::min(ahead, count - 1);
        }
        Object& turn = world.CreateObject("OncomingReturn", &root);
        turn.GetTransform().SetPositionAndRotation(RoadPoint(site, back, lane),
                                                   engine::FromEuler({0, YawAt(site, back), 0}));
        auto& wall = turn.Add<engine::BoxCollider>();
        wall.center = {0, 1, 0};
        wall.size = {site.halfWidth - 0.4f, 2, 1};
        turn.Add<TraficManager>();
    }
};

/// The green box the player drives into, tagged "ParkingLot", the trigger in it that starts the
/// policeman's cut-scene, and the red arrow over it.
void BuildPoliceSpot(const LevelSite& site, Object& root, float along) {
    World& world = site.world;
    const Vec3 at = RoadPoint(site, along, site.halfWidth / 2);
    const auto turn = engine::FromEuler({0, YawAt(site, along), 0});
    Object& lot = world.CreateObject("PoliceLot", &root);
    lot.AddTag("ParkingLot");
    lot.GetTransform().SetPositionAndRotation(at, turn);
    engine::MeshBuilder b;
    b.color = kGreenBox;
    constexpr float kW = 3.2f, kL = 6.0f, kLine = 0.2f;
    b.Box({-kW / 2, 0.03f, 0}, {kLine, 0.04f, kL});
    b.Box({kW / 2, 0.03f, 0}, {kLine, 0.04f, kL});
    b.Box({0, 0.03f, kL / 2}, {kW, 0.04f, kLine});
    b.Box({0, 0.03f, -kL / 2}, {kW, 0.04f, kLine});
    Vec4 glass = kGreenBox;
    glass.w = 0.35f;
    b.color = glass;
    b.Box({0, 0.02f, 0}, {kW, 0.02f, kL});
    AddMesh(lot, b, std::make_shared<engine::Material>()).castShadows = false;
    Object& zone = world.CreateObject("PoliceSpot", &root);
    zone.GetTransform().SetPositionAndRotation(at, turn);
    auto& trigger = zone.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0, 1, 0};
    trigger.size = {kW - 0.6f, 2, kL - 1.5f};
    zone.Add<::PoliceSpot>();

    Object& arrow = BuildRedArrow(world);
    arrow.SetParent(&root, false);
    arrow.GetTransform().SetPosition(at + Vec3(0, kArrowAbove, 0));
}

/// Puts a built figure or model under the level's root, facing `yaw`.
Object& Place(Object& what, Object& root, Vec3 at, float yaw) {
    what.SetParent(&root, false);
    what.GetTransform().SetPositionAndRotation(at, engine::FromEuler({0, yaw, 0}));
    return what;
}

void Lamps(World& world, Object& root, std::initializer_list<Vec3> places) {
    for (Vec3 at : places) {
        Object& lamp = BuildFlashingLamp(world);
        lamp.SetParent(&root, false);
        lamp.GetTransform().SetPosition(at);
    }
}

class PolicePlan : public LevelPlan {
public:
    float spot = 0;
    bool accident = false;

    std::vector<float> Goals() const override { return {spot}; }
    void Build(const LevelSite& site, Object& root) const override {
        root.Add<ArrowsHandler>();
        BuildPoliceSpot(site, root, spot);
        if (accident)
            Accident(site, root);
        else
            Crime(site, root);
    }

private:
    void Crime(const LevelSite& site, Object& root) const {
        World& world = site.world;
        const float road = YawAt(site, spot);
        // The police car pulled over on the left verge, the policeman crouched behind its nose.
        Place(BuildPoliceCar(world, "PoliceCar1(Clone)"), root, Beside(site, spot + 6, 2.4f),
              road + 20);
        Object& pivot = world.CreateObject("PoliceManPivot", &root);
        pivot.GetTransform().SetPositionAndRotation(Beside(site, spot + 9.5f, 1.6f),
                                                    engine::FromEuler({0, road - 16, 0}));
        BuildPoliceman(world).SetParent(&pivot, false);
        // The crime: a robber over a civilian on the ground, another snatching a bag, a hostage.
        const float at = spot + kSceneAfterSpot;
        using T = TerroristControl::IdlePose;
        using C = CivilianControl::IdlePose;
        Place(BuildTerrorist(world, 1, T::IDLE), root, Beside(site, at, 4.5f), road + 190);
        Place(BuildCivilian(world, 2, C::SITING), root, Beside(site, at + 2.2f, 4.8f), road + 170);
        Place(BuildTerrorist(world, 3, T::PURSE_SNATCH), root, Beside(site, at + 1, 1.8f),
              road + 240);
        Place(BuildCivilian(world, 5, C::PURSE_SNATCH), root, Beside(site, at + 0.4f, 2.8f),
              road + 60);
        Place(BuildCivilian(world, 6, C::HANDS_ON_HEAD), root, Beside(site, at + 3.5f, 3.6f),
              road + 180);
        Object& final = world.CreateObject("CrimeScene", &root);
        final.AddTag("FinalSpot");
        final.GetTransform().SetPosition(Beside(site, at, 3.5f));
        Lamps(world, root, {Beside(site, spot - 2, 1.2f), Beside(site, at + 8, 1.2f)});
    }

    void Accident(const LevelSite& site, Object& root) const {
        World& world = site.world;
        const float road = YawAt(site, spot);
        // Two cars that met nose to nose and slid off the road, one up on the other's wing.
        const float at = spot + kSceneAfterSpot;
        Object& a = world.CreateObject("WreckA", &root);
        BuildCarLook(world, a, 0, Vec4(0.78f, 0.12f, 0.1f, 1));
        Place(a, root, Beside(site, at, 3.5f), road + 30);
        Object& b = world.CreateObject("WreckB", &root);
        BuildCarLook(world, b, 2, Vec4(0.2f, 0.4f, 0.7f, 1));
        b.SetParent(&root, false);
        b.GetTransform().SetPositionAndRotation(Beside(site, at + 3.4f, 5.6f) + Vec3(0, 0.25f, 0),
                                                engine::FromEuler({0, road + 215, 8}));
        a.AddTag("AccidentSpot");
        for (Object* wreck : {&a, &b}) {
            auto& box = wreck->Add<engine::BoxCollider>();
            box.center = {0, 0.8f, 0};
            box.size = {1.8f, 1.4f, 4.2f};
        }
        using C = CivilianControl::IdlePose;
        Place(BuildCivilian(world, 1, C::SITING), root, Beside(site, at - 1, 1.2f), road + 120);
        Place(BuildCivilian(world, 4, C::HANDS_ON_HEAD), root, Beside(site, at + 1.5f, 1.0f),
              road + 150);
        Place(BuildCivilian(world, 7, C::IDLE), root, Beside(site, at + 3, 2.0f), road + 200);
        Place(BuildPoliceCar(world, "PoliceCar2(Clone)"), root, Beside(site, spot + 7, 2.4f),
              road + 15);
        Lamps(
            world, root,
            {Beside(site, at - 6, 1.0f), Beside(site, at + 9, 1.0f), Beside(site, spot - 3, 1.0f)});
    }
};

std::unique_ptr<LevelPlan> ReadChase(const Json& entry, const LevelHead& head,
                                     const LevelRules& rules) {
    auto plan = std::make_unique<ChasePlan>();
    if (entry.Has("thief")) plan->thief = Along(entry["thief"], 10, 200);
    plan->end = Along(entry["end"], head.start + plan->thief + kShortestChase, rules.roadLength);
    return plan;
}

std::unique_ptr<LevelPlan> ReadPolice(const Json& entry, const LevelHead& head,
                                      const LevelRules& rules, bool accident) {
    auto plan = std::make_unique<PolicePlan>();
    plan->accident = accident;
    plan->spot = Along(entry["spot"], head.start + kShortestApproach,
                       rules.roadLength - kSceneAfterSpot - 20);
    return plan;
}

}  // namespace

const LevelKind& ChaseLevelKind() {
    // The thief and the oncoming cars have the road to themselves.
    static const LevelKind kind = [] {
        LevelKind k{"chase", VehicleControl::Generic, {}, ReadChase};
        k.traffic = false;
        return k;
    }();
    return kind;
}

const LevelKind& CrimeSceneLevelKind() {
    static const LevelKind kind{"crime",
                                VehicleControl::Generic,
                                {},
                                [](const Json& e, const LevelHead& h, const LevelRules& r) {
                                    return ReadPolice(e, h, r, false);
                                }};
    return kind;
}

const LevelKind& AccidentSceneLevelKind() {
    static const LevelKind kind{"accident",
                                VehicleControl::Generic,
                                {},
                                [](const Json& e, const LevelHead& h, const LevelRules& r) {
                                    return ReadPolice(e, h, r, true);
                                }};
    return kind;
}

}  // namespace content
