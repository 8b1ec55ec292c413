/*
 * Builds the objects of the side modes from MeshBuilder shapes, colliders and driving components.
 * A builder creates a root object in the World, hangs meshes and parts on it, wires those parts
 * into the component that works them, and returns a reference for the caller to parent and place.
 * Figures take one path: a person is built, Held turns a table of joint angles into a clip, and
 * Figure puts the new states ahead of the person's own idle. The missile is registered as a
 * template instead, so RegisterModeTemplates has to run before one is spawned by that name.
 */
#include "content/modes/ModeModels.h"
#include "content/models/MeshObjects.h"

#include <array>
#include <cmath>

#include "content/models/PersonModel.h"
#include "content/models/TrafficCars.h"
#include "content/sprites/Palette.h"
#include "driving/chase/TraficCarControls.h"
#include "driving/rings/Missiles.h"
#include "driving/rings/RingCourse.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/Animator.h"

namespace content {
namespace {

using engine::Object;
using engine::PoseClip;
using engine::Vec3;
using engine::Vec4;
using engine::World;

constexpr float kTube = 0.28f;  // the ring tube's radius
constexpr int kRingSegments = 28;
const Vec4 kWhite{1, 1, 1, 1};
const Vec4 kNavyPaint{0.1f, 0.14f, 0.3f, 1};
const Vec4 kArrowRed{0.92f, 0.16f, 0.12f, 1};
const Vec3 kBlueGlow{0.1f, 0.35f, 1.0f};
const Vec3 kRedGlow{1.0f, 0.12f, 0.08f};

// Poses of the figures: each a held pose, keyed once at each end.
using Hold = std::vector<std::pair<const char*, Vec3>>;
// Gives each joint three rotation keys: the pose, the pose with 1.5 degrees added about x at half
// time, and the pose again. A torso at 25 degrees over 1.6 s reads 25 at 0, 26.5 at 0.8 and 25 at
// 1.6, a slight sway whose equal ends let the clip repeat without a jump.
PoseClip Held(const Hold& joints, Vec3 hips = Vec3(0, 0.92f, 0), float length = 1.6f) {
    PoseClip c{.length = length};
    for (const auto& [joint, angles] : joints)
        c.joints.push_back(
            {.joint = joint,
             .rotation = {{0, angles}, {length / 2, angles + Vec3(1.5f, 0, 0)}, {length, angles}}});
    // The hips are keyed at one constant height. A pose that folds the legs or lies down has to
    // pass a lower height, or the figure would hang in the air; the default suits standing poses.
    c.joints.push_back({.joint = "Hips", .position = {{0, hips}, {length, hips}}});
    return c;
}

// Angles are degrees about x, y and z. Limbs hang down from their joints while the torso stands up
// from its own, so a negative x swings an arm or thigh forward but a positive x leans the torso
// forward. A joint left out of a table gets no key in the clip.
const Hold kCrouch{{"UpperLegLeft", {-95, 0, 4}},  {"UpperLegRight", {-80, 0, -4}},
                   {"LowerLegLeft", {120, 0, 0}},  {"LowerLegRight", {115, 0, 0}},
                   {"Torso", {25, 0, 0}},          {"UpperArmLeft", {-40, 0, -6}},
                   {"UpperArmRight", {-55, 0, 6}}, {"LowerArmRight", {-50, 0, 0}}};
const Hold kAim{{"UpperArmLeft", {-88, 25, 0}}, {"UpperArmRight", {-90, -8, 0}},
                {"LowerArmLeft", {-10, 0, 0}},  {"Head", {4, 0, 0}},
                {"UpperLegLeft", {-12, 0, 0}},  {"UpperLegRight", {10, 0, 0}}};
const Hold kAimDown{{"UpperArmLeft", {-60, 25, 0}},
                    {"UpperArmRight", {-62, -8, 0}},
                    {"Torso", {12, 0, 0}},
                    {"Head", {20, 0, 0}}};
const Hold kHandsUp{{"UpperArmLeft", {-172, 0, -12}},
                    {"UpperArmRight", {-172, 0, 12}},
                    {"LowerArmLeft", {-15, 0, 0}},
                    {"LowerArmRight", {-15, 0, 0}},
                    {"Head", {-6, 0, 0}}};
const Hold kHandsOnHead{{"UpperArmLeft", {-150, 0, -55}},
                        {"UpperArmRight", {-150, 0, 55}},
                        {"LowerArmLeft", {-120, 0, 0}},
                        {"LowerArmRight", {-120, 0, 0}},
                        {"Head", {14, 0, 0}}};
const Hold kGrab{{"UpperArmRight", {-85, 0, 10}}, {"UpperArmLeft", {30, 0, -8}},
                 {"Torso", {10, 0, 0}},           {"UpperLegLeft", {-25, 0, 0}},
                 {"UpperLegRight", {20, 0, 0}},   {"LowerLegRight", {30, 0, 0}}};
const Hold kHoldBag{{"UpperArmLeft", {-70, 0, -10}},
                    {"LowerArmLeft", {-30, 0, 0}},
                    {"Torso", {-8, 0, 0}},
                    {"UpperLegLeft", {15, 0, 0}},
                    {"UpperLegRight", {-10, 0, 0}}};
const Hold kSitGround{{"UpperLegLeft", {-90, 0, 6}},  {"UpperLegRight", {-85, 0, -6}},
                      {"LowerLegLeft", {30, 0, 0}},   {"LowerLegRight", {40, 0, 0}},
                      {"UpperArmLeft", {20, 0, -20}}, {"UpperArmRight", {20, 0, 20}},
                      {"Torso", {-10, 0, 0}}};
// The "Figure" joint tips the whole body by -90 about x, which lays it on its back, face up; the
// other joints only loosen the limbs from there.
const Hold kLying{{"Figure", {-90, 0, 0}},
                  {"UpperArmLeft", {-20, 0, -40}},
                  {"UpperArmRight", {0, 0, 60}},
                  {"UpperLegLeft", {-10, 0, 4}},
                  {"Head", {0, 30, 0}}};

/// The person's own clips of that state name ("idle", "walk").
engine::AnimatorState Borrowed(const engine::Animator& animator, const char* name) {
    // The first state of that name is copied, so the caller can change it without touching the
    // animator. An unknown name gives a default state, not an error.
    for (const auto& state : animator.states)
        if (state.name == name) return state;
    return {};
}

/// A person of that look whose animator plays `states` and then, by default, `rest`.
engine::Animator& Figure(World& world, Object& person, std::vector<engine::AnimatorState> states) {
    (void)world;
    auto& animator = *person.Get<engine::Animator>();
    // Idle is copied out before the list is replaced below; in the other order it would be lost.
    // Cleared of conditions and put last, it is what remains when no state before it applies.
    engine::AnimatorState idle = Borrowed(animator, "idle");
    idle.when.clear();
    states.push_back(idle);
    animator.states = std::move(states);
    return animator;
}

/// A pistol in the right hand.
void Pistol(World& world, Object& person) {
    Object* forearm = person.FindInChildren("LowerArmRight");
    // Without that joint the figure simply stays unarmed. As a child of the forearm, the pistol
    // follows whatever pose the arm takes.
    if (!forearm) return;
    engine::MeshBuilder b;
    b.color = Vec4(0.12f, 0.12f, 0.13f, 1);
    b.Box({0, -0.3f, 0.06f}, {0.05f, 0.06f, 0.2f});
    b.Box({0, -0.35f, 0.0f}, {0.045f, 0.1f, 0.05f});
    AddMesh(world.CreateObject("Pistol", forearm), b, PlainMaterial(kWhite));
}

}  // namespace

// The glow is 35% of the paint, so a colour of (1, 0.5, 0) glows at (0.35, 0.175, 0).
std::shared_ptr<engine::Material> RingMaterial(Vec4 color) {
    return PlainMaterial(color, Vec3(color) * 0.35f);
}

Object& BuildRing(World& world, const std::string& name,
                  std::shared_ptr<engine::Material> material) {
    Object& ring = world.CreateObject(name);
    engine::MeshBuilder b;
    std::vector<Vec3> path;
    // The loop includes kRingSegments itself, so the 29th point falls on the first and closes the
    // ring. The path lies in the y-z plane round the object's origin, which leaves the opening
    // along x and the tube's lowest point 3.48 m below the origin.
    for (int i = 0; i <= kRingSegments; ++i) {
        float a = float(i) / kRingSegments * 2 * engine::kPi;
        path.emplace_back(0, std::cos(a) * kRingRadius, std::sin(a) * kRingRadius);
    }
    std::vector<engine::Vec2> profile;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) / 8 * 2 * engine::kPi;
        profile.emplace_back(std::cos(a) * kTube, std::sin(a) * kTube);
    }
    // The x axis is square to the path all the way round. A vertical reference would run parallel
    // to the path at the ring's two sides, where the profile could not be oriented by it.
    b.Extrude(path, profile, true, Vec3(1, 0, 0));
    // Studs round the ring, so its spin shows.
    b.color = Vec4(1, 1, 1, 1);
    for (int i = 0; i < 6; ++i) {
        float a = float(i) / 6 * 2 * engine::kPi;
        b.Sphere({0, std::cos(a) * kRingRadius, std::sin(a) * kRingRadius}, kTube * 1.35f, 3, 6);
    }
    auto& renderer = AddMesh(ring, b, std::move(material));
    renderer.castShadows = true;
    // Round, so the spin does not change what passes through.
    auto& trigger = ring.Add<engine::SphereCollider>();
    trigger.isTrigger = true;
    // The trigger fills just the opening: 3.2 - 0.28 = 2.92 m, up to the tube's inner edge. It
    // follows kRingRadius and kTube if they change.
    trigger.radius = kRingRadius - kTube;
    ring.Add<RingHandler>();
    return ring;
}

Object& BuildRedArrow(World& world) {
    Object& arrow = world.CreateObject("RedArrow");
    engine::MeshBuilder b;
    b.color = kArrowRed;
    // The shaft runs from -1.6 to -0.4, where the cone takes over and ends at 0.9, so the origin
    // lies inside the head and not at the tip.
    b.Cylinder({0, -1.6f, 0}, 0.28f, 1.2f, 8);
    b.Cone({0, -0.4f, 0}, 0.75f, 1.3f, 8);
    AddMesh(arrow, b, PlainMaterial(kWhite, kRedGlow * 0.4f)).castShadows = false;
    arrow.AddTag("ArrowRed");
    return arrow;
}

Object& BuildPoliceCar(World& world, const std::string& name) {
    Object& car = world.CreateObject(name);
    CarLook look = BuildCarLook(world, car, 1, kWhite);
    // A navy band along each side.
    engine::MeshBuilder band;
    band.color = kNavyPaint;
    // Each band is 0.03 thick and centred 0.01 outside the body, so it reaches from 0.005 inside
    // the side to 0.025 outside it and does not flicker against the paint.
    for (float side : {-1.0f, 1.0f})
        band.Box({side * (look.width / 2 + 0.01f), look.clearance + 0.45f, 0},
                 {0.03f, 0.22f, look.length * 0.8f});
    AddMesh(world.CreateObject("Band", look.body), band, PlainMaterial(kWhite));
    auto& box = car.Add<engine::BoxCollider>();
    box.center = {0, (look.clearance + look.roof) / 2, 0};
    box.size = {look.width, look.roof - look.clearance, look.length};

    // The light bar: a base, a middle lens whose texture flashes, and a lamp at each end.
    Object& bar = world.CreateObject("LightBar", look.body);
    bar.GetTransform().SetLocalPosition({0, look.roof, -0.2f});
    engine::MeshBuilder base;
    base.color = Vec4(0.15f, 0.15f, 0.18f, 1);
    base.Box({0, 0.04f, 0}, {look.width * 0.7f, 0.08f, 0.34f});
    AddMesh(bar, base, PlainMaterial(kWhite));
    engine::MeshBuilder lens;
    lens.Box({0, 0.13f, 0}, {0.3f, 0.1f, 0.26f});
    auto roof = PlainMaterial(kWhite, Vec3(0.6f));
    AddMesh(world.CreateObject("Lens", &bar), lens, roof);
    auto& lights = bar.Add<PoliceCarLight>();
    // The lens mesh and both car slots of the component are given the same material, and both
    // slots the same two textures, so this one bar serves whichever slot is driven.
    lights.Car1RoofLightMaterial = roof;
    lights.Car1Light1 = FlatTexture({0.2f, 0.45f, 1, 1});
    lights.Car1Light2 = FlatTexture({1, 0.2f, 0.15f, 1});
    lights.Car2RoofLightMaterial = roof;
    lights.Car2Light1 = lights.Car1Light1;
    lights.Car2Light2 = lights.Car1Light2;
    auto lamp = [&](const char* lampName, float x, Vec4 color, Vec3 glow) {
        Object& o = world.CreateObject(lampName, &bar);
        o.GetTransform().SetLocalPosition({x, 0.13f, 0});
        engine::MeshBuilder m;
        m.color = color;
        m.Box({0, 0, 0}, {0.34f, 0.11f, 0.28f});
        AddMesh(o, m, PlainMaterial(kWhite, glow)).castShadows = false;
        auto& light = o.Add<engine::Light>();
        light.type = engine::Light::Type::Lamp;
        light.color = glow;
        light.intensity = 1.2f;
        light.range = 9;
        return &o;
    };
    // Half the base is 0.35 of the car's width and half a lamp is 0.17, so each lamp ends flush
    // with the base. At a width of 1.8 the centres are at 0.46, the lamps span 0.29 to 0.63, and
    // the lens, reaching 0.15, stays clear between them.
    const float end = look.width * 0.35f - 0.17f;
    lights.light1 = lamp("BlueLamp", -end, Vec4(0.3f, 0.5f, 1, 1), kBlueGlow);
    lights.light2 = lamp("RedLamp", end, Vec4(1, 0.3f, 0.25f, 1), kRedGlow);
    return car;
}

Object& BuildScriptedCar(World& world, Object& route, const std::string& name, int design,
                         Vec4 paint) {
    Object& car = world.CreateObject(name);
    car.AddTag("Trafic");
    CarLook look = BuildCarLook(world, car, design, paint);
    auto& body = car.Add<engine::RigidBody>();
    body.mass = 1100;
    auto& box = car.Add<engine::BoxCollider>();
    // Shifting the centre up by 0.1 and taking 0.2 off the height raises only the underside: the
    // box runs from clearance + 0.2 to the roof. With clearance 0.2 and roof 1.4 that is 0.4 to
    // 1.4, which leaves room for the suspension to sink without the box scraping the road.
    box.center = {0, (look.clearance + look.roof) / 2 + 0.1f, 0};
    box.size = {look.width, look.roof - look.clearance - 0.2f, look.length};
    auto& controls = car.Add<TraficCarControls>();
    controls.waypointContainer = &route;
    car.Add<TraficLightsDetactor>();
    const float x = look.track / 2, z = look.wheelbase / 2;
    // Front left, front right, rear left, rear right, with +z forward. The assignments below read
    // both the wheel colliders and look.tyres by this order, so a change here has to be made there
    // too.
    const std::array<Vec3, 4> places{Vec3(-x, 0, z), Vec3(x, 0, z), Vec3(-x, 0, -z),
                                     Vec3(x, 0, -z)};
    std::array<engine::WheelCollider*, 4> wheels{};
    for (size_t i = 0; i < 4; ++i) {
        Object& w = world.CreateObject("WheelCollider", &car);
        w.GetTransform().SetLocalPosition(places[i] + Vec3(0, look.wheelRadius + 0.12f, 0));
        auto& wheel = w.Add<engine::WheelCollider>();
        wheel.radius = look.wheelRadius;
        wheel.suspensionDistance = 0.2f;
        wheel.spring = 40000;
        wheel.damper = 4500;
        wheels[i] = &wheel;
    }
    controls.FrontLeftWheel = wheels[0];
    controls.FrontRightWheel = wheels[1];
    controls.RearLeftWheel = wheels[2];
    controls.RearRightWheel = wheels[3];
    controls.FrontLeft = look.tyres[0];
    controls.FrontRight = look.tyres[1];
    controls.RearLeft = look.tyres[2];
    controls.RearRight = look.tyres[3];
    return car;
}

Object& BuildThiefCar(World& world, Object& route) {
    constexpr int kSaloon = 1;
    Object& car = BuildScriptedCar(world, route, "ThiefCar", kSaloon, Vec4(0.08f, 0.08f, 0.1f, 1));
    // BuildScriptedCar has already tagged the car as traffic; without this the thief would carry
    // both tags and be found as either.
    car.RemoveTag("Trafic");
    car.AddTag("Thief");
    // Where the thief camera looks from.
    world.CreateObject("EmptyBodyThief", &car).GetTransform().SetLocalPosition({0, 1.6f, 0});
    return car;
}

Object& BuildFlashingLamp(World& world) {
    Object& post = world.CreateObject("WarningLamp");
    engine::MeshBuilder b;
    b.color = Vec4(0.25f, 0.25f, 0.28f, 1);
    b.Cylinder({0, 0, 0}, 0.06f, 1.1f, 6);
    b.color = Vec4(1, 0.55f, 0.1f, 1);
    b.Box({0, 0.05f, 0}, {0.6f, 0.1f, 0.6f});
    AddMesh(post, b, PlainMaterial(kWhite));
    Object& lamp = world.CreateObject("Lamp", &post);
    lamp.GetTransform().SetLocalPosition({0, 1.22f, 0});
    engine::MeshBuilder m;
    m.Sphere({0, 0, 0}, 0.14f, 4, 8);
    AddMesh(lamp, m, PlainMaterial(kWhite, Vec3(0.3f))).castShadows = false;
    // Unlike PoliceCarLight, this component is handed textures but no material, so it sits on the
    // lamp that carries the mesh and not on the post.
    auto& flash = lamp.Add<PoliceLights>();
    flash.lights = {FlatTexture({0.2f, 0.45f, 1, 1}), FlatTexture({1, 0.2f, 0.15f, 1})};
    return post;
}

Object& BuildPoliceman(World& world) {
    PersonLook look = InspectorLook();
    look.top = look.legs = look.hair = kNavyPaint;
    Object& man = BuildPerson(world, look);
    man.SetName("PoliceMan");
    Pistol(world, man);
    // Crouch has no condition and stands ahead of the idle that Figure appends, which makes it his
    // resting pose; its hips are lowered to 0.5 to match the folded legs.
    Figure(world, man,
           {{.name = "aim", .when = {"isAim"}, .clip = Held(kAim)},
            {.name = "stand", .when = {"isTakePosition"}, .clip = Held(kAimDown)},
            {.name = "crouch", .clip = Held(kCrouch, {0, 0.5f, 0})}});
    man.Add<PoliceControl>();
    return man;
}

Object& BuildTerrorist(World& world, int lookNumber, TerroristControl::IdlePose pose) {
    PersonLook look = PassengerLook(lookNumber);
    look.top = Vec4(0.16f, 0.17f, 0.16f, 1);
    look.legs = Vec4(0.22f, 0.2f, 0.16f, 1);
    look.hair = Vec4(0.06f, 0.06f, 0.07f, 1);
    look.headwear = PersonLook::Headwear::Hat;
    Object& man = BuildPerson(world, look);
    man.SetName("Terrorist");
    man.AddTag("Terrorist");
    Pistol(world, man);
    // The condition strings have to match the flags set on the animator exactly. Grab and reach
    // hold the same pose under two flags, one for an attack and one for an idle.
    Figure(world, man,
           {{.name = "handsup", .when = {"isHandsUp"}, .clip = Held(kHandsUp)},
            {.name = "shootdown", .when = {"isAttack"}, .clip = Held(kAimDown)},
            {.name = "shoot", .when = {"isAttack2"}, .clip = Held(kAim)},
            {.name = "grab", .when = {"isAttack3"}, .clip = Held(kGrab)},
            {.name = "reach", .when = {"isIdle2"}, .clip = Held(kGrab)}});
    man.Add<TerroristControl>().idlePose = pose;
    return man;
}

Object& BuildCivilian(World& world, int lookNumber, CivilianControl::IdlePose pose) {
    Object& person = BuildPerson(world, PassengerLook(lookNumber));
    person.SetName("Civilian");
    auto& own = *person.Get<engine::Animator>();
    // Walk has to be borrowed before Figure runs, because Figure replaces the list it is copied
    // from.
    engine::AnimatorState walk = Borrowed(own, "walk");
    walk.when = {"isWalk"};
    walk.forwardSpeed = 0;  // walks on the spot: a figure of a scene stays in it
    Figure(world, person,
           {{.name = "dead", .when = {"isDead"}, .clip = Held(kLying, {0, 0.2f, 0})},
            {.name = "sit", .when = {"isIdle2"}, .clip = Held(kSitGround, {0, 0.18f, 0})},
            {.name = "handsonhead", .when = {"isIdle3"}, .clip = Held(kHandsOnHead)},
            {.name = "holdbag", .when = {"isIdle4"}, .clip = Held(kHoldBag)},
            walk});
    person.Add<CivilianControl>().idlePose = pose;
    return person;
}

void RegisterModeTemplates() {
    // The function runs once per spawned missile and captures nothing, so missiles share no state
    // through it.
    World::RegisterTemplate(kMissileTemplate, [](World& world) -> Object& {
        Object& missile = world.CreateObject("Missile");
        engine::MeshBuilder b;
        b.color = Vec4(0.85f, 0.86f, 0.88f, 1);
        // Along +z: the body, the red nose and four fins at the tail.
        b.transform = glm::mat4_cast(engine::FromEuler({90, 0, 0}));
        // The turn of 90 degrees about x maps the builder's y to the missile's z: the body spans
        // -0.6 to 0.3, the nose ends at 0.6, and the two crossed plates below make the four fins
        // from -0.6 to -0.4.
        b.Cylinder({0, -0.6f, 0}, 0.09f, 0.9f, 8);
        b.color = kArrowRed;
        b.Cone({0, 0.3f, 0}, 0.09f, 0.3f, 8);
        b.color = Vec4(0.3f, 0.32f, 0.36f, 1);
        b.Box({0, -0.5f, 0}, {0.4f, 0.2f, 0.02f});
        b.Box({0, -0.5f, 0}, {0.02f, 0.2f, 0.4f});
        AddMesh(missile, b, PlainMaterial(kWhite));
        // With gravity off the missile keeps the line it was launched on. Speed depends on mass:
        // under the same push, twice the mass leaves at half the speed.
        auto& body = missile.Add<engine::RigidBody>();
        body.mass = 0.0025f;  // the launch's push sends it off at about 33 m/s
        body.useGravity = false;
        missile.Add<engine::SphereCollider>().radius = 0.18f;
        auto& fire = missile.Add<FireMissile>();

        Object& flame = world.CreateObject("BackFire", &missile);
        // The flame starts 0.05 behind the tail, which ends at -0.6. Particles living 0.25 s at
        // speed 3 give a tail of about 0.75 m.
        flame.GetTransform().SetLocalPosition({0, 0, -0.65f});
        flame.GetTransform().SetLocalEulerAngles({-90, 0, 0});  // its up axis backwards
        auto& trail = flame.Add<engine::ParticleSystem>();
        trail.settings = engine::ParticleSettings::Fire();
        trail.settings.startSize = 0.25f;
        trail.settings.endSize = 0.05f;
        trail.settings.lifetime = 0.25f;
        trail.settings.speed = 3;
        trail.settings.emitRate = 60;
        fire.BackFire = &flame;

        Object& burst = world.CreateObject("Explosion", &missile);
        auto& flash = burst.Add<engine::ParticleSystem>();
        flash.settings = engine::ParticleSettings::Fire();
        flash.settings.burst = 70;
        flash.settings.loop = false;
        flash.settings.coneAngle = 180;
        flash.settings.speed = 7;
        flash.settings.startSize = 2.4f;
        flash.settings.endSize = 5.0f;
        flash.settings.lifetime = 0.9f;
        auto& smoke = world.CreateObject("Smoke", &burst).Add<engine::ParticleSystem>();
        smoke.settings = engine::ParticleSettings::Smoke();
        smoke.settings.burst = 30;
        smoke.settings.loop = false;
        smoke.settings.coneAngle = 120;
        smoke.settings.speed = 3;
        smoke.settings.startSize = 1.5f;
        smoke.settings.endSize = 4.5f;
        auto& glow = burst.Add<engine::Light>();
        glow.type = engine::Light::Type::Lamp;
        glow.color = {1, 0.6f, 0.25f};
        glow.intensity = 2;
        glow.range = 14;
        // Switched off last, once flash, smoke and light all hang on it, so the one object turns
        // the whole burst on. Left active, it would go off as the missile appears.
        burst.SetActive(false);
        fire.Explosion = &burst;
        return missile;
    });
}

}  // namespace content
