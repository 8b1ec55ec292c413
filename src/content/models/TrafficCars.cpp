#include "content/models/TrafficCars.h"

#include <array>
#include <memory>

#include "content/CollisionLayers.h"
#include "content/models/CarModel.h"
#include "content/models/MeshObjects.h"
#include "content/models/WheelDesigns.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "traffic/AI_Vehicle.h"
#include "traffic/Detectors.h"
#include "traffic/RotateTargetObject.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/Vehicle_Control.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr float kMass = 1100;           // kilograms: the player's vehicle is not thrown about
constexpr float kParkHeight = -200;     // idle cars wait far below the world
constexpr float kDetectorGap = 0.4f;    // from the nose to the front detector
constexpr float kDetectorReach = 4.5f;  // metres the front detector looks ahead
constexpr float kDetectorWidth = 1.1f;  // narrower than the car: oncoming cars pass beside it
constexpr float kDetectorHeight = 1.2f;
constexpr float kSideReach = 1.0f;  // beside the car, on its left
// Idle cars wait in rows, this far apart, well clear of each other's detectors.
constexpr float kParkSpacing = 40;
constexpr int kParkRow = 10;
// Seconds for each step of the wheels' spin: over two frames, so that a step is less than half
// the turn between two spokes and the eye sees the wheel roll forwards, not back.
constexpr float kWheelStep = 2.0f / 60;

// Paints a traffic of mountain roads would have: none the taxi's yellow.
const std::array<Vec4, 8> kPaints{{{0.78f, 0.12f, 0.10f, 1},
                                   {0.12f, 0.32f, 0.66f, 1},
                                   {0.92f, 0.92f, 0.90f, 1},
                                   {0.16f, 0.46f, 0.30f, 1},
                                   {0.20f, 0.21f, 0.24f, 1},
                                   {0.62f, 0.64f, 0.68f, 1},
                                   {0.42f, 0.16f, 0.40f, 1},
                                   {0.90f, 0.45f, 0.12f, 1}}};

CarShape Hatchback() {
    return {.length = 3.8f,
            .width = 1.7f,
            .bodyHeight = 0.66f,
            .cabinHeight = 0.62f,
            .cabinRear = -1.65f,
            .cabinFront = 0.45f,
            .rearRake = 0.15f,
            .frontRake = 0.7f,
            .bonnetDrop = 0.14f,
            .tailDrop = 0,
            .wheelRadius = 0.31f,
            .wheelbase = 2.4f,
            .track = 1.6f,
            .doorsPerSide = 1,
            .sideWindows = 2};
}

CarShape Saloon() {
    return {.length = 4.6f,
            .width = 1.8f,
            .bodyHeight = 0.62f,
            .cabinHeight = 0.54f,
            .cabinRear = -1.3f,
            .cabinFront = 0.75f,
            .rearRake = 0.55f,
            .frontRake = 0.8f,
            .bonnetDrop = 0.1f,
            .tailDrop = 0.08f,
            .wheelRadius = 0.33f,
            .wheelbase = 2.75f,
            .track = 1.7f};
}

CarShape Van() {
    return {.length = 4.9f,
            .width = 1.95f,
            .clearance = 0.28f,
            .bodyHeight = 0.9f,
            .cabinHeight = 0.95f,
            .cabinRear = -2.35f,
            .cabinFront = 1.15f,
            .rearRake = 0.02f,
            .frontRake = 0.55f,
            .tumblehome = 0.06f,
            .bonnetDrop = 0.18f,
            .tailDrop = 0,
            .wheelRadius = 0.35f,
            .wheelbase = 3.0f,
            .track = 1.8f,
            .doorsPerSide = 1,
            .sideWindows = 3,
            .roofRails = true};
}

CarShape Pickup() {
    return {.length = 5.0f,
            .width = 1.9f,
            .clearance = 0.34f,
            .bodyHeight = 0.72f,
            .cabinHeight = 0.6f,
            .cabinRear = -0.5f,
            .cabinFront = 0.95f,
            .rearRake = 0.05f,
            .frontRake = 0.5f,
            .tumblehome = 0.12f,
            .bonnetDrop = 0.06f,
            .tailDrop = 0,
            .wheelRadius = 0.38f,
            .wheelbase = 3.0f,
            .track = 1.74f,
            .doorsPerSide = 1,
            .sideWindows = 1,
            .bedDepth = 0.45f};
}

CarShape ShapeOf(int design) {
    switch (((design % kTrafficDesignCount) + kTrafficDesignCount) % kTrafficDesignCount) {
        case 0: return Hatchback();
        case 1: return Saloon();
        case 2: return Van();
        default: return Pickup();
    }
}

/// The meshes of each design, made once and shared by every car of it.
const CarMeshes& MeshesOf(int design) {
    static std::array<std::unique_ptr<CarMeshes>, kTrafficDesignCount> made;
    const int index = ((design % kTrafficDesignCount) + kTrafficDesignCount) % kTrafficDesignCount;
    if (!made[size_t(index)])
        made[size_t(index)] = std::make_unique<CarMeshes>(BuildCarMeshes(ShapeOf(index)));
    return *made[size_t(index)];
}

const Vec4 kWhite{1, 1, 1, 1};
const Vec3 kLampGlow{0.35f};
const Vec3 kHeadGlow{0.5f};
const Vec3 kTailGlow{0.45f, 0.04f, 0.03f};

}  // namespace

CarLook BuildCarLook(engine::World& world, engine::Object& car, int design, Vec4 paint) {
    const CarShape shape = ShapeOf(design);
    const CarMeshes& meshes = MeshesOf(design);
    CarLook look{.roof = shape.clearance + shape.bodyHeight + shape.cabinHeight,
                 .clearance = shape.clearance,
                 .width = shape.width,
                 .length = shape.length,
                 .wheelRadius = shape.wheelRadius,
                 .track = shape.track,
                 .wheelbase = shape.wheelbase};
    engine::Object& body = world.CreateObject("Body", &car);
    look.body = &body;
    AddMesh(body, meshes.paint, PlainMaterial(paint));
    AddMesh(world.CreateObject("Trim", &body), meshes.trim, PlainMaterial(kWhite));
    AddMesh(world.CreateObject("Lamps", &body), meshes.lamps, PlainMaterial(kWhite, kLampGlow));
    AddMesh(world.CreateObject("HeadLamps", &body), meshes.headLamps,
            PlainMaterial(kWhite, kHeadGlow));
    auto tail = PlainMaterial(kWhite, kTailGlow);
    tail->texture = BrakeLampTexture(false);
    AddMesh(world.CreateObject("BrakeLamps", &body), meshes.brakeLamps, tail);
    for (const DoorMeshes& door : meshes.doors) {
        engine::Object& pivot = world.CreateObject(door.name, &body);
        pivot.GetTransform().SetLocalPosition(door.pivot);
        AddMesh(pivot, door.paint, PlainMaterial(paint));
        AddMesh(world.CreateObject("Trim", &pivot), door.trim, PlainMaterial(kWhite));
    }

    engine::Object& wheels = world.CreateObject("Wheels", &car);
    auto hubs = WheelMaterial(design % kWheelDesignCount);
    const float x = shape.track / 2, z = shape.wheelbase / 2;
    const std::pair<const char*, Vec3> places[] = {{"FL", {-x, shape.wheelRadius, z}},
                                                   {"FR", {x, shape.wheelRadius, z}},
                                                   {"RL", {-x, shape.wheelRadius, -z}},
                                                   {"RR", {x, shape.wheelRadius, -z}}};
    size_t i = 0;
    for (const auto& [wheelName, at] : places) {
        // The wheel hangs in a mount turned round, so that the spin the detector restarts (a
        // negative one about the wheel's own x) rolls the car forwards, as the first spin does.
        engine::Object& mount = world.CreateObject(wheelName, &wheels);
        mount.GetTransform().SetLocalPosition(at);
        mount.GetTransform().SetLocalEulerAngles({0, 180, 0});
        engine::Object& wheel = world.CreateObject("Tyre", &mount);
        AddMesh(wheel, meshes.tyre, PlainMaterial(kWhite));
        AddMesh(world.CreateObject("Hub", &wheel), meshes.hub, hubs);
        look.tyres[i++] = &wheel;
    }
    return look;
}

engine::Object& BuildTrafficCar(engine::World& world, const std::string& name, int design,
                                int paint) {
    const CarShape shape = ShapeOf(design);
    const float roof = shape.clearance + shape.bodyHeight + shape.cabinHeight;

    engine::Object& car = world.CreateObject(name);
    car.AddTag(Vehicle_Control::kTag);
    auto& body = car.Add<engine::RigidBody>();
    body.mass = kMass;
    body.isKinematic = true;
    body.useGravity = false;
    // The body from its underside up, for the other cars and the player to meet; the car rests on
    // a ball under each axle, which rides over the changes of slope that a flat box would dig
    // its corners into.
    auto& box = car.Add<engine::BoxCollider>();
    box.center = {0, (shape.clearance + roof) / 2, 0};
    box.size = {shape.width, roof - shape.clearance, shape.length};
    for (float axle : {-shape.wheelbase / 2, shape.wheelbase / 2}) {
        auto& ball = world.CreateObject("Axle", &car).Add<engine::SphereCollider>();
        ball.radius = shape.wheelRadius;
        ball.center = {0, shape.wheelRadius, axle};
    }
    car.Add<Vehicle_Control>();
    auto& ai = car.Add<AI_Vehicle>();
    ai.yPos = kParkHeight;

    CarLook look = BuildCarLook(world, car, design, kPaints[size_t(paint) % kPaints.size()]);
    for (engine::Object* wheel : look.tyres) {
        auto& spin = wheel->Add<RotateTargetObject>();
        spin.rotationFactor = RotateTargetObject::kRestartTurn;
        spin.time = kWheelStep;
    }

    engine::Object& front = world.CreateObject("FrontDetector", &car);
    auto& ahead = front.Add<engine::BoxCollider>();
    ahead.isTrigger = true;
    ahead.layer = kSensorLayer;
    ahead.size = {kDetectorWidth, kDetectorHeight, kDetectorReach};
    ahead.center = {0, shape.clearance + kDetectorHeight / 2,
                    shape.length / 2 + kDetectorGap + kDetectorReach / 2};
    front.Add<Vehicle_Detector>().ID_Vehicle = Vehicle_Detector::kIgnoreNone;
    engine::Object& side = world.CreateObject("SideDetector", &car);
    auto& beside = side.Add<engine::BoxCollider>();
    beside.isTrigger = true;
    beside.layer = kSensorLayer;
    beside.size = {kSideReach, kDetectorHeight, shape.length};
    beside.center = {-(shape.width + kSideReach) / 2 - kDetectorGap / 2,
                     shape.clearance + kDetectorHeight / 2, 0};
    side.Add<Sides_Detector>().ID_Vehicle = Vehicle_Detector::kIgnoreNone;

    const engine::Vec2 spot = car.Get<Vehicle_Control>()->parkSpot;
    car.GetTransform().SetPosition({spot.x, kParkHeight, spot.y});
    return car;
}

void BuildTrafficPool(engine::World& world, TrafficEditorManage& manager, int poolSize) {
    manager.Car_Prefabs_Obj.clear();
    for (int i = 0; i < kTrafficDesignCount; ++i)
        manager.Car_Prefabs_Obj.push_back("Traffic/Car" + std::to_string(i + 1));
    manager.Car_Prefabs = manager.Car_Prefabs_Obj;
    for (int i = 0; i < poolSize; ++i) {
        // Designs in turn, paints stepping faster, so that neighbours in the pool differ.
        engine::Object& car = BuildTrafficCar(world, "TrafficCar" + std::to_string(i + 1), i,
                                              i * 3 + i / kTrafficDesignCount);
        engine::Vec2& spot = car.Get<Vehicle_Control>()->parkSpot;
        spot += engine::Vec2(i % kParkRow, i / kParkRow) * kParkSpacing;
        car.GetTransform().SetPosition({spot.x, kParkHeight, spot.y});
        car.SetParent(&manager.GetObject());
        manager.Car_Pool.emplace_back(&car);
    }
}

}  // namespace content
