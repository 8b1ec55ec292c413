#include "content/levels/CourseMovers.h"

#include <cmath>
#include <memory>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelJson.h"
#include "content/levels/LevelKinds.h"
#include "content/models/HazardEffects.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/WorldBuilder.h"
#include "driving/cameras/AutoRotateCam.h"
#include "driving/hazards/Crashes.h"
#include "driving/hurdles/Carriers.h"
#include "driving/hurdles/MoveHurdle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace content {
namespace {

using engine::Json;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
using engine::Vec4;
using namespace levels_json;

// The crossing, in the frame of its middle on the road (z along the road).
constexpr float kQuayTop = 0.75f;     // metres over the road at the middle: the deck's height
constexpr float kFreeboard = 0.3f;    // the water lies this far below the deck
constexpr float kQuayLength = 2.5f;   // the flat top of each quay, along the road
constexpr float kRampLength = 5.0f;   // from the road up to a quay
constexpr float kSlab = 0.3f;         // thickness of ramps and the deck's collider
constexpr float kOverlap = 0.3f;      // the docked deck lies this far over its quay
constexpr float kDeckWidth = 4.4f;    // rail to rail, outside
constexpr float kRailHeight = 0.8f;   // over the deck
constexpr float kBoardingInset = 2;   // the boarding trigger ends this far inside the deck
constexpr float kRespawnLift = 0.6f;  // a vehicle brought back drops onto the deck from here
constexpr float kFootings = 0.4f;     // what stands on the road goes this far into it
constexpr float kBankWidth = 1;       // quays and water reach past the kerbs by this
constexpr float kWallThickness = 0.5f;
constexpr float kWallOverDeck = 0.35f;
constexpr float kLandingLength = 9;  // the trigger past the far quay that lets the vehicle go
// The hurdles.
constexpr float kArmLength = 3.1f, kArmHeight = 0.9f, kArmThickness = 0.24f;
constexpr float kPostRadius = 0.16f, kPostHeight = 1.25f;
constexpr float kSwing = -90;  // degrees: from across the oncoming lane to along the kerb
constexpr float kSwingTime = 2.2f, kSwingWait = 1.6f;
constexpr float kSecondHurdleLag = 1.9f;  // seconds: the hurdles swing out of step
constexpr float kStopTriggerBefore = 12;
// The barrel.
constexpr float kBarrelRadius = 0.36f, kBarrelLength = 1.0f, kBarrelMass = 60;
constexpr float kBarrelPush = 260;  // newtons across the street
constexpr float kBarrelWaits = 1.2f;
// The footbridge.
constexpr float kBridgeClearance = 4.6f, kBridgeDepth = 0.35f, kBridgeWidth = 1.7f;
constexpr float kPierWidth = 1.2f;
constexpr float kZoneLength = 12, kZoneHeight = 6;
constexpr float kZoneWokenBefore = 18;  // metres before the bridge

const Vec4 kStone{0.56f, 0.53f, 0.49f, 1};
const Vec4 kStoneDark{0.42f, 0.40f, 0.37f, 1};
const Vec4 kHull{0.22f, 0.27f, 0.33f, 1};
const Vec4 kPlanks{0.62f, 0.46f, 0.30f, 1};
const Vec4 kRail{0.98f, 0.78f, 0.10f, 1};
const Vec4 kWater{0.18f, 0.42f, 0.62f, 1};
const Vec4 kRed{0.86f, 0.16f, 0.14f, 1};
const Vec4 kWhite{0.95f, 0.95f, 0.93f, 1};
const Vec4 kPost{0.35f, 0.37f, 0.40f, 1};
const Vec4 kBarrel{0.70f, 0.36f, 0.16f, 1};
const Vec4 kHoop{0.25f, 0.25f, 0.27f, 1};
const Vec4 kHay{0.86f, 0.74f, 0.40f, 1};
const Vec4 kTimber{0.48f, 0.33f, 0.20f, 1};

Object& Child(engine::World& world, const char* name, Object& parent, Vec3 at) {
    Object& o = world.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    return o;
}

engine::BoxCollider& Box(Object& o, Vec3 centre, Vec3 size, bool trigger = false) {
    auto& box = o.Add<engine::BoxCollider>();
    box.center = centre;
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

void Water(Object& o, Vec3 centre, Vec3 size) {
    MeshBuilder b;
    b.color = kWater;
    b.Box(centre, size);
    // Opaque: the street's markings lie under it.
    auto& water = o.Add<engine::MeshRenderer>();
    water.mesh = b.Build();
    water.material = std::make_shared<engine::Material>();
    water.castShadows = false;
}

engine::Ease EaseOf(MoveHurdle::EaseType ease) {
    // Both lists keep the same order.
    return static_cast<engine::Ease>(static_cast<int>(ease));
}

void RunHurdle(engine::Ref<MoveHurdle> ref, float sign, float delay) {
    MoveHurdle* h = ref.Get();
    engine::Object* target = h ? h->target.Get() : nullptr;
    if (!target) return;
    const Vec3 amount = Vec3(h->XValue, h->YValue, h->ZValue) * sign;
    engine::TweenOptions o{.time = h->duration,
                           .delay = delay,
                           .ease = EaseOf(h->easetype),
                           .local = true,
                           .unscaled = h->ignoreTimeScale};
    if (h->loopType != MoveHurdle::LoopType::none) {
        const float next = h->loopType == MoveHurdle::LoopType::pingPong ? -sign : sign;
        o.onComplete = [ref, next] {
            if (MoveHurdle* again = ref.Get()) RunHurdle(ref, next, again->Delay);
        };
    }
    using Method = MoveHurdle::Method;
    const bool relative = h->method == Method::by || h->method == Method::add;
    switch (h->type) {
        case MoveHurdle::MethodType::move:
            o.position = relative ? amount : Vec3(h->XValue, h->YValue, h->ZValue);
            relative ? engine::Tween::MoveBy(*target, o) : engine::Tween::MoveTo(*target, o);
            break;
        case MoveHurdle::MethodType::rotate:
            o.rotation = relative ? amount : Vec3(h->XValue, h->YValue, h->ZValue);
            relative ? engine::Tween::RotateBy(*target, o) : engine::Tween::RotateTo(*target, o);
            break;
        case MoveHurdle::MethodType::scale:
            o.scale = relative ? amount : Vec3(h->XValue, h->YValue, h->ZValue);
            relative ? engine::Tween::ScaleAdd(*target, o) : engine::Tween::ScaleTo(*target, o);
            break;
    }
}

/// The settings of a hurdle on `o` that moves or turns by `amount` and back, waiting `wait`
/// seconds at each end.
MoveHurdle& BackAndForth(Object& o, MoveHurdle::MethodType type, Vec3 amount,
                         MoveHurdle::EaseType ease, float duration, float wait) {
    auto& h = o.Add<MoveHurdle>();
    h.target = &o;
    h.method = MoveHurdle::Method::by;
    h.type = type;
    h.easetype = ease;
    h.loopType = MoveHurdle::LoopType::pingPong;
    h.XValue = amount.x;
    h.YValue = amount.y;
    h.ZValue = amount.z;
    h.duration = duration;
    h.Delay = wait;
    return h;
}

/// The road's height under a point of the frame, in the frame.
float RoadUnder(const RoadPath& road, const engine::Transform& frame, float along, float z) {
    return frame.InverseTransformPoint(road.Surface(along + z, 0)).y;
}

/// A slab from the road at `outer` up to the quay's top at `inner` (both along the frame's z).
void Ramp(engine::World& world, Object& frame, float outer, float inner, float low, float width) {
    const float run = inner - outer, rise = kQuayTop - low;
    const float length = std::hypot(run, rise);
    Object& ramp = world.CreateObject("Ramp", &frame);
    ramp.AddTag("MainBase");
    // Positive pitch looks down: a ramp that rises towards +z pitches up, one that falls down.
    ramp.GetTransform().SetLocalEulerAngles({-std::atan(rise / run) * engine::kRadToDeg, 0, 0});
    const Vec3 up = ramp.GetTransform().LocalRotation() * engine::kUp;
    ramp.GetTransform().SetLocalPosition(Vec3(0, (low + kQuayTop) / 2, (outer + inner) / 2) -
                                         up * (kSlab / 2));
    Box(ramp, Vec3(0), {width, kSlab, length});
    MeshBuilder b;
    b.color = kStone;
    b.Box(Vec3(0), {width, kSlab, length});
    LevelBuilder::Draw(ramp, b);
}

void Quay(engine::World& world, Object& frame, float from, float to, float low, float width) {
    Object& quay = Child(world, "Quay", frame, {0, 0, (from + to) / 2});
    quay.AddTag("MainBase");
    const float bottom = low - kFootings;
    const Vec3 centre{0, (bottom + kQuayTop) / 2, 0}, size{width, kQuayTop - bottom, to - from};
    Box(quay, centre, size);
    MeshBuilder b;
    b.color = kStoneDark;
    b.Box(centre, size);
    // Bollards at the corners of the water's side.
    b.color = kRail;
    const float edge = from < 0 ? (to - from) / 2 - 0.3f : -(to - from) / 2 + 0.3f;
    for (float x : {-width / 2 + 0.4f, width / 2 - 0.4f})
        b.Cylinder({x, kQuayTop, edge}, 0.15f, 0.6f, 8);
    LevelBuilder::Draw(quay, b);
}

void Ferry(const LevelSite& site, LevelBuilder& builder, Object& root, float at) {
    engine::World& world = site.world;
    Object& frame = builder.Place("FerryCrossing", root, at, 0);
    const engine::Transform& t = frame.GetTransform();
    const float water = kDeckLength - 2 * kOverlap + kFerryRun;  // between the quays
    const float width = 2 * (site.halfWidth + kBankWidth);
    const float nearQuay = -water / 2, farQuay = water / 2;
    const float nearLow = RoadUnder(site.road, t, at, nearQuay - kQuayLength - kRampLength);
    const float farLow = RoadUnder(site.road, t, at, farQuay + kQuayLength + kRampLength);
    Ramp(world, frame, nearQuay - kQuayLength - kRampLength, nearQuay - kQuayLength, nearLow,
         width);
    Quay(world, frame, nearQuay - kQuayLength, nearQuay, nearLow, width);
    Quay(world, frame, farQuay, farQuay + kQuayLength, farLow, width);
    Ramp(world, frame, farQuay + kQuayLength + kRampLength, farQuay + kQuayLength, farLow, width);

    // The water, deep enough to sink a vehicle that drives in, walled along both sides.
    const float surface = kQuayTop - kFreeboard;
    const float bed = std::min(nearLow, farLow) - kFootings;
    Object& crossing = Child(world, "Crossing", frame, Vec3(0));
    Water(crossing, {0, (bed + surface) / 2, 0}, {width, surface - bed, water});
    Box(crossing, {0, (bed + surface) / 2 + 0.05f, 0}, {width, surface - bed + 0.1f, water}, true);
    crossing.Add<WaterEff>().splash = kPlungeSplash;
    MeshBuilder walls;
    walls.color = kStone;
    for (float side : {-1.0f, 1.0f}) {
        Object& wall = Child(world, "Wall", frame, {side * (width + kWallThickness) / 2, 0, 0});
        const Vec3 centre{0, (bed + kQuayTop + kWallOverDeck) / 2, 0};
        const Vec3 size{kWallThickness, kQuayTop + kWallOverDeck - bed,
                        water + 2 * (kQuayLength + kRampLength)};
        Box(wall, centre, size);
        MeshBuilder b;
        b.color = kStone;
        b.Box(centre, size);
        LevelBuilder::Draw(wall, b);
    }

    // The pontoon, docked at the near quay, with what it carries on and off.
    Object& ferry = Child(world, "Ferry", frame, {0, 0, nearQuay - kOverlap + kDeckLength / 2});
    ferry.Add<engine::RigidBody>().isKinematic = true;
    auto& run = BackAndForth(ferry, MoveHurdle::MethodType::move, {0, 0, kFerryRun},
                             MoveHurdle::EaseType::easeInOutSine, kFerryCrossing, kFerryWait);
    run.startDelay = kFerryWait;
    MeshBuilder hull;
    hull.color = kHull;
    hull.Box({0, (surface - 0.45f + kQuayTop - 0.05f) / 2, 0},
             {kDeckWidth, kQuayTop - 0.05f - (surface - 0.45f), kDeckLength});
    hull.color = kPlanks;
    hull.Box({0, kQuayTop - 0.03f, 0}, {kDeckWidth - 0.1f, 0.06f, kDeckLength - 0.1f});
    hull.color = kRail;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (kDeckWidth / 2 - 0.06f);
        hull.Box({x, kQuayTop + kRailHeight, 0}, {0.1f, 0.1f, kDeckLength - 0.6f});
        for (float z = -kDeckLength / 2 + 0.3f; z <= kDeckLength / 2 - 0.3f; z += 1.7f)
            hull.Box({x, kQuayTop + kRailHeight / 2, z}, {0.09f, kRailHeight, 0.09f});
    }
    LevelBuilder::Draw(ferry, hull);
    Object& deck = Child(world, "Deck", ferry, Vec3(0));
    deck.AddTag("MainBase");
    Box(deck, {0, kQuayTop + 0.01f - kSlab / 2, 0}, {kDeckWidth, kSlab, kDeckLength});
    deck.Add<CarDetection>();
    for (float side : {-1.0f, 1.0f}) {
        Object& rail = Child(world, "Rail", ferry, {side * (kDeckWidth / 2 - 0.06f), 0, 0});
        Box(rail, {0, kQuayTop + kRailHeight / 2 + 0.1f, 0},
            {0.12f, kRailHeight, kDeckLength - 0.6f});
    }
    // Above the deck's middle, clear of the quays wherever the pontoon is.
    Object& boarding = Child(world, "Boarding", ferry, Vec3(0));
    Box(boarding, {0, kQuayTop + 1.1f, 0}, {kDeckWidth - 0.6f, 2, kDeckLength - 2 * kBoardingInset},
        true);
    auto& on = boarding.Add<AnimActivator>();
    on.move = &run;
    on.parent = &ferry;
    // A vehicle lost once it is aboard comes back on the deck, wherever the pontoon lies then.
    Object& respawn = Child(world, "SpawnPoint", ferry, {0, kQuayTop + kRespawnLift, 0});
    Box(respawn, {0, 1 - kRespawnLift, 0}, {kDeckWidth - 0.6f, 2, 2}, true);
    // Past the far quay, where the pontoon never reaches: the vehicle is let go.
    Object& landing = Child(world, "Landing", frame,
                            {0, 0, farQuay + kQuayLength + kRampLength / 2 + kLandingLength / 2});
    Box(landing, {0, 1.5f, 0}, {width, 3, kLandingLength}, true);
    landing.Add<AnimActivator>().isStatic = true;
    auto& off = landing.Add<ChildMaker>();
    off.isExitPoint = true;
    off.parent = &ferry;
    PlayHurdle(run);
}

void Hurdle(LevelBuilder& builder, Object& root, float at, float halfWidth, float lag) {
    Object& pivot = builder.Place("Hurdle", root, at, -halfWidth + kPostRadius * 2);
    pivot.AddTag(kObstacleTag);
    pivot.Add<engine::RigidBody>().isKinematic = true;
    MeshBuilder b;
    b.color = kPost;
    b.Cylinder(Vec3(0), kPostRadius, kPostHeight, 10);
    constexpr int kStripes = 6;
    const float stripe = kArmLength / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        b.color = i % 2 ? kWhite : kRed;
        b.Box({kPostRadius + stripe * (float(i) + 0.5f), kArmHeight, 0},
              {stripe, kArmThickness, kArmThickness});
    }
    LevelBuilder::Draw(pivot, b);
    Box(pivot, {kPostRadius + kArmLength / 2, kArmHeight, 0},
        {kArmLength, kArmThickness, kArmThickness});
    auto& swing = BackAndForth(pivot, MoveHurdle::MethodType::rotate, {0, kSwing, 0},
                               MoveHurdle::EaseType::easeInOutQuad, kSwingTime, kSwingWait);
    swing.startDelay = lag;
    PlayHurdle(swing);
    Object& stop = builder.Place("Stophurdle", root, at - kStopTriggerBefore, 0);
    Box(stop, {0, 1.5f, 0}, {2 * halfWidth, 3, 1}, true);
    stop.Add<Stophurdle>().hurdle = &swing;
}

void Roller(LevelBuilder& builder, Object& root, float at, float halfWidth) {
    Object& barrel = builder.Place("Barrel", root, at, -halfWidth + 0.8f);
    barrel.GetTransform().SetPosition(barrel.GetTransform().Position() +
                                      engine::kUp * (kBarrelRadius + 0.02f));
    auto& body = barrel.Add<engine::RigidBody>();
    body.mass = kBarrelMass;
    auto& shape = barrel.Add<engine::CapsuleCollider>();
    shape.radius = kBarrelRadius;
    shape.height = kBarrelLength;
    shape.direction = engine::CapsuleCollider::Z;
    MeshBuilder b;
    b.color = kBarrel;
    b.transform = glm::rotate(engine::Mat4{1}, engine::kPi / 2, Vec3(1, 0, 0));
    b.Cylinder({0, -kBarrelLength / 2, 0}, kBarrelRadius, kBarrelLength, 12);
    b.color = kHoop;
    for (float y : {-0.38f, 0.34f}) b.Cylinder({0, y, 0}, kBarrelRadius + 0.015f, 0.05f, 12);
    LevelBuilder::Draw(barrel, b);
    auto& roll = barrel.Add<DestroyObj>();
    roll.ForceTime = kBarrelWaits;
    roll.force = barrel.GetTransform().Right() * kBarrelPush;
    // The hay bales beyond the far kerb that catch it.
    Object& catcher = builder.Place("dest", root, at, halfWidth + 0.9f);
    const Vec3 centre{0, 0.45f, 0}, size{1, 1.4f, 3.2f};
    Box(catcher, centre, size);
    MeshBuilder hay;
    hay.color = kHay;
    for (float z : {-1.0f, 0.05f, 1.1f}) hay.Box({0, 0.35f, z}, {1, 1.1f, 1});
    LevelBuilder::Draw(catcher, hay);
}

void Footbridge(const LevelSite& site, LevelBuilder& builder, Object& root, float at) {
    engine::World& world = site.world;
    Object& bridge = builder.Place("Footbridge", root, at, 0);
    const float span = 2 * (site.halfWidth + kPierWidth);
    MeshBuilder b;
    b.color = kStone;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (span / 2 - kPierWidth / 2 + 0.4f);
        b.Box({x, (kBridgeClearance - kFootings) / 2, 0},
              {kPierWidth, kBridgeClearance + kFootings, kBridgeWidth + 0.4f});
        Object& pier = Child(world, "Pier", bridge, {x, 0, 0});
        Box(pier, {0, kBridgeClearance / 2, 0},
            {kPierWidth, kBridgeClearance, kBridgeWidth + 0.4f});
    }
    b.color = kTimber;
    b.Box({0, kBridgeClearance + kBridgeDepth / 2, 0}, {span + 1.2f, kBridgeDepth, kBridgeWidth});
    b.color = kStoneDark;
    for (float z : {-1.0f, 1.0f}) {
        b.Box({0, kBridgeClearance + kBridgeDepth + 0.5f, z * (kBridgeWidth / 2 - 0.06f)},
              {span + 1.2f, 0.08f, 0.08f});
        for (float x = -span / 2; x <= span / 2 + 0.01f; x += 1.3f)
            b.Box({x, kBridgeClearance + kBridgeDepth + 0.25f, z * (kBridgeWidth / 2 - 0.06f)},
                  {0.08f, 0.5f, 0.08f});
    }
    LevelBuilder::Draw(bridge, b);
    // The camera zone under it, asleep until the vehicle passes the trigger before it.
    Object& zone = Child(world, "DetectHurdles", bridge, Vec3(0));
    zone.GetTransform().SetLocalEulerAngles({336, 0, 0});
    Box(zone, {0, kZoneHeight / 2, 0}, {2 * site.halfWidth, kZoneHeight, kZoneLength}, true);
    zone.Add<AutoRotateCam>().SetEnabled(false);
    Object& wake = builder.Place("SwitchCameraExit", root, at - kZoneWokenBefore, 0);
    Box(wake, {0, 1.5f, 0}, {2 * site.halfWidth, 3, 1}, true);
}

}  // namespace

void PlayHurdle(MoveHurdle& hurdle) {
    RunHurdle(&hurdle, 1, hurdle.startDelay);
}

CourseMovers CourseMovers::Read(const Json& entry, float from, float to) {
    CourseMovers m;
    auto at = [&](const char* key) -> std::optional<float> {
        if (!entry.Has(key)) return std::nullopt;
        return Along(entry[key]["at"], from, to);
    };
    m.ferry = at("ferry");
    m.roller = at("roller");
    m.footbridge = at("footbridge");
    EachOf(entry, "hurdles", [&](const Json& h) { m.hurdles.push_back(Along(h["at"], from, to)); });
    return m;
}

void CourseMovers::Build(const LevelSite& site, LevelBuilder& builder, Object& root) const {
    if (ferry) Ferry(site, builder, root, *ferry);
    for (size_t i = 0; i < hurdles.size(); ++i)
        Hurdle(builder, root, hurdles[i], site.halfWidth, kSecondHurdleLag * float(i));
    if (roller) Roller(builder, root, *roller, site.halfWidth);
    if (footbridge) Footbridge(site, builder, root, *footbridge);
}

}  // namespace content
