/*
 * Reads a parking level's bays and obstacles into a ParkingPlan and builds them under the level's
 * root. ReadParking fixes the rules of spacing, so Build can lay everything out without checking
 * again. BuildBay makes one complete bay, with its trigger, markings, bollards and arrow, and ties
 * the parts together through the bay's ParkingLotEffects; it takes its size and trigger name from
 * the caller, so other levels can use it too. The CheckPoints object holds the bays in driving
 * order.
 */
#include "content/levels/ParkingLevel.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelJson.h"
#include "content/models/MeshObjects.h"
#include "content/sprites/Palette.h"
#include "content/worlds/RoadPath.h"
#include "driving/followcams/FollowCameras.h"
#include "driving/followcams/NextBayView.h"
#include "driving/navigation/ArrowDirection.h"
#include "driving/navigation/ParkingLotEffects.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Json;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
using namespace levels_json;

constexpr float kFirstBayAfter = 40;  // metres from the start, to get going
constexpr float kBaySpacing = 30;     // metres between bays
constexpr float kRoadEndMargin = 40;
constexpr float kTriggerHeight = 3;
constexpr float kApproachLength = 10;  // metres of chevrons that lead into a bay
constexpr float kBollardRadius = 0.16f, kBollardHeight = 0.9f;
const engine::Vec4 kBayLine{0.96f, 0.96f, 0.94f, 1};
const engine::Vec4 kBollardBand{0.95f, 0.95f, 0.93f, 1};
constexpr float kBallRadius = 0.55f;
constexpr float kBayViewFarClip = 800;
constexpr float kBayViewDepth = 1;  // over the chase camera, under the minimap

std::unique_ptr<LevelPlan> ReadParking(const Json& entry, const LevelHead& head,
                                       const LevelRules& rules) {
    auto plan = std::make_unique<ParkingPlan>();
    const float last = rules.roadLength - kRoadEndMargin;
    // The furthest a bay's middle may lie from the centre line with its full width still on the
    // road or its shoulder.
    const float reach = rules.roadHalfWidth + kBayShoulder - kBayWidth / 2;
    Json bays = entry["bays"];
    if (!bays.IsArray() || bays.Size() == 0) Reject(bays, "must list at least one bay");
    // Set back by one spacing so that the loop's rule also gives the first bay its longer
    // distance: a start at 3080 makes this 3090, and the first bay may lie from 3120 on.
    float previous = head.start + kFirstBayAfter - kBaySpacing;
    for (size_t i = 0; i < bays.Size(); ++i) {
        ParkingBay bay;
        // Each bay's middle must lie at least 30 m beyond the one before, so the list is in
        // driving order and holds no duplicates.
        bay.at = Along(bays[i]["at"], previous + kBaySpacing, last);
        bay.offset = Offset(bays[i]["offset"], reach, "road with the whole bay");
        plan->bays.push_back(bay);
        previous = bay.at;
    }
    // Read after the bays, because each obstacle is checked against all of them.
    EachOf(entry, "obstacles", [&](const Json& obstacle) {
        // Roadworks and fallen rocks may stand on the shoulder too.
        RideObstacle o = ReadObstacle(obstacle, head.start + kFirstBayAfter / 2, last,
                                      rules.roadHalfWidth + kBayShoulder);
        for (const ParkingBay& bay : plan->bays)
            if (std::abs(o.at - bay.at) < kBayLength) Reject(obstacle["at"], "is too near a bay");
        plan->obstacles.push_back(o);
    });
    return plan;
}

/// A bollard at a bay's corner, banded white, in the bay's own colour.
void Bollard(engine::World& world, Object& bay, Vec3 at, const std::shared_ptr<engine::Material>& m,
             ParkingLotEffects& effects) {
    Object& o = world.CreateObject("Cube", &bay);
    o.GetTransform().SetLocalPosition(at);
    MeshBuilder b;
    b.Cylinder({0, 0, 0}, kBollardRadius, kBollardHeight, 8);
    b.color = kBollardBand;
    // Slightly wider than the post, 0.168 m against 0.16 m, so that the band's surface stands
    // clear of it.
    b.Cylinder({0, kBollardHeight * 0.6f, 0}, kBollardRadius * 1.05f, 0.12f, 8);
    auto& renderer = o.Add<engine::MeshRenderer>();
    renderer.mesh = b.Build();
    renderer.material = m;
    // Registers the bollard with the bay's effects, which reach the four through this list.
    effects.cubes.emplace_back(&o);
}

/// The marker the view goes to show over the next bay: a yellow ball with a white band, out of
/// sight until its first showing.
void BayBall(engine::World& world, Object& root) {
    Object& ball = world.CreateObject("Ball", &root);
    ball.AddTag("Ball");
    MeshBuilder b;
    b.color = palette::kTaxiYellow;
    b.Sphere({0, 0, 0}, kBallRadius, 8, 12);
    b.color = kBayLine;
    // Starts 0.08 m below the centre and is 0.16 m high, so it circles the ball's middle; the
    // extra 4% of radius keeps it outside the sphere.
    b.Cylinder({0, -0.08f, 0}, kBallRadius * 1.04f, 0.16f, 12);
    AddMesh(ball, b, std::make_shared<engine::Material>()).SetEnabled(false);
}

/// A camera of its own that leaves the vehicle to show the next bay while the game holds.
void BayView(engine::World& world, Object& root) {
    Object& o = world.CreateObject("BayCamera", &root);
    auto& lens = o.Add<engine::Camera>();
    lens.farClip = kBayViewFarClip;
    lens.depth = kBayViewDepth;
    // Off from the start, since its depth would put its picture over the chase camera's.
    lens.SetEnabled(false);
    auto& follow = o.Add<SmoothFollowNew>();
    follow.isSpacePoint = true;  // still until it has something to show
    auto& show = o.Add<ViewInState>();
    show.view = &lens;
    // The lens is tied to this one game state, while NextBayView is given the follower that moves
    // the camera.
    show.state = GameManager::GameState::DUMMYSTATE;
    o.Add<NextBayView>().follow = &follow;
}

}  // namespace

const LevelKind& ParkingLevelKind() {
    // The strings are the names that CurrentLevelUses compares, so they must match the HUD's own
    // spelling.
    static const LevelKind kind{
        "parking", VehicleControl::Generic, {"Life2", "zoneText", "ParkingArrow"}, ReadParking};
    return kind;
}

// Places the bay by its middle. Its children use the bay's own axes, x across the road and z along
// it, while the builder's calls take distances and offsets on the road.
Object& BuildBay(const LevelSite& site, LevelBuilder& builder, Object& root,
                 const std::string& name, const ParkingBay& spot, const BaySize& size) {
    engine::World& world = site.world;
    Object& bay = builder.Place(name, root, spot.at, spot.offset);
    bay.AddTag("ParkingLot");
    auto& effects = bay.Add<ParkingLotEffects>();

    // The collider sits on a child of its own because the trigger's object carries the name that
    // vehicles look for, while the bay keeps the caller's.
    Object& area = world.CreateObject(size.trigger, &bay);
    auto& trigger = area.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {size.width, kTriggerHeight, size.length};
    // Raised by half its height, so the box stands on the road and does not reach below it.
    trigger.center = {0, kTriggerHeight / 2, 0};
    builder.RoadBox(area, spot.at, spot.offset, size.length, size.width, kBayLine, false);

    // One material for each bay, shared by its four bollards: a change of colour shows on all four
    // and leaves the other bays alone.
    auto colour = std::make_shared<engine::Material>();
    colour->color = palette::kStopRed;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            // Each corner is taken from the road's surface, so the bollards follow a bend or
            // slope. A bay 14 m long and 3.6 m wide at 1000, offset 2, has corners at 993 and 1007
            // with offsets -0.1 and 4.1, 0.3 m outside its lines.
            Vec3 corner = site.road.Surface(spot.at + z * size.length / 2,
                                            spot.offset + x * (size.width / 2 + 0.3f));
            // Bollard sets a local position, so the corner is first brought into the bay's space.
            Bollard(world, bay, bay.GetTransform().InverseTransformPoint(corner), colour, effects);
        }

    // The chevrons stop where the bay begins: for that 14 m bay they run from 983 to 993.
    builder.Chevrons(bay, spot.at - size.length / 2 - kApproachLength, spot.at - size.length / 2,
                     spot.offset);
    Object& arrow = world.CreateObject("BayArrow", &bay);
    LevelBuilder::DownArrow(arrow, palette::kTaxiYellow);
    effects.arrow = &arrow;
    // The near end is the way in; the U-turn hint measures to both.
    Object& back = world.CreateObject("Back", &bay);
    // Negative z is the end that a vehicle coming from the start reaches first.
    back.GetTransform().SetLocalPosition({0, 0, -size.length / 2});
    Object& front = world.CreateObject("Front", &bay);
    front.GetTransform().SetLocalPosition({0, 0, size.length / 2});
    effects.back = &back;
    effects.front = &front;
    return bay;
}

// The bays' middles, already in ascending order because ReadParking accepts no other.
std::vector<float> ParkingPlan::Goals() const {
    std::vector<float> goals;
    for (const ParkingBay& b : bays) goals.push_back(b.at);
    return goals;
}

void ParkingPlan::Build(const LevelSite& site, Object& root) const {
    LevelBuilder builder(site.world, site.road, site.halfWidth);
    auto& order = site.world.CreateObject("CheckPoints", &root).Add<CheckPoints>();
    // Bays are added in the plan's order, and their names count from 1: bays[0] becomes "Bay1".
    for (size_t i = 0; i < bays.size(); ++i)
        order.checkPoint.emplace_back(
            &BuildBay(site, builder, root, "Bay" + std::to_string(i + 1), bays[i], BaySize{}));
    for (const RideObstacle& obstacle : obstacles) builder.Obstacle(root, obstacle);
    // A lone bay has no next one to show, so neither the ball nor the extra camera is made.
    if (bays.size() > 1) {
        BayBall(site.world, root);
        BayView(site.world, root);
    }
}

}  // namespace content
