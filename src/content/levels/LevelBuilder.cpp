/*
 * Builds the roadside of a ride from plain data: stops with waiting passengers, ticket
 * inspections, triggers, obstacles and the chevrons at the start. Build drives it and makes the
 * stops first, because riders are placed by them. Place sets an object on the road with its z
 * along the road and its x across, and meshes and colliders are laid out in such frames, with
 * heights read back from the road's surface. Offsets count from the road's middle, positive
 * towards the kerb. Lit, Marking and Tint each hand out one shared material, so changing one shows
 * on every object that uses it.
 */
#include "content/levels/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "content/models/MeshObjects.h"
#include "content/models/PersonModel.h"
#include "content/sprites/Palette.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/WorldBuilder.h"
#include "driving/cameras/SmoothLookAt.h"
#include "driving/level/TickerChecker.h"
#include "driving/level/Tutorial.h"
#include "driving/navigation/DirectionArrows.h"
#include "driving/navigation/DisableArow.h"
#include "driving/passengers/ParkingLots.h"
#include "driving/passengers/PassengerControl.h"
#include "driving/passengers/PassengerLabels.h"
#include "driving/passengers/PassengersControler.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/tween/Animator.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
using engine::Vec4;

// Colours of the roadside furniture.
const Vec4 kShelterWood{0.46f, 0.28f, 0.19f, 1};
const Vec4 kShelterRoof{0.58f, 0.22f, 0.16f, 1};
const Vec4 kPlatform{0.74f, 0.75f, 0.78f, 1};
const Vec4 kPole{0.35f, 0.37f, 0.40f, 1};
const Vec4 kSignYellow{1.0f, 0.80f, 0.12f, 1};
const Vec4 kSignInk{0.08f, 0.13f, 0.24f, 1};
// The screens' go green and stop red, so that the road speaks as the HUD does.
constexpr Vec4 kStopGreen = palette::kGoGreen;
constexpr Vec4 kInspectionRed = palette::kStopRed;
const Vec4 kBarrierRed{0.86f, 0.16f, 0.14f, 1};
const Vec4 kBarrierWhite{0.95f, 0.95f, 0.93f, 1};
const Vec4 kRock{0.47f, 0.49f, 0.55f, 1};
const Vec4 kSnow{0.94f, 0.96f, 0.99f, 1};

// A stop: the box on the lane that the vehicle drives into, and the platform on the kerb.
constexpr float kStopBoxLength = 7, kStopBoxWidth = 3.2f;
constexpr float kTriggerHeight = 3;
constexpr float kMarkLift = 0.05f;  // road markings float this far over the asphalt
constexpr float kLineWidth = 0.25f;
constexpr float kShoulder = 1.3f;  // the road's shoulder, beyond the kerb
constexpr float kPlatformWidth = 3.2f, kPlatformLength = 9, kPlatformDepth = 1.8f;
constexpr float kShelterLength = 4.2f, kShelterDepth = 1.6f, kShelterHeight = 2.4f;
constexpr float kArrowHeight = 2.4f;  // the green arrow over the stop's box
constexpr float kWaitingSpacing = 0.9f;
// Metres past the start between which the chevrons that show the way off lie.
constexpr float kStartArrowsFrom = 6, kStartArrowsTo = 20;
// An inspection: its red area, the inspector on the shoulder and the trigger behind it.
constexpr float kInspectionWidth = 3.4f;
constexpr float kAreaTint = 0.35f;  // how strongly the area reddens the asphalt
// Counted from the end of the area to the middle of the bypass trigger. That trigger is 2 long, so
// 4 metres stay free between the two.
constexpr float kBypassBehind = 5;
constexpr float kAcrossTrigger = 2;  // metres along the road of a trigger across it
// Obstacles.
constexpr float kBarrierWidth = 2.8f, kBarrierHeight = 1.1f;
constexpr float kBoulderRadius = 1.1f;

std::shared_ptr<engine::Material> Lit() {
    static auto material = std::make_shared<engine::Material>();
    return material;
}

std::shared_ptr<engine::Material> Marking() {
    static auto material = [] {
        auto m = std::make_shared<engine::Material>();
        m->unlit = true;
        return m;
    }();
    return material;
}

// Kept apart from Marking because a filled area must let the asphalt show through, which takes a
// blended material; lines and arrows are opaque.
std::shared_ptr<engine::Material> Tint() {
    static auto material = [] {
        auto m = std::make_shared<engine::Material>();
        m->unlit = true;
        m->transparent = true;
        return m;
    }();
    return material;
}

/// The inspector's signal to stop: the figure's own wave, while "signal" is set.
engine::AnimatorState Signal(const engine::Animator& figure) {
    // The clip is borrowed from the figure's "wave" state. A figure without that state gets a
    // signal state with no clip set.
    engine::AnimatorState signal{.name = "signal", .when = {"signal"}};
    for (const engine::AnimatorState& s : figure.states)
        if (s.name == "wave") signal.clip = s.clip;
    return signal;
}

/// Yellow chevrons pointing along u, on clear ground: one a tile.
std::shared_ptr<engine::Texture> ChevronTexture() {
    static auto texture = [] {
        constexpr int kSize = 32;
        auto image = std::make_shared<engine::Image>();
        image->width = image->height = kSize;
        // All zero means fully transparent, so only the texels written below show on the road.
        image->rgba.assign(size_t{kSize} * kSize * 4, 0);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // A "V" on its side: the stroke's distance from the line x = |y - middle|.
                const int tip = std::abs(y - kSize / 2);
                // The stroke is 8 texels wide. In the middle row, where tip is 0, it covers x from
                // 6 to 13; in row 0, where tip is 16, it covers 22 to 29. It thus stays clear of
                // the tile's edges, and neighbouring tiles do not run together.
                if (x - tip < 6 || x - tip >= 14) continue;
                uint8_t* p = &image->rgba[(size_t(y) * kSize + size_t(x)) * 4];
                p[0] = 255, p[1] = 194, p[2] = 26, p[3] = 230;
            }
        auto t = std::make_shared<engine::Texture>();
        t->image = image;
        return t;
    }();
    return texture;
}

}  // namespace

// One flag settles both material and shadow: lit meshes cast one, while unlit markings and arrows
// do not.
void LevelBuilder::Draw(Object& o, const MeshBuilder& b, bool lit) {
    AddMesh(o, b, lit ? Lit() : Marking(), false).castShadows = lit;
}

void LevelBuilder::DownArrow(Object& o, Vec4 color) {
    MeshBuilder b;
    b.color = color;
    // The shaft is centred at 3.3 and 0.8 tall, so it ends at 2.9, the same height at which the
    // head is set. The transform is changed only after this call, since it applies to whatever is
    // added next and would turn the shaft too.
    b.Box({0, kArrowHeight + 0.9f, 0}, {0.3f, 0.8f, 0.3f});
    // The head points down at the box.
    b.transform = glm::translate(engine::Mat4(1), Vec3(0, kArrowHeight + 0.5f, 0)) *
                  glm::rotate(engine::Mat4(1), glm::pi<float>(), Vec3(1, 0, 0));
    b.Cone({0, 0, 0}, 0.6f, 0.6f, 4);
    Draw(o, b, false);
}

// The lane's middle lies halfway between the road's middle and its edge: a half width of 7 gives
// an offset of 3.5, and the kerb is then another 3.5 away from anything placed on the lane.
LevelBuilder::LevelBuilder(engine::World& w, const RoadPath& r, float roadHalfWidth)
    : world(w), road(r), halfWidth(roadHalfWidth), laneOffset(roadHalfWidth / 2) {}

// Plays the ride through stop by stop and gives each boarding rider the lowest free seat, counted
// from 1. With riders going 0 to 1, 0 to 2 and 1 to 2, the seats are 1, 2 and 1: the third takes
// the seat that the first has just left. The result runs parallel to ride.riders, and a rider
// whose `from` matches no stop keeps 0.
std::vector<int> LevelBuilder::Seats(const Ride& ride) {
    std::vector<int> seat(ride.riders.size(), 0);
    std::set<int> taken;
    for (int stop = 0; stop < int(ride.stops.size()); ++stop) {
        // Getting off comes before boarding, so that a seat can change hands at a single stop.
        // Someone not yet aboard still has seat 0, which is never handed out, so erasing it
        // changes nothing.
        for (size_t i = 0; i < ride.riders.size(); ++i)
            if (ride.riders[i].to == stop) taken.erase(seat[i]);
        for (size_t i = 0; i < ride.riders.size(); ++i) {
            if (ride.riders[i].from != stop) continue;
            int free = 1;
            while (taken.contains(free)) ++free;
            seat[i] = free;
            taken.insert(free);
        }
    }
    return seat;
}

// Only the yaw follows the road; pitch and roll stay zero. Local y is therefore plain height, and
// on a grade or camber whatever must touch the ground has to ask the road for its height, as
// RoadBox and Stop do.
Object& LevelBuilder::Place(const std::string& name, Object& parent, float along, float offset) {
    Object& o = world.CreateObject(name, &parent);
    o.GetTransform().SetPosition(road.Surface(along, offset));
    o.GetTransform().SetEulerAngles({0, engine::YawTowards(road.At(along).forward), 0});
    return o;
}

void LevelBuilder::RoadBox(Object& parent, float along, float offset, float length, float width,
                           Vec4 color, bool filled) {
    Object& o = world.CreateObject(filled ? "Area" : "Box", &parent);
    engine::Transform& frame = parent.GetTransform();
    // Each corner on the asphalt beneath it, so that the box follows the grade and the camber.
    auto corner = [&](float dz, float dx) {
        Vec3 p = road.Surface(along + dz, offset + dx) + engine::kUp * kMarkLift;
        // The corner is found in world space and brought into the parent's frame, where the mesh
        // is stored. The drawing therefore lands at `along` and `offset` even if the parent stands
        // elsewhere.
        return frame.InverseTransformPoint(p);
    };
    MeshBuilder b;
    b.color = color;
    float l = length / 2, w = width / 2;
    auto strip = [&](float z0, float z1, float x0, float x1) {
        b.Quad(corner(z0, x0), corner(z1, x0), corner(z1, x1), corner(z0, x1));
    };
    if (filled) {
        // A single quad, since overlapping pieces of a see-through colour would show darker where
        // they meet.
        strip(-l, l, -w, w);
    } else {
        // The lines lie inside the given size: a box 3.2 wide has its outer edge at 1.6 from the
        // middle and its inner edge at 1.35. The strips overlap at the corners, which does not
        // show in one opaque colour.
        strip(-l, l, -w, -w + kLineWidth);
        strip(-l, l, w - kLineWidth, w);
        strip(-l, -l + kLineWidth, -w, w);
        strip(l - kLineWidth, l, -w, w);
    }
    AddMesh(o, b, filled ? Tint() : Marking(), false).castShadows = false;
}

Object& LevelBuilder::Stop(Object& parent, int index, float along) {
    Object& stop = Place("Stop" + std::to_string(index + 1), parent, along, laneOffset);
    engine::Transform& frame = stop.GetTransform();

    // The box on the lane and its trigger, which the vehicle serves and then removes.
    Object& parking = world.CreateObject("Parking", &stop);
    auto& trigger = parking.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {kStopBoxWidth, kTriggerHeight, kStopBoxLength};
    trigger.center = {0, kTriggerHeight / 2, 0};
    RoadBox(parking, along, laneOffset, kStopBoxLength, kStopBoxWidth, kStopGreen, false);
    // The arrow over it shows the way in, and goes once the vehicle is there.
    Object& arrow = world.CreateObject("Arrow", &parking);
    DownArrow(arrow, kStopGreen);
    auto& arrival = arrow.Add<engine::BoxCollider>();
    arrival.isTrigger = true;
    // Same size and centre as the box's own trigger, so the vehicle meets both in the same place.
    // Change the two together. As a child of "Parking", the arrow also goes when that object goes.
    arrival.size = trigger.size;
    arrival.center = trigger.center;
    arrow.Add<PassengerInvoker>();

    // The platform on the kerb, level with the road, its front over the verge's drop.
    float kerb = halfWidth - laneOffset;
    // Height of the road's edge in the stop's frame, which has its origin on the lane. With camber
    // the two differ, and platform, shelter and sign are all built up from this value.
    float top = frame.InverseTransformPoint(road.Surface(along, halfWidth)).y;
    // This comes to kerb + 2.5, so the platform reaches from kerb + 0.9 to kerb + 4.1 and overlaps
    // the 1.3 wide shoulder by 0.4, leaving no gap.
    float middle = kerb + kShoulder + kPlatformWidth / 2 - 0.4f;
    Object& shelter = world.CreateObject("Shelter", &stop);
    MeshBuilder b;
    b.color = kPlatform;
    // The centre lies 0.75 below the road's edge and half the depth is 0.9, so the top stands 0.15
    // above the edge and the rest reaches 1.65 below it. `floor` repeats that 0.15, as does the
    // riders' height in Build.
    b.Box({middle, top - kPlatformDepth / 2 + 0.15f, 0},
          {kPlatformWidth, kPlatformDepth, kPlatformLength});
    float floor = top + 0.15f;
    float back = middle + kPlatformWidth / 2 - 0.3f;
    // With `back` at kerb + 3.8, this is kerb + 2.2. The riders, whom Build puts at kerb + 1.9,
    // thus stand 0.3 in front of the shelter.
    float front = back - kShelterDepth;
    b.color = kShelterWood;
    b.Box({back, floor + kShelterHeight / 2, 0}, {0.12f, kShelterHeight, kShelterLength});
    for (float z : {-kShelterLength / 2, kShelterLength / 2}) {
        b.Box({back - kShelterDepth / 2, floor + kShelterHeight / 2, z},
              {kShelterDepth, kShelterHeight, 0.1f});
        b.Box({front + 0.06f, floor + kShelterHeight / 2, z}, {0.12f, kShelterHeight, 0.12f});
    }
    b.Box({back - 0.35f, floor + 0.45f, 0}, {0.45f, 0.08f, kShelterLength - 0.5f});  // the bench
    b.color = kShelterRoof;
    // The roof is 0.6 wider than the shelter is deep and shifted 0.1 towards the road, so it
    // overhangs by 0.4 at the front and 0.2 at the back. Its underside rests exactly on the walls.
    b.Box({back - kShelterDepth / 2 - 0.1f, floor + kShelterHeight + 0.08f, 0},
          {kShelterDepth + 0.6f, 0.16f, kShelterLength + 0.4f});
    // The stop's sign, at the end the vehicle comes from.
    float signZ = -kPlatformLength / 2 + 0.5f;
    float signX = kerb + kShoulder + 0.3f;
    b.color = kPole;
    b.Cylinder({signX, floor, signZ}, 0.05f, 2.5f, 6);
    b.color = kSignYellow;
    b.Box({signX, floor + 2.45f, signZ}, {0.08f, 0.6f, 0.6f});
    b.color = kSignInk;
    // The panel is 0.08 thick, so its face towards the road is at signX - 0.04. This plate fills
    // the 0.02 in front of that face; nearer in, it would vanish inside the panel.
    b.Box({signX - 0.05f, floor + 2.45f, signZ}, {0.02f, 0.3f, 0.4f});
    AddMesh(shelter, b, Lit(), true);
    return stop;
}

void LevelBuilder::Inspection(Object& parent, int index, float along) {
    // `along` is where the area begins, but trigger, paint and inspector are laid out around its
    // middle, hence half the length is added.
    float middle = along + kInspectionLength / 2;
    Object& check = Place("TicketCheck" + std::to_string(index + 1), parent, middle, laneOffset);
    auto& trigger = check.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {kInspectionWidth, kTriggerHeight, kInspectionLength};
    trigger.center = {0, kTriggerHeight / 2, 0};
    auto& checker = check.Add<TickerChecker>();

    Object& area = world.CreateObject("TicketArea", &check);
    RoadBox(area, middle, laneOffset, kInspectionLength, kInspectionWidth,
            Vec4(kInspectionRed.x, kInspectionRed.y, kInspectionRed.z, kAreaTint), true);
    // Fill and outline are both children of "TicketArea", so the one reference given to the
    // checker and the bypass covers the two together.
    RoadBox(area, middle, laneOffset, kInspectionLength, kInspectionWidth, kInspectionRed, false);

    // A red sign on the shoulder where the area begins, and the inspector beside its middle.
    float kerb = halfWidth - laneOffset;
    Object& sign = world.CreateObject("Tc", &check);
    {
        MeshBuilder b;
        float x = kerb + 0.6f, z = -kInspectionLength / 2;
        b.color = kPole;
        b.Cylinder({x, 0, z}, 0.05f, 2.2f, 6);
        b.color = kInspectionRed;
        b.Cylinder({x, 2.2f, z}, 0.38f, 0.06f, 8);
        b.transform = glm::translate(engine::Mat4(1), Vec3(x, 2.2f, z)) *
                      glm::rotate(engine::Mat4(1), glm::half_pi<float>(), Vec3(0, 0, 1));
        b.color = kInspectionRed;
        b.Cylinder({0, -0.04f, 0}, 0.4f, 0.08f, 8);
        // Back to identity, or the bar, whose place is given in the inspection's frame, would be
        // moved and turned along with the disc.
        b.transform = engine::Mat4(1);
        b.color = kBarrierWhite;
        b.Box({x - 0.05f, 2.2f, z}, {0.02f, 0.1f, 0.5f});
        AddMesh(sign, b, Lit(), false);
    }
    Object& inspector = BuildPerson(world, InspectorLook());
    inspector.SetName("Inspector");
    inspector.SetParent(&check, false);
    // The frame's origin is on the lane, so the height is taken from the road's edge, next to
    // which the inspector stands. Zero would leave the feet above or below the ground on a
    // cambered road.
    inspector.GetTransform().SetLocalPosition(
        {kerb + 0.5f, check.GetTransform().InverseTransformPoint(road.Surface(middle, halfWidth)).y,
         0});
    inspector.GetTransform().SetLocalEulerAngles({0, -90, 0});  // facing the road
    auto& animator = *inspector.Get<engine::Animator>();
    // The state goes in front of the figure's own ones, and the flag it depends on is set right
    // after, so the inspector is signalling from the start.
    animator.states.insert(animator.states.begin(), Signal(animator));
    animator.SetBool("signal", true);

    checker.policeMan = &inspector;
    checker.area = &area;
    checker.Tc = &sign;

    // Across the whole road behind the area: a vehicle that passes it unchecked.
    Object& behind = Place("TicketBypass", parent, along + kInspectionLength + kBypassBehind, 0);
    auto& bypass = behind.Add<engine::BoxCollider>();
    bypass.isTrigger = true;
    bypass.size = {2 * halfWidth + 2, kTriggerHeight, kAcrossTrigger};
    bypass.center = {0, kTriggerHeight / 2, 0};
    auto& passed = behind.Add<TicketCheckedOrNot>();
    // The bypass shares the checker, area, trigger and animator of this very inspection. With
    // several inspections on a ride, each bypass must keep to its own.
    passed.ticketChecker = &checker;
    passed.TicketArea = &area;
    passed.checker = &trigger;
    passed.man = &animator;
}

// An invisible gate over the full road, reaching 1 metre past either edge and from 1 metre before
// `along` to 1 metre after it. It has no behaviour yet: the caller adds one to the object
// returned, as Prompt does.
Object& LevelBuilder::Trigger(const std::string& name, Object& parent, float along) {
    Object& o = Place(name, parent, along, 0);
    auto& trigger = o.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2 * halfWidth + 2, kTriggerHeight, kAcrossTrigger};
    trigger.center = {0, kTriggerHeight / 2, 0};
    return o;
}

void LevelBuilder::Prompt(Object& parent, const RidePrompt& prompt) {
    Trigger(prompt.name, parent, prompt.at).Add<Tutorial>();
}

void LevelBuilder::Obstacle(Object& parent, const RideObstacle& obstacle) {
    // A rock is left wholly to FallingRock, so nothing below, the tag and the collider included,
    // is applied to it here. Of the other kinds, whatever is not a barrier becomes a boulder.
    if (obstacle.kind == RideObstacle::Kind::Rock) {
        FallingRock(parent, obstacle);
        return;
    }
    bool barrier = obstacle.kind == RideObstacle::Kind::Barrier;
    Object& o = Place(barrier ? "Barrier" : "Boulder", parent, obstacle.at, obstacle.offset);
    o.AddTag(kObstacleTag);
    MeshBuilder b;
    if (barrier) {
        // Two legs and a striped board across the lane.
        b.color = kPole;
        for (float x : {-kBarrierWidth / 2 + 0.15f, kBarrierWidth / 2 - 0.15f})
            b.Box({x, kBarrierHeight / 2, 0}, {0.1f, kBarrierHeight, 0.5f});
        constexpr int kStripes = 7;
        // Seven stripes of 0.4 fill the 2.8 board, with centres from -1.2 to 1.2. As the count is
        // odd and even stripes are red, both ends are red.
        float stripe = kBarrierWidth / kStripes;
        for (int i = 0; i < kStripes; ++i) {
            b.color = i % 2 ? kBarrierWhite : kBarrierRed;
            b.Box({-kBarrierWidth / 2 + stripe * (float(i) + 0.5f), kBarrierHeight - 0.25f, 0},
                  {stripe, 0.32f, 0.08f});
        }
        auto& box = o.Add<engine::BoxCollider>();
        // As deep as the legs, 0.5, rather than the board's 0.08, and solid from the ground up, so
        // the gap under the board is closed to a vehicle.
        box.size = {kBarrierWidth, kBarrierHeight, 0.5f};
        box.center = {0, kBarrierHeight / 2, 0};
        BarrierFlares(o);
    } else {
        b.color = kRock;
        // The scale flattens the mesh only. The collider below stays a true sphere of radius 0.99,
        // against about 1.32 for the rock's half width across the road, so the outer part of the
        // rock does not collide.
        b.transform = glm::scale(engine::Mat4(1), Vec3(1.2f, 0.8f, 1.0f));
        b.Sphere({0, kBoulderRadius * 0.6f, 0}, kBoulderRadius, 3, 6);
        b.color = kSnow;
        // The cap is a smaller sphere set higher: after scaling its top is at about 1.5 and the
        // rock's at about 1.4, so only its upper part shows.
        b.Sphere({0, kBoulderRadius * 1.1f, 0}, kBoulderRadius * 0.6f, 2, 6);
        auto& sphere = o.Add<engine::SphereCollider>();
        sphere.radius = kBoulderRadius * 0.9f;
        sphere.center = {0, kBoulderRadius * 0.6f, 0};
    }
    AddMesh(o, b, Lit(), true);
}

Object& LevelBuilder::Chevrons(Object& parent, float from, float to, float offset) {
    constexpr float kWidth = 1.1f, kLift = 0.06f, kTileLength = 1.4f;
    // Texture repeats over the length, used as the far end's u so that chevrons keep their size at
    // any distance. The 14 metres at the start give 10 tiles. The count need not be whole; the
    // last tile is then cut off.
    const float tiles = (to - from) / kTileLength;
    Object& o = world.CreateObject("DirectionArrows", &parent);
    engine::Transform& frame = parent.GetTransform();
    auto at = [&](float along, float across) {
        return frame.InverseTransformPoint(road.Surface(along, offset + across) +
                                           engine::kUp * kLift);
    };
    MeshBuilder b;
    // Only the four corners are taken from the road, and the surface between them is flat. A long
    // stretch over a bend or crest would leave the asphalt, so keep `from` and `to` close
    // together.
    const Vec3 nearLeft = at(from, -kWidth / 2), farLeft = at(to, -kWidth / 2),
               farRight = at(to, kWidth / 2), nearRight = at(from, kWidth / 2);
    b.Triangle(nearLeft, farLeft, farRight, {0, 0}, {tiles, 0}, {tiles, 1});
    b.Triangle(nearLeft, farRight, nearRight, {0, 0}, {tiles, 1}, {0, 1});
    auto& renderer = o.Add<engine::MeshRenderer>();
    renderer.mesh = b.Build();
    // A material of its own, unlike the shared ones above, because this renderer is handed to
    // DirectionArrows; what is changed on it must not reach other markings. Only the texture is
    // shared.
    renderer.material = std::make_shared<engine::Material>();
    renderer.material->unlit = true;
    renderer.material->transparent = true;
    renderer.material->texture = ChevronTexture();
    renderer.castShadows = false;
    auto& arrows = o.Add<DirectionArrows>();
    arrows.renderer = &renderer;
    arrows.speed = -0.02f;  // the chevrons run on towards `to`
    return o;
}

void LevelBuilder::Build(Object& root, const Ride& ride) {
    Object& stops = world.CreateObject("Stops", &root);
    auto& lots = stops.Add<ParkingLots>();
    for (int i = 0; i < int(ride.stops.size()); ++i) {
        float at = ride.stops[size_t(i)].at;
        Object& stop = Stop(root, i, at);
        StopDecorations(stop, at, i, i + 1 == int(ride.stops.size()));
        // Added in ride order, so a stop's index in this list equals its index in ride.stops. The
        // riders' `from` and `to`, copied to their pick-up and drop-down lots below, rely on that.
        lots.parkingIndicators.emplace_back(&stop);
    }

    // Who waits at each stop, in front of its shelter, facing the road.
    auto& exchange = stops.Add<PassengersControler>();
    Object& people = world.CreateObject("Passengers", &root);
    std::vector<int> seats = Seats(ride);
    std::vector<int> waiting(ride.stops.size(), 0);
    for (size_t i = 0; i < ride.riders.size(); ++i) {
        const RideRider& rider = ride.riders[i];
        // `from` is used as an index without a check, so the ride must name an existing stop for
        // each rider.
        Object& stop = *lots.parkingIndicators[size_t(rider.from)];
        // The number of riders already waiting at this stop, which sets the place in the row.
        int n = waiting[size_t(rider.from)]++;
        Object& person = BuildPerson(world, PassengerLook(int(i) * 3 + ride.level));
        person.SetName("Rider" + std::to_string(seats[i]));
        person.SetParent(&people, false);
        float kerb = halfWidth - laneOffset;
        // The row runs along the road from just before the stop's middle: the first three stand at
        // -0.9, 0 and 0.9, a fourth at 1.8. The height is that of the platform's top, 0.15 above
        // the road's edge.
        Vec3 local{kerb + kShoulder + 0.6f,
                   stop.GetTransform()
                           .InverseTransformPoint(
                               road.Surface(ride.stops[size_t(rider.from)].at, halfWidth))
                           .y +
                       0.15f,
                   (float(n) - 1) * kWaitingSpacing};
        // The place is worked out in the stop's frame but set in world space, because the person
        // hangs under "Passengers" and not under the stop.
        person.GetTransform().SetPosition(stop.GetTransform().TransformPoint(local));
        person.GetTransform().SetEulerAngles({0, stop.GetTransform().EulerAngles().y - 90, 0});

        person.Add<SmoothLookAt>();
        auto& walker = person.Add<PassengerControl>();
        walker.pickUpParkingLot = rider.from;
        walker.dropDownParkingLot = rider.to;
        walker.animator = person.Get<engine::Animator>();
        exchange.passengers.emplace_back(&person);
        NameTag(person, i % 2 == 0, n % 2 == 1);
    }

    for (int i = 0; i < int(ride.inspections.size()); ++i)
        Inspection(root, i, ride.inspections[size_t(i)]);
    for (const RidePrompt& prompt : ride.prompts) Prompt(root, prompt);
    for (const RideObstacle& obstacle : ride.obstacles) Obstacle(root, obstacle);

    // Chevrons that show the way off the start, gone once the ride is under way.
    Object& start =
        Chevrons(root, ride.start + kStartArrowsFrom, ride.start + kStartArrowsTo, laneOffset);
    start.SetName("StartArrows");
    // Added here and not in Chevrons, so that chevrons laid by another caller do not get this
    // component.
    start.Add<DisableArow>().autoDisable = true;
}

}  // namespace content
