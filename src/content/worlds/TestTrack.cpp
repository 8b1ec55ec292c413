/*
 * Builds a straight test course along +z from boxes, each with a collider of the same size and
 * place as its mesh. BuildTestTrack resets the render settings, adds a sun, then calls
 * BuildScenery and BuildRoad, and last puts a car at the origin and a camera behind it. The
 * straight, ramp and plateau take their places from the constants in the header, so the pieces
 * meet end to end when those change. Static is the shared step that turns a mesh builder into a
 * scene object.
 */
#include "content/worlds/TestTrack.h"

#include "content/models/Vehicles.h"
#include "content/worlds/Ground.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;
using engine::Vec4;

const Vec4 kAsphalt{0.30f, 0.31f, 0.33f, 1};
const Vec4 kLine{0.95f, 0.93f, 0.86f, 1};
const Vec4 kMeadow{0.42f, 0.60f, 0.32f, 1};
const Vec4 kPine{0.16f, 0.38f, 0.25f, 1};
const Vec4 kTrunk{0.40f, 0.27f, 0.16f, 1};
const Vec4 kChalet{0.62f, 0.42f, 0.26f, 1};
const Vec4 kRoof{0.60f, 0.18f, 0.14f, 1};
const Vec4 kTaxiYellow{1.0f, 0.76f, 0.10f, 1};
constexpr float kRoadWidth = 9;
constexpr float kPlateauLength = 120;

// Returns the new object so that the caller can hang a collider on it; the mesh alone stops
// nothing.
Object& Static(engine::World& world, const char* name, const engine::MeshBuilder& b) {
    Object& o = world.CreateObject(name);
    auto& r = o.Add<engine::MeshRenderer>();
    r.mesh = b.Build();
    r.material = std::make_shared<engine::Material>();
    r.isStatic = true;
    return o;
}

void BuildScenery(engine::World& world) {
    engine::MeshBuilder b;
    b.color = kMeadow;
    GroundGrid(b, {0, -0.03f, 40}, {400, 400}, 20);  // just under the road
    // Pines in two rows and a chalet beside the straight.
    for (int i = 0; i < 14; ++i) {
        // The offset cycles through 14, 19 and 24 m from the centre line, so the rows look loose
        // yet stay well clear of the 4.5 m half width of the road.
        for (float side : {-1.0f, 1.0f}) {
            Vec3 base(side * (14 + (i % 3) * 5.0f), 0, -10 + i * 9.0f);
            b.color = kTrunk;
            b.Cylinder(base, 0.25f, 1.2f, 6);
            b.color = kPine;
            b.Cone(base + Vec3(0, 1.0f, 0), 2.0f, 5.5f, 7);
        }
    }
    b.color = kChalet;
    b.Box({-24, 2, 30}, {8, 4, 6});
    b.color = kRoof;
    b.Cone({-24, 4, 30}, 6, 2.5f, 4);
    auto& ground = Static(world, "Scenery", b).Add<engine::BoxCollider>();
    // The collider's top is at y = 0, level with the asphalt, though the meadow is drawn 3 cm
    // lower.
    ground.center = {0, -0.5f, 40};
    ground.size = {400, 1, 400};
}

void BuildRoad(engine::World& world) {
    // 30 m at 0.15 gives a rise of 4.5 m.
    float rise = kTestTrackRampLength * kTestTrackGrade;
    engine::MeshBuilder b;
    b.color = kAsphalt;
    // Runs from z = -20 to the foot of the ramp at 60, so there is road behind the car's start;
    // the top is at y = 0.
    b.Box({0, -0.05f, kTestTrackRampStart / 2 - 10}, {kRoadWidth, 0.1f, kTestTrackRampStart + 20});
    b.color = kLine;
    for (float z = -15; z < kTestTrackRampStart; z += 6) b.Box({0, 0.005f, z}, {0.2f, 0.01f, 3});
    Object& flat = Static(world, "Straight", b);
    auto& flatCollider = flat.Add<engine::BoxCollider>();
    flatCollider.center = {0, -0.05f, kTestTrackRampStart / 2 - 10};
    flatCollider.size = {kRoadWidth, 0.1f, kTestTrackRampStart + 20};

    // The climb: a slab tilted to the grade, so its top runs from the road up to the plateau.
    float slope = std::sqrt(kTestTrackRampLength * kTestTrackRampLength + rise * rise);
    engine::MeshBuilder r;
    r.color = kAsphalt;
    r.Box({0, -0.05f, 0}, {kRoadWidth, 0.1f, slope});
    Object& ramp = Static(world, "Ramp", r);
    ramp.GetTransform().SetPosition({0, rise / 2, kTestTrackRampStart + kTestTrackRampLength / 2});
    // A negative pitch lifts the +z end. The slab's top passes through the object's origin,
    // halfway up, so it meets y = 0 at z = 60 and y = 4.5 at z = 90.
    ramp.GetTransform().SetEulerAngles({-std::atan(kTestTrackGrade) * engine::kRadToDeg, 0, 0});
    auto& rampCollider = ramp.Add<engine::BoxCollider>();
    rampCollider.center = {0, -0.05f, 0};
    rampCollider.size = {kRoadWidth, 0.1f, slope};

    engine::MeshBuilder p;
    p.color = kAsphalt;
    p.Box({0, rise - 0.5f, 0}, {kRoadWidth, 1, kPlateauLength});
    Object& plateau = Static(world, "Plateau", p);
    plateau.GetTransform().SetPosition(
        {0, 0, kTestTrackRampStart + kTestTrackRampLength + kPlateauLength / 2});
    auto& plateauCollider = plateau.Add<engine::BoxCollider>();
    plateauCollider.center = {0, rise - 0.5f, 0};
    plateauCollider.size = {kRoadWidth, 1, kPlateauLength};
}

}  // namespace

void BuildTestTrack(engine::World& world) {
    auto& sky = engine::RenderSettings::Active();
    // Settings left by an earlier world would otherwise carry over.
    sky = engine::RenderSettings{};

    Object& sun = world.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50, -35, 0});
    sun.Add<engine::Light>().type = engine::Light::Type::Sun;

    BuildScenery(world);
    BuildRoad(world);

    Object& car = BuildVehicle(world, 0, kTaxiYellow, 0);
    car.SetName("TestCar");
    car.GetTransform().SetPosition({0, 0.6f, 0});

    Object& camera = world.CreateObject("Main Camera");
    camera.AddTag("MainCamera");
    camera.GetTransform().SetPosition({-6, 4, -9});
    camera.GetTransform().LookAt({0, 1, 3});
    camera.Add<engine::Camera>();
}

}  // namespace content
