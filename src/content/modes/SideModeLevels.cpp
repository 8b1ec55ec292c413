/*
 * Fills the current side-mode level with its road, props, figures, triggers or targets when the
 * level is set up. BuildSideModeLevels reads the chosen episode and level from UserPrefs, maps
 * them to a mode, finds that level's root under "Levels" and calls one builder for it. The
 * builders parent what they make to that root but place it in world coordinates. The chase lays
 * its own road and moves the "CarPos" marker onto it, while the other modes measure everything
 * from where the marker already stands, along +z.
 */
#include "content/modes/SideModeLevels.h"
#include "content/models/MeshObjects.h"

#include <cmath>

#include "content/models/PersonModel.h"
#include "content/models/TrafficCars.h"
#include "content/modes/ModeKinds.h"
#include "content/modes/ModeModels.h"
#include "content/screens/Kit.h"
#include "content/worlds/RoadPath.h"
#include "core/UserPrefs.h"
#include "driving/chase/TraficCarControls.h"
#include "driving/level/LevelSetup.h"
#include "driving/police/PoliceSpot.h"
#include "driving/rings/Missiles.h"
#include "driving/rings/RingCourse.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/OutOfMissile.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;
using engine::Vec4;
using engine::World;

const Vec4 kAsphalt{0.3f, 0.31f, 0.33f, 1};
const Vec4 kMarking{0.95f, 0.95f, 0.9f, 1};
const Vec4 kKerb{0.62f, 0.62f, 0.6f, 1};
const Vec4 kGreenBox{0.18f, 0.83f, 0.48f, 1};

// The chase road: across the valley floor, clear of the peaks, 1.6 km with bends so gentle that
// a car aiming 250 m ahead keeps to its lane.
constexpr float kChaseStartX = -800, kChaseEndX = 800;
// The centre line is z = -120 + 55 sin(x / 520), so z stays between -175 and -65. The tightest
// bend has a radius of about 520 * 520 / 55 = 4900 m; a shorter bend length or a wider swing
// tightens it and pulls a car that aims far ahead off its lane.
constexpr float kChaseZ = -120, kChaseSwing = 55, kChaseBendLength = 520;
constexpr float kChaseHalfWidth = 5;
constexpr float kLane = 2.5f;      // the right lane's middle from the centre line
constexpr float kThiefStart = 45;  // metres along the road
constexpr float kPlayerStart = 12;
constexpr float kWaypointSpacing = 25;
constexpr float kRouteEndMargin = 40;  // the last waypoint, this far before the road's end
// Eight metres past the thief's start, so he reaches it soon after setting off, while the player
// begins 33 m behind him.
constexpr float kWaitAt = kThiefStart + 8;
constexpr float kTile = 50;

// Levels count from 1 and slots from 0, so level 3 reads slot 2; the number has to lie within
// levelsArray. The result is null when "Levels", its LevelSpawing or the object in the slot is
// absent.
Object* LevelRoot(World& world, int level) {
    Object* levels = world.Find("Levels");
    auto* spawn = levels ? levels->Get<LevelSpawing>() : nullptr;
    return spawn ? spawn->levelsArray[size_t(level - 1)].Get() : nullptr;
}

// The marker is lifted 0.6 m off the given ground point. A root without a "CarPos" child is left
// as it is.
void PlaceStart(Object& root, Vec3 at, float yaw) {
    if (Object* marker = root.Child("CarPos")) {
        marker->GetTransform().SetPosition(at + Vec3(0, 0.6f, 0));
        marker->GetTransform().SetEulerAngles({0, yaw, 0});
    }
}

// A positive offset is to the right of travel and a negative one to the left, so kLane gives the
// middle of the right lane.
Vec3 Lane(const RoadPath& road, float along, float offset) {
    RoadSample s = road.At(along);
    return s.position + s.right * offset;
}

/// The asphalt, its kerbs, edge lines and centre dashes, and firm ground under all of it.
void LayRoad(World& world, Object& root, const RoadPath& road) {
    Object& surface = world.CreateObject("ChaseRoad", &root);
    engine::MeshBuilder b;
    std::vector<Vec3> line;
    // The layers are stacked to keep them from flickering: collider top at 0, asphalt at 0.03 and
    // paint at 0.045.
    for (const RoadSample& s : road.Samples()) line.push_back(s.position + Vec3(0, 0.03f, 0));
    b.color = kAsphalt;
    b.Extrude(line, {{-kChaseHalfWidth, 0}, {kChaseHalfWidth, 0}});
    b.color = kKerb;
    for (float side : {-1.0f, 1.0f}) {
        float edge = side * kChaseHalfWidth;
        b.Extrude(line, {{edge, 0}, {edge + side * 0.6f, 0.12f}});
    }
    b.color = kMarking;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> edgeLine;
        for (const RoadSample& s : road.Samples())
            edgeLine.push_back(s.position + s.right * (side * (kChaseHalfWidth - 0.35f)) +
                               Vec3(0, 0.045f, 0));
        b.Extrude(edgeLine, {{-0.08f, 0}, {0.08f, 0}});
    }
    constexpr float kDash = 3, kGap = 6;
    // Dashes begin every 9 m: 0, 9, 18 and so on. One that would run past the road's end is left
    // out.
    for (float d = 0; d + kDash < road.Length(); d += kDash + kGap) {
        std::vector<Vec3> dash;
        // Three points, at 0, 1.5 and 3 m, let a dash follow the bend. These steps are exact in a
        // float, so the end point passes the <= test; a step such as 0.1 could miss it and shorten
        // the dash.
        for (float t = d; t <= d + kDash; t += 1.5f)
            dash.push_back(road.At(t).position + Vec3(0, 0.045f, 0));
        b.Extrude(dash, {{-0.07f, 0}, {0.07f, 0}});
    }
    AddMesh(surface, b, std::make_shared<engine::Material>(), true);
    for (float d = 0; d < road.Length(); d += kTile) {
        RoadSample s = road.At(d + kTile / 2);
        Object& tile = world.CreateObject("ChaseGround", &root);
        tile.GetTransform().SetPositionAndRotation(
            s.position, engine::FromEuler({0, engine::YawTowards(s.forward), 0}));
        auto& box = tile.Add<engine::BoxCollider>();
        box.center = {0, -0.5f, 0};
        // Each tile is 4 m longer than the spacing, so neighbours overlap by about 4 m and no gap
        // opens where the heading changes. With a height of 1 centred at -0.5, the top lies level
        // with the road's own points.
        box.size = {60, 1, kTile + 4};
    }
}

void BuildChase(World& world, Object& root) {
    std::vector<Vec3> points;
    // Seventeen points, both ends included.
    for (float x = kChaseStartX; x <= kChaseEndX; x += 100)
        points.push_back({x, 0, kChaseZ + kChaseSwing * std::sin(x / kChaseBendLength)});
    RoadPath road(points);
    LayRoad(world, root, road);

    // The thief drives the right lane to near the road's end; the player starts behind him.
    Object& route = world.CreateObject("ThiefRoute", &root);
    // Waypoints start 25 m ahead of the thief, so he has none behind him to turn back for. On a
    // 1600 m road they run from 70 m to 1545 m, the last step that fits before the 40 m margin.
    for (float d = kThiefStart + kWaypointSpacing; d <= road.Length() - kRouteEndMargin;
         d += kWaypointSpacing)
        world.CreateObject("Waypoint", &route).GetTransform().SetPosition(Lane(road, d, kLane));
    Object& thief = BuildThiefCar(world, route);
    thief.SetParent(&root, false);
    RoadSample start = road.At(kThiefStart);
    // He is set down 0.35 m above the road to settle onto his suspension, already facing along it.
    thief.GetTransform().SetPositionAndRotation(
        Lane(road, kThiefStart, kLane) + Vec3(0, 0.35f, 0),
        engine::FromEuler({0, engine::YawTowards(start.forward), 0}));
    RoadSample player = road.At(kPlayerStart);
    PlaceStart(root, Lane(road, kPlayerStart, kLane), engine::YawTowards(player.forward));

    // The thief holds the game here once, while the player reads how to follow him.
    Object& wait = world.CreateObject("WaitPoint", &root);
    wait.AddTag("Wait");
    wait.GetTransform().SetPositionAndRotation(
        Lane(road, kWaitAt, kLane), engine::FromEuler({0, engine::YawTowards(start.forward), 0}));
    auto& trigger = wait.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0, 1, 0};
    // Four metres wide round the lane's middle, the trigger covers 0.5 to 4.5 m right of the
    // centre line, so the left lane stays free of it.
    trigger.size = {4, 2, 1};

    // Parked cars along the verge give the road something to pass.
    for (int i = 0; i < 6; ++i) {
        // The cars stand at 180, 410 and so on up to 1330 m. Even ones are on the right, facing
        // along the road; odd ones are on the left, turned round. At 8.5 m from the centre they
        // are clear of the asphalt and still over the 60 m wide ground.
        float d = 180 + 230 * float(i);
        RoadSample s = road.At(d);
        Object& car = world.CreateObject("Parked" + std::to_string(i), &root);
        BuildCarLook(world, car, i % kTrafficDesignCount,
                     Vec4(0.3f + 0.1f * float(i), 0.35f, 0.6f - 0.08f * float(i), 1));
        car.GetTransform().SetPositionAndRotation(
            s.position + s.right * (kChaseHalfWidth + 3.5f) * (i % 2 ? -1.0f : 1.0f),
            engine::FromEuler({0, engine::YawTowards(s.forward) + (i % 2 ? 180.0f : 0.0f), 0}));
    }
}

/// The green box the player drives into, tagged "ParkingLot", and the trigger beside it that
/// starts the policeman's cut-scene.
void PoliceSpot(World& world, Object& root, Vec3 at) {
    Object& lot = world.CreateObject("PoliceLot", &root);
    lot.AddTag("ParkingLot");
    lot.GetTransform().SetPosition(at);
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
    // The pane's top is at 0.03 and the border's at 0.05, so the lines stay visible above the
    // tinted floor.
    b.Box({0, 0.02f, 0}, {kW, 0.02f, kL});
    AddMesh(lot, b, std::make_shared<engine::Material>()).castShadows = false;
    Object& zone = world.CreateObject("PoliceSpot", &root);
    zone.GetTransform().SetPosition(at);
    auto& trigger = zone.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0, 1, 0};
    // Smaller than the painted box, 2.6 by 4.5 m inside 3.2 by 6, so touching the border is not
    // enough to set it off.
    trigger.size = {kW - 0.6f, 2, kL - 1.5f};
    // The leading :: is needed: inside this namespace the plain name means this function and hides
    // the component.
    zone.Add<::PoliceSpot>();
}

Object& Posed(Object& figure, Object& root, Vec3 at, float yaw) {
    // The parent is set first and the world position after it, so the figure ends up at `at`
    // whatever the root's own transform is.
    figure.SetParent(&root, false);
    figure.GetTransform().SetPositionAndRotation(at, engine::FromEuler({0, yaw, 0}));
    return figure;
}

void Lamps(World& world, Object& root, std::initializer_list<Vec3> places) {
    for (Vec3 at : places) {
        Object& lamp = BuildFlashingLamp(world);
        lamp.SetParent(&root, false);
        lamp.GetTransform().SetPosition(at);
    }
}

void PoliceArrow(World& world, Object& root, Vec3 over) {
    Object& arrow = BuildRedArrow(world);
    arrow.SetParent(&root, false);
    arrow.GetTransform().SetPosition(over);
}

void BuildPoliceCrime(World& world, Object& root, Vec3 start) {
    root.Add<ArrowsHandler>();
    // The -0.6 takes off the height at which a start marker stands above the ground, the same lift
    // PlaceStart gives, so the box lies on the road. The rest is 95 m ahead along +z and 3 m to
    // the left.
    const Vec3 spot = start + Vec3(-3, -0.6f, 95);
    PoliceSpot(world, root, spot);
    PoliceArrow(world, root, spot + Vec3(0, 4.5f, 0));
    Object& car = BuildPoliceCar(world, "PoliceCar1(Clone)");
    car.SetParent(&root, false);
    car.GetTransform().SetPositionAndRotation(spot + Vec3(-4.5f, 0, 4),
                                              engine::FromEuler({0, 20, 0}));
    // The policeman crouches behind the car's front, his pivot turning him to the scene.
    Object& pivot = world.CreateObject("PoliceManPivot", &root);
    pivot.GetTransform().SetPositionAndRotation(spot + Vec3(-2.4f, 0, 6.4f),
                                                engine::FromEuler({0, 10, 0}));
    // He gets no position of his own: the pivot alone places him, and turning it turns him on the
    // spot.
    BuildPoliceman(world).SetParent(&pivot, false);
    // The crime: a robber over a civilian on the ground, another snatching a bag, a hostage.
    const Vec3 scene = spot + Vec3(2, 0, 22);
    using T = TerroristControl::IdlePose;
    using C = CivilianControl::IdlePose;
    Posed(BuildTerrorist(world, 1, T::IDLE), root, scene + Vec3(-1.5f, 0, 0), 190);
    Posed(BuildCivilian(world, 2, C::SITING), root, scene + Vec3(-1.2f, 0, 2.2f), 170);
    // A yaw of 240 faces (-0.87, -0.5) in x and z, towards the victim 1 m left and 0.6 m nearer;
    // the victim's 60 is the opposite heading, so the two face each other. Move or turn them as a
    // pair.
    Posed(BuildTerrorist(world, 3, T::PURSE_SNATCH), root, scene + Vec3(2.5f, 0, 1), 240);
    Posed(BuildCivilian(world, 5, C::PURSE_SNATCH), root, scene + Vec3(1.5f, 0, 0.4f), 60);
    Posed(BuildCivilian(world, 6, C::HANDS_ON_HEAD), root, scene + Vec3(0.5f, 0, 3.5f), 180);
    Object& final = world.CreateObject("CrimeScene", &root);
    final.AddTag("FinalSpot");
    final.GetTransform().SetPosition(scene);
    Lamps(world, root, {spot + Vec3(-6, 0, 0), spot + Vec3(5, 0, 10)});
}

void BuildPoliceAccident(World& world, Object& root, Vec3 start) {
    root.Add<ArrowsHandler>();
    const Vec3 spot = start + Vec3(-3, -0.6f, 90);
    PoliceSpot(world, root, spot);
    PoliceArrow(world, root, spot + Vec3(0, 4.5f, 0));
    // Two cars that met nose to nose, one up on the other's wing.
    const Vec3 crash = spot + Vec3(3, 0, 18);
    Object& a = world.CreateObject("WreckA", &root);
    BuildCarLook(world, a, 0, Vec4(0.78f, 0.12f, 0.1f, 1));
    a.GetTransform().SetPositionAndRotation(crash, engine::FromEuler({0, 30, 0}));
    Object& b = world.CreateObject("WreckB", &root);
    BuildCarLook(world, b, 2, Vec4(0.2f, 0.4f, 0.7f, 1));
    b.GetTransform().SetPositionAndRotation(crash + Vec3(2.4f, 0.25f, 3.4f),
                                            engine::FromEuler({0, 215, 8}));
    // Only the first wreck carries the tag, so a search for it finds one object.
    a.AddTag("AccidentSpot");
    // Both wrecks get the same box, from 0.1 to 1.5 m high, and no rigid body, so a car that hits
    // them is stopped and the scene stays as arranged.
    for (Object* wreck : {&a, &b}) {
        auto& box = wreck->Add<engine::BoxCollider>();
        box.center = {0, 0.8f, 0};
        box.size = {1.8f, 1.4f, 4.2f};
    }
    using C = CivilianControl::IdlePose;
    Posed(BuildCivilian(world, 1, C::SITING), root, crash + Vec3(-2.5f, 0, -1), 120);
    Posed(BuildCivilian(world, 4, C::HANDS_ON_HEAD), root, crash + Vec3(-2.8f, 0, 1.5f), 150);
    Posed(BuildCivilian(world, 7, C::IDLE), root, crash + Vec3(-4, 0, 3), 200);
    Object& car = BuildPoliceCar(world, "PoliceCar2(Clone)");
    car.SetParent(&root, false);
    car.GetTransform().SetPositionAndRotation(spot + Vec3(-4.5f, 0, 8),
                                              engine::FromEuler({0, 15, 0}));
    Lamps(world, root, {crash + Vec3(-3, 0, -6), crash + Vec3(5, 0, -5), spot + Vec3(4, 0, -3)});
}

void BuildRings(World& world, Object& root, Vec3 start) {
    constexpr int kRings = 7;
    constexpr float kFirst = 28, kSpacing = 26, kSway = 1.6f;
    std::vector<std::pair<Vec3, float>> places;
    for (int i = 0; i < kRings; ++i) {
        // The first ring is straight ahead, then the row weaves: +1.6, -1.6, +1.6 and so on.
        // Distances run from 28 m to 184 m in steps of 26.
        const float x = i == 0 ? 0.0f : (i % 2 ? kSway : -kSway);
        places.push_back({Vec3(start.x + x, 0, start.z + kFirst + kSpacing * float(i)), 0.0f});
    }
    BuildRingRow(world, root, places);
}

void BuildMissiles(World& world, Object& root, Vec3 start) {
    // Barriers across the road, one after another, that only a missile clears, then the finish.
    constexpr float kFirst = 45, kSpacing = 40, kWidth = 7.6f;
    for (int i = 0; i < 3; ++i)
        BuildBarrier(world, root, {start.x, 0, start.z + kFirst + kSpacing * float(i)}, 0, kWidth);
    // The barriers stand at 45, 85 and 125 m and the finish at 165. The 3 here repeats the loop's
    // count, so the two have to change together or the ring lands among the barriers.
    BuildRingRow(world, root, {{Vec3(start.x, 0, start.z + kFirst + kSpacing * 3), 0.0f}});
}

}  // namespace

// Any other episode, or a level outside 1 to 5, gives None, which makes BuildSideModeLevels leave
// the world untouched.
SideMode SideModeOf(int episode, int level) {
    if (episode != kSideModeEpisode) return SideMode::None;
    switch (level) {
        case 1: return SideMode::Chase;
        case 2: return SideMode::PoliceCrime;
        case 3: return SideMode::PoliceAccident;
        case 4: return SideMode::Rings;
        case 5: return SideMode::Missiles;
        default: return SideMode::None;
    }
}

void BuildSideModeLevels(World& world) {
    const SideMode mode = SideModeOf(UserPrefs::currentEpisode, UserPrefs::currentLevel);
    Object* root = LevelRoot(world, UserPrefs::currentLevel);
    if (mode == SideMode::None || !root) return;
    Object* marker = root->Child("CarPos");
    // Read before any builder runs, since the chase moves this marker. Without one, the level is
    // laid out from the world's origin.
    const Vec3 start = marker ? marker->GetTransform().Position() : Vec3(0);
    switch (mode) {
        case SideMode::Chase: BuildChase(world, *root); break;
        case SideMode::PoliceCrime: BuildPoliceCrime(world, *root, start); break;
        case SideMode::PoliceAccident: BuildPoliceAccident(world, *root, start); break;
        case SideMode::Rings: BuildRings(world, *root, start); break;
        case SideMode::Missiles:
            BuildMissiles(world, *root, start);
            AddFireButton(world);
            break;
        case SideMode::None: break;
    }
}

}  // namespace content
