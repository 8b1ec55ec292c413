#include "content/models/OlderVehicles.h"

#include <array>
#include <string>
#include <vector>

#include "content/models/CarModel.h"
#include "content/models/MeshObjects.h"
#include "content/sounds/Sounds.h"
#include "driving/hazards/Crashes.h"
#include "driving/level/LevelSetup.h"
#include "driving/older/SelfDrivenVehicles.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
using engine::Vec4;

const Vec4 kBusPaint{0.16f, 0.46f, 0.78f, 1};
const Vec4 kBusStripe{1.0f, 0.76f, 0.10f, 1};
const Vec4 kOlive{0.36f, 0.40f, 0.22f, 1};
const Vec4 kOliveDark{0.27f, 0.30f, 0.17f, 1};
const Vec4 kCanvas{0.47f, 0.45f, 0.31f, 1};
const Vec4 kGlass{0.18f, 0.26f, 0.36f, 1};
const Vec4 kBlack{0.08f, 0.08f, 0.09f, 1};
const Vec4 kBumper{0.22f, 0.23f, 0.25f, 1};
const Vec4 kChrome{0.78f, 0.80f, 0.82f, 1};
const Vec4 kHeadlamp{1.0f, 0.96f, 0.82f, 1};
const Vec4 kTailRed{0.95f, 0.12f, 0.10f, 1};
const Vec4 kWhiteLens{0.96f, 0.96f, 0.96f, 1};
const Vec4 kTrack{0.17f, 0.17f, 0.16f, 1};
const Vec4 kStar{0.92f, 0.90f, 0.80f, 1};
constexpr float kGravity = 9.81f;
constexpr const char* kWheelNames[] = {"FL", "FR", "ML", "MR", "RL", "RR"};

/// What the three share: the body's box, the axles and wheels, the lamps, the handling.
struct Build {
    std::string name;
    float length, width;
    float bodyBottom, bodyTop;   // of the collider
    std::array<float, 3> axles;  // front, middle, rear, z
    float track;
    float wheelRadius, wheelWidth;
    float mass, drag;
    float lampY, tailZ;      // the brake and reversing lamps' height and their face at the back
    float torqueScale;       // of the drive
    bool wheelsShow = true;  // the tank's road wheels hide behind its tracks' skirts
};

Object& Child(Object& parent, const std::string& name, Vec3 at = Vec3(0)) {
    Object& o = engine::World::Get().CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    return o;
}

/// A lens on the body: lit lamps glow, and a small light goes with it.
void Lamp(Object& parent, const std::string& name, const std::vector<Vec3>& at, Vec3 size,
          Vec4 colour, bool withLight) {
    Object& lamps = Child(parent, name);
    MeshBuilder b;
    b.color = colour;
    for (Vec3 p : at) b.Box(p, size);
    AddMesh(lamps, b, PlainMaterial(Vec4(1), Vec3(colour) * 1.4f));
    if (withLight) {
        Object& light = Child(lamps, "Light", at.front() * Vec3(0, 1, 1.05f));
        auto& l = light.Add<engine::Light>();
        l.type = engine::Light::Type::Lamp;
        l.color = Vec3(colour);
        l.intensity = 1.5f;
        l.range = 4;
        l.shadows = false;
    }
    lamps.SetActive(false);
}

/// The brake and reversing lamps at the back, lenses under them, found for the drive.
void Lamps(Object& shell, const Build& s, LegacyDrive& drive) {
    const float lampY = s.lampY, tailZ = s.tailZ;
    const float x = s.width / 2 - 0.25f;
    // The lenses unlit, under the lamps that light over them.
    MeshBuilder lenses;
    lenses.color = kTailRed * Vec4(0.45f, 0.45f, 0.45f, 1);
    for (float side : {-1.0f, 1.0f})
        lenses.Box({side * x, lampY, tailZ + 0.01f}, {0.32f, 0.18f, 0.04f});
    lenses.color = Vec4(0.6f, 0.6f, 0.6f, 1);
    for (float side : {-1.0f, 1.0f})
        lenses.Box({side * (x - 0.35f), lampY, tailZ + 0.01f}, {0.18f, 0.14f, 0.04f});
    AddMesh(Child(shell, "TailLenses"), lenses, PlainMaterial(Vec4(1)));
    Lamp(shell, "BrakeLights", {{-x, lampY, tailZ}, {x, lampY, tailZ}}, {0.32f, 0.18f, 0.06f},
         kTailRed, true);
    Lamp(shell, "ReverseLights", {{-x + 0.35f, lampY, tailZ}, {x - 0.35f, lampY, tailZ}},
         {0.18f, 0.14f, 0.06f}, kWhiteLens, true);
    drive.brakeLights = shell.Child("BrakeLights");
    drive.reverseLights = shell.Child("ReverseLights");
}

/// Hands the wheels and lamps that Assemble found to the vehicle's own drive, with its torque
/// scale, keeping the drive's own table of driven wheels and torques.
void Fit(LegacyDrive& into, const LegacyDrive& found, float torqueScale) {
    into.colliders = found.colliders;
    into.meshes = found.meshes;
    into.brakeLights = found.brakeLights;
    into.reverseLights = found.reverseLights;
    into.engineSound = found.engineSound;
    into.torqueScale = torqueScale;
}

/// Body, collider, wheels, lamps, and the controller `Control` (after the behaviours `Before`)
/// with the drive's references; `paint` draws what is the vehicle's own.
template <class Control, class... Before, class Paint>
Control& Assemble(engine::World& world, const Build& s, Paint paint) {
    LegacyDrive drive;
    Object& root = world.CreateObject(s.name);
    root.AddTag("Player");
    root.AddTag("Player2");
    auto& body = root.Add<engine::RigidBody>();
    body.mass = s.mass;
    body.drag = s.drag;

    Object& shell = Child(root, "Truck Body");
    auto& box = shell.Add<engine::BoxCollider>();
    box.center = {0, (s.bodyBottom + s.bodyTop) / 2, 0};
    box.size = {s.width, s.bodyTop - s.bodyBottom, s.length};
    MeshBuilder b;
    paint(b);
    AddMesh(shell, b, PlainMaterial(Vec4(1)));

    // The wheels: colliders at the axles, visuals from the car model's tyre and hub.
    CarShape tyreShape;
    tyreShape.wheelRadius = s.wheelRadius;
    tyreShape.wheelWidth = s.wheelWidth;
    const CarMeshes tyres = BuildCarMeshes(tyreShape);
    Object& visuals = Child(root, "Wheels");
    const float travel = 0.3f;
    const float load = s.mass * kGravity / 6;
    const float spring = load / (travel * 0.5f);
    const float axleY = s.wheelRadius + travel * 0.5f;
    auto tyreMaterial = PlainMaterial(Vec4(1));
    auto hubMaterial = PlainMaterial(kChrome);
    for (int i = 0; i < LegacyDrive::kWheels; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * s.track / 2;
        const float z = s.axles[size_t(i / 2)];
        Object& w = Child(root, std::string("WCWheel") + kWheelNames[i], {x, axleY, z});
        auto& collider = w.Add<engine::WheelCollider>();
        collider.radius = s.wheelRadius;
        collider.suspensionDistance = travel;
        collider.spring = spring;
        collider.damper = spring * 0.12f;
        collider.mass = s.mass / 60;
        Object& visual =
            Child(visuals, std::string("wheel") + kWheelNames[i], {x, s.wheelRadius, z});
        if (s.wheelsShow) {
            AddMesh(visual, tyres.tyre, tyreMaterial);
            AddMesh(Child(visual, "Hub"), tyres.hub, hubMaterial);
        } else {
            MeshBuilder road;
            road.color = kOliveDark;
            road.transform = glm::rotate(engine::Mat4(1), glm::half_pi<float>(), Vec3(0, 0, 1));
            road.Cylinder({0, -s.wheelWidth / 2, 0}, s.wheelRadius * 0.9f, s.wheelWidth, 8);
            AddMesh(visual, road, PlainMaterial(Vec4(1)));
        }
        drive.colliders[size_t(i)] = &collider;
        drive.meshes[size_t(i)] = &visual;
    }
    Child(root, "EmptyBody", {0, 1.2f, 0});
    root.Add<CarPosition>();

    // The engine's drone, which the older controls swell while the accelerator is held.
    Object& audio = Child(root, "Audio");
    auto& engineSound = audio.Add<engine::AudioSource>();
    engineSound.clip = Sounds::Get("engine");
    engineSound.loop = true;
    engineSound.volume = 0.3f;
    engineSound.pitch = 0.7f;
    engineSound.playOnCreate = true;
    drive.engineSound = &engineSound;

    Lamps(shell, s, drive);
    (root.Add<Before>(), ...);
    auto& control = root.Add<Control>();
    Fit(control.drive, drive, s.torqueScale);
    return control;
}

/// A box with its faces shaded by the builder: a slab of the body.
void Slab(MeshBuilder& b, Vec4 colour, Vec3 centre, Vec3 size) {
    b.color = colour;
    b.Box(centre, size);
}

/// A dark well over each wheel, on both sides, from the body's foot down to the tyre's top, so
/// that the tyres sit in arches.
void Arches(MeshBuilder& b, const Build& s, float halfWidth, float foot) {
    const float top = 2 * s.wheelRadius + 0.08f;
    for (float z : s.axles)
        for (float side : {-1.0f, 1.0f})
            Slab(b, kBlack, {side * (halfWidth + 0.01f), (foot + top) / 2, z},
                 {0.02f, top - foot, 2 * s.wheelRadius + 0.2f});
}

Object& Bus(engine::World& world) {
    const Build s{.name = "OlderBus",
                  .length = 11,
                  .width = 2.5f,
                  .bodyBottom = 0.75f,
                  .bodyTop = 3.2f,
                  .axles = {3.6f, -2.6f, -3.9f},
                  .track = 2.15f,
                  .wheelRadius = 0.52f,
                  .wheelWidth = 0.3f,
                  .mass = 3000,
                  .drag = 0.18f,
                  .lampY = 1.25f,
                  .tailZ = -11.0f / 2 - 0.02f,
                  .torqueScale = 32};
    const float hw = s.width / 2, hl = s.length / 2;
    auto& control = Assemble<Wheels6Control>(world, s, [&](MeshBuilder& b) {
        Slab(b, kBusPaint, {0, 1.15f, 0}, {s.width, 1.4f, s.length});  // the lower body
        Slab(b, kBusStripe, {0, 0.95f, 0}, {s.width + 0.02f, 0.16f, s.length + 0.02f});
        Slab(b, kGlass, {0, 2.3f, -0.2f}, {s.width + 0.01f, 0.85f, s.length - 1.2f});
        Slab(b, kBusPaint, {0, 2.3f, hl - 0.3f}, {s.width, 0.85f, 0.6f});  // the nose's pillar
        for (float z = -hl + 1.5f; z < hl - 1; z += 1.6f)
            Slab(b, kBusPaint, {0, 2.3f, z}, {s.width + 0.03f, 0.85f, 0.12f});   // window posts
        Slab(b, kGlass, {0, 2.05f, hl + 0.01f}, {s.width - 0.3f, 1.3f, 0.02f});  // windscreen
        Slab(b, kBusPaint, {0, 2.95f, 0}, {s.width, 0.5f, s.length});            // the roof band
        Slab(b, Vec4(0.9f, 0.92f, 0.94f, 1), {0, 3.25f, -0.5f}, {s.width - 0.6f, 0.12f, 6});
        Slab(b, kBumper, {0, 0.55f, hl + 0.05f}, {s.width, 0.3f, 0.12f});
        Slab(b, kBumper, {0, 0.55f, -hl - 0.05f}, {s.width, 0.3f, 0.12f});
        Slab(b, kGlass, {hw + 0.01f, 1.3f, hl - 1.2f}, {0.02f, 1.5f, 0.9f});  // the doors
        Slab(b, kGlass, {hw + 0.01f, 1.3f, -0.6f}, {0.02f, 1.5f, 0.9f});
        Slab(b, kHeadlamp, {-hw + 0.35f, 0.85f, hl + 0.03f}, {0.4f, 0.2f, 0.04f});
        Slab(b, kHeadlamp, {hw - 0.35f, 0.85f, hl + 0.03f}, {0.4f, 0.2f, 0.04f});
        Slab(b, kBusStripe, {0, 2.85f, hl + 0.02f}, {1.4f, 0.22f, 0.03f});  // the route sign
        Arches(b, s, hw, 0.75f);
    });
    // A knock on anything but the road ends the level.
    control.GetObject().Child("Truck Body")->Add<CarControlBack>();
    return control.GetObject();
}

Object& ArmyTruck(engine::World& world) {
    const Build s{.name = "OlderArmyTruck",
                  .length = 8,
                  .width = 2.5f,
                  .bodyBottom = 0.75f,
                  .bodyTop = 3.3f,
                  .axles = {2.6f, -1.6f, -3.0f},
                  .track = 2.1f,
                  .wheelRadius = 0.55f,
                  .wheelWidth = 0.38f,
                  .mass = 4000,
                  .drag = 0.16f,
                  .lampY = 1.2f,
                  .tailZ = -1.25f - 5.3f / 2 - 0.02f,
                  .torqueScale = 44};
    const float hw = s.width / 2, hl = s.length / 2;
    auto& control = Assemble<ArmyTruckControl>(world, s, [&](MeshBuilder& b) {
        Slab(b, kOliveDark, {0, 0.95f, -0.3f}, {1.2f, 0.3f, s.length - 0.6f});  // the chassis
        // The cab: a bonnet ahead of a boxy cab with a flat windscreen.
        Slab(b, kOlive, {0, 1.5f, hl - 0.75f}, {s.width - 0.2f, 0.9f, 1.5f});
        Slab(b, kOlive, {0, 2.05f, hl - 2.2f}, {s.width, 1.9f, 1.5f});
        Slab(b, kGlass, {0, 2.45f, hl - 1.44f}, {s.width - 0.35f, 0.7f, 0.02f});
        Slab(b, kGlass, {-hw - 0.01f, 2.45f, hl - 2.1f}, {0.02f, 0.6f, 0.8f});
        Slab(b, kGlass, {hw + 0.01f, 2.45f, hl - 2.1f}, {0.02f, 0.6f, 0.8f});
        Slab(b, kBlack, {0, 1.45f, hl + 0.01f}, {1.4f, 0.55f, 0.03f});  // the grille
        Slab(b, kBumper, {0, 0.9f, hl + 0.08f}, {s.width, 0.28f, 0.16f});
        Slab(b, kHeadlamp, {-hw + 0.3f, 1.55f, hl + 0.02f}, {0.3f, 0.3f, 0.04f});
        Slab(b, kHeadlamp, {hw - 0.3f, 1.55f, hl + 0.02f}, {0.3f, 0.3f, 0.04f});
        // The bed with its canvas cover over hoops.
        Slab(b, kOliveDark, {0, 1.35f, -1.25f}, {s.width, 0.5f, 5.3f});
        Slab(b, kCanvas, {0, 2.45f, -1.25f}, {s.width - 0.05f, 1.7f, 5.2f});
        for (float z = -3.5f; z <= 1.0f; z += 1.1f)
            Slab(b, kOliveDark, {0, 2.45f, z}, {s.width + 0.02f, 1.72f, 0.08f});
        Slab(b, kCanvas, {0, 3.3f, -1.25f}, {s.width - 0.45f, 0.1f, 5.2f});
        // A white star on each door.
        for (float side : {-1.0f, 1.0f})
            Slab(b, kStar, {side * (hw + 0.015f), 1.85f, hl - 2.2f}, {0.02f, 0.35f, 0.35f});
        // Mudguards over the wheels.
        for (float z : s.axles)
            for (float side : {-1.0f, 1.0f})
                Slab(b, kOliveDark, {side * (s.track / 2), 2 * s.wheelRadius + 0.12f, z},
                     {s.wheelWidth + 0.14f, 0.08f, 2 * s.wheelRadius + 0.3f});
    });
    // The truck rides high on its wheels: whatever its body touches, the road included when it
    // has rolled over, ends the level.
    control.GetObject().Child("Truck Body")->Add<TruckBodyControl>();
    return control.GetObject();
}

Object& Tank(engine::World& world) {
    const Build s{.name = "OlderTank",
                  .length = 7.2f,
                  .width = 3.3f,
                  .bodyBottom = 0.45f,
                  .bodyTop = 2.0f,
                  .axles = {2.2f, 0, -2.2f},
                  .track = 2.6f,
                  .wheelRadius = 0.5f,
                  .wheelWidth = 0.5f,
                  .mass = 6000,
                  .drag = 0.22f,
                  .lampY = 1.4f,
                  .tailZ = -7.2f / 2 + 0.7f - 0.02f,
                  .torqueScale = 60,
                  .wheelsShow = false};
    const float hw = s.width / 2, hl = s.length / 2;
    auto& control = Assemble<TankDrive, TankCollisionControl>(world, s, [&](MeshBuilder& b) {
        // The hull, its glacis sloping up from the nose.
        Slab(b, kOlive, {0, 1.25f, -0.3f}, {s.width - 1.1f, 0.9f, s.length - 1.4f});
        b.color = kOlive;
        const float top = 1.7f, low = 0.9f, nose = hl, deck = hl - 1.4f, hx = hw - 0.55f;
        b.Quad({-hx, top, deck}, {hx, top, deck}, {hx, low, nose}, {-hx, low, nose});
        for (float side : {-1.0f, 1.0f})
            b.Triangle({side * hx, top, deck}, {side * hx, low, nose}, {side * hx, low, deck});
        b.Quad({-hx, low, nose}, {hx, low, nose}, {hx, low, deck}, {-hx, low, deck});
        // The tracks: long dark belts with skirts over them.
        for (float side : {-1.0f, 1.0f}) {
            Slab(b, kTrack, {side * (s.track / 2), 0.55f, 0}, {0.62f, 1.0f, s.length});
            Slab(b, kOliveDark, {side * (s.track / 2), 1.12f, 0}, {0.7f, 0.14f, s.length + 0.1f});
            for (float z = -hl + 0.4f; z < hl; z += 0.8f)  // the links
                Slab(b, kBlack, {side * (s.track / 2 + 0.32f), 0.55f, z}, {0.02f, 0.85f, 0.1f});
        }
        // The turret, the gun and a hatch.
        Slab(b, kOlive, {0, 2.05f, -0.6f}, {2.0f, 0.7f, 2.6f});
        Slab(b, kOliveDark, {0, 2.45f, -0.9f}, {0.7f, 0.15f, 0.7f});
        b.color = kOliveDark;
        b.transform = glm::translate(engine::Mat4(1), Vec3(0, 2.1f, 0.6f)) *
                      glm::rotate(engine::Mat4(1), glm::half_pi<float>(), Vec3(1, 0, 0));
        b.Cylinder({0, 0, 0}, 0.13f, 3.6f, 8);
        b.transform = engine::Mat4(1);
        Slab(b, kStar, {hw - 0.56f, 2.05f, -0.6f}, {0.02f, 0.35f, 0.35f});
        Slab(b, kStar, {-hw + 0.56f, 2.05f, -0.6f}, {0.02f, 0.35f, 0.35f});
        Slab(b, kHeadlamp, {-hx + 0.2f, 1.5f, deck + 0.5f}, {0.25f, 0.2f, 0.2f});
        Slab(b, kHeadlamp, {hx - 0.2f, 1.5f, deck + 0.5f}, {0.25f, 0.2f, 0.2f});
    });
    LegacyDrive& drive = control.drive;
    for (auto w : {LegacyDrive::RL, LegacyDrive::RR, LegacyDrive::ML, LegacyDrive::MR})
        drive.driven[w] = true;
    drive.motor_max = 25;
    drive.brake_max = 20;
    drive.steerSpeed = 40;
    control.GetObject().Child("Truck Body")->Add<CarControlBack>();
    return control.GetObject();
}

}  // namespace

OlderVehicle OlderVehicleOfEpisode(int episode) {
    return episode == 2   ? OlderVehicle::ArmyTruck
           : episode == 3 ? OlderVehicle::Tank
                          : OlderVehicle::Bus;
}

Object& BuildOlderVehicle(engine::World& world, OlderVehicle vehicle) {
    switch (vehicle) {
        case OlderVehicle::ArmyTruck: return ArmyTruck(world);
        case OlderVehicle::Tank: return Tank(world);
        default: return Bus(world);
    }
}

}  // namespace content
