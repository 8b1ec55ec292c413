// What a ride adds to the scenery around its stops and obstacles: name tags over the people
// waiting, a lit tree at every stop, a car park's boom that rises at the first stop, flares on
// the barriers, a spinning wind gauge on each shelter, fireworks at the last stop, and the rocks
// that fall from their crags when the vehicle comes near.

#include <memory>

#include "content/levels/LevelBuilder.h"
#include "content/models/MeshObjects.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/WorldBuilder.h"
#include "driving/effects/WorldEffects.h"
#include "driving/hurdles/Carriers.h"
#include "driving/passengers/PassengerLabels.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
using engine::Vec4;

const Vec4 kPine{0.16f, 0.36f, 0.24f, 1};
const Vec4 kTrunk{0.36f, 0.22f, 0.14f, 1};
const Vec4 kSnowCap{0.94f, 0.96f, 0.99f, 1};
const Vec4 kCrag{0.42f, 0.43f, 0.48f, 1};
const Vec4 kRockGrey{0.52f, 0.50f, 0.50f, 1};
const Vec4 kBoomRed{0.86f, 0.16f, 0.14f, 1};
const Vec4 kBoomWhite{0.95f, 0.95f, 0.93f, 1};
const Vec4 kMetal{0.35f, 0.37f, 0.40f, 1};
const Vec4 kFlareRed{1.0f, 0.25f, 0.12f, 1};

constexpr float kTagHeight = 2.25f;  // metres over the feet of a waiting passenger
constexpr float kTagSize = 0.36f;    // the plate's height
constexpr float kRockHeight = 7;     // metres over the road the rock waits at
constexpr float kRockSize = 1.3f;
constexpr float kRockMass = 300;
constexpr float kRockWarning = 38;  // metres before the rock the vehicle sets it off

std::shared_ptr<engine::Material> Plain(bool unlit = false, bool transparent = false) {
    auto m = std::make_shared<engine::Material>();
    m->unlit = unlit;
    m->transparent = transparent;
    return m;
}

}  // namespace

void LevelBuilder::NameTag(Object& person, bool male, bool raised) {
    Object& tag = world.CreateObject("NameTag", &person);
    // Every other tag a little higher, so that neighbours' names never cover each other.
    tag.GetTransform().SetLocalPosition({0, kTagHeight + (raised ? kTagSize * 1.3f : 0), 0});
    tag.GetTransform().SetLocalScale({kTagSize, kTagSize, 1});
    MeshBuilder b;
    // Its face looks along -z.
    const Vec3 a{-0.5f, -0.5f, 0}, b1{-0.5f, 0.5f, 0}, c{0.5f, 0.5f, 0}, d{0.5f, -0.5f, 0};
    // Image rows run downwards from v 0.
    b.Triangle(a, b1, c, {0, 1}, {0, 0}, {1, 0});
    b.Triangle(a, c, d, {0, 1}, {1, 0}, {1, 1});
    AddMesh(tag, b, Plain(true, true)).castShadows = false;
    auto& text = tag.Add<TagText>();
    auto& name = tag.Add<PassengerName>();
    name.isMale = male;
    name.name = &text;
}

void LevelBuilder::StopDecorations(Object& stop, float along, int index, bool last) {
    engine::Transform& frame = stop.GetTransform();
    float kerb = halfWidth - laneOffset;
    float ground = frame.InverseTransformPoint(road.Surface(along, halfWidth)).y;

    // A little pine with a string of lights, beyond the shelter.
    Object& tree = world.CreateObject("StopTree", &stop);
    tree.GetTransform().SetLocalPosition({kerb + 3.4f, ground + 0.15f, 6});
    {
        MeshBuilder b;
        b.color = kTrunk;
        b.Cylinder({0, 0, 0}, 0.12f, 0.5f, 6);
        b.color = kPine;
        b.Cone({0, 0.4f, 0}, 1.0f, 1.4f, 7);
        b.Cone({0, 1.2f, 0}, 0.75f, 1.2f, 7);
        b.Cone({0, 1.9f, 0}, 0.5f, 1.0f, 7);
        b.color = kSnowCap;
        b.Cone({0, 2.55f, 0}, 0.22f, 0.4f, 7);
        AddMesh(tree, b, Plain());
    }
    Object& bulbs = world.CreateObject("TreeLights", &tree);
    {
        MeshBuilder b;
        constexpr int kBulbs = 14;
        for (int i = 0; i < kBulbs; ++i) {
            float t = float(i) / kBulbs;
            float angle = t * 6.2832f * 2.5f;
            float y = 0.5f + t * 2.0f;
            float r = 0.95f * (1 - t * 0.8f) + 0.05f;
            b.Sphere({r * std::cos(angle), y, r * std::sin(angle)}, 0.07f, 2, 4);
        }
        auto& lights = bulbs.Add<SetTreeTexture>();
        lights.isSnow = true;
        lights.snowTextureOff = FlatTexture({0.35f, 0.25f, 0.12f, 1});
        lights.snowTextureOn = FlatTexture({1.0f, 0.85f, 0.35f, 1});
        lights.greenTextureOff = FlatTexture({0.12f, 0.3f, 0.12f, 1});
        lights.greenTextureOn = FlatTexture({0.5f, 1.0f, 0.4f, 1});
        AddMesh(bulbs, b, Plain(true)).castShadows = false;
    }

    // A wind gauge on the shelter's roof: three cups that turn on their mast.
    Object& gauge = world.CreateObject("WindGauge", &stop);
    gauge.GetTransform().SetLocalPosition({kerb + 3.6f, ground + 2.75f, 1.2f});
    {
        MeshBuilder b;
        b.color = kMetal;
        b.Cylinder({0, 0, 0}, 0.03f, 0.6f, 5);
        AddMesh(gauge, b, Plain());
        Object& cups = world.CreateObject("Cups", &gauge);
        cups.GetTransform().SetLocalPosition({0, 0.6f, 0});
        MeshBuilder c;
        for (int i = 0; i < 3; ++i) {
            float a = float(i) * 2.0944f;
            Vec3 arm{0.3f * std::cos(a), 0, 0.3f * std::sin(a)};
            c.color = kMetal;
            c.Box(arm * 0.5f, {0.04f + std::abs(arm.x), 0.03f, 0.04f + std::abs(arm.z)});
            c.color = index % 2 ? kBoomRed : kBoomWhite;
            c.Sphere(arm, 0.08f, 2, 5);
        }
        AddMesh(cups, c, Plain());
        auto& spin = cups.Add<RotateAnimation>();
        spin.toAddRotation = {0, 360, 0};
        spin.time = 1.6f;
    }

    if (index == 0) {
        // A car park's boom past the platform, which rises as the vehicle pulls in.
        Object& gate = world.CreateObject("CarParkGate", &stop);
        gate.GetTransform().SetLocalPosition({kerb + 1.4f, ground, 9});
        auto& zone = gate.Add<engine::BoxCollider>();
        zone.isTrigger = true;
        zone.size = {10, 3, 14};
        zone.center = {-kerb - 1.4f, 1.5f, -9};
        MeshBuilder post;
        post.color = kMetal;
        post.Box({0, 0.55f, 0}, {0.3f, 1.1f, 0.3f});
        AddMesh(gate, post, Plain());
        Object& boom = world.CreateObject("Boom", &gate);
        boom.GetTransform().SetLocalPosition({0, 1.0f, 0});
        boom.GetTransform().SetLocalEulerAngles({359.5f, 90, 0});
        MeshBuilder arm;
        constexpr int kStripes = 6;
        for (int i = 0; i < kStripes; ++i) {
            arm.color = i % 2 ? kBoomWhite : kBoomRed;
            arm.Box({0, 0, 0.25f + 0.5f * float(i)}, {0.1f, 0.12f, 0.5f});
        }
        AddMesh(boom, arm, Plain());
        gate.Add<BarrierOpener>().barrier = &boom;
    }

    if (last) {
        // The finish: two fountains of coloured sparks beside the platform.
        for (float z : {-5.0f, 5.0f}) {
            Object& show = world.CreateObject("Fireworks", &stop);
            show.GetTransform().SetLocalPosition({kerb + 2, ground + 0.2f, z});
            auto& sparks = show.Add<engine::ParticleSystem>();
            sparks.settings = engine::ParticleSettings::Sparks();
            sparks.settings.loop = true;
            sparks.settings.burst = 0;
            sparks.settings.emitRate = 70;
            sparks.settings.speed = 9;
            sparks.settings.coneAngle = 14;
            sparks.settings.lifetime = 1.3f;
            sparks.settings.startSize = 0.16f;
            sparks.settings.startColor = z < 0 ? Vec4(1, 0.4f, 0.8f, 1) : Vec4(0.4f, 0.8f, 1, 1);
            show.Add<Firworkes>();
        }
    }
}

void LevelBuilder::BarrierFlares(Object& barrier) {
    // Two lamps on the board that slide apart and together, their light pulsing.
    for (bool first : {true, false}) {
        Object& flare = world.CreateObject(first ? "FlareRight" : "FlareLeft", &barrier);
        flare.GetTransform().SetLocalPosition({first ? 0.54f : -0.54f, 1.25f, 0});
        MeshBuilder b;
        b.color = kFlareRed;
        b.Sphere({0, 0, 0}, 0.09f, 2, 6);
        auto m = Plain(true);
        m->secondColor = {0.6f, 0.1f, 0};
        AddMesh(flare, b, m).castShadows = false;
        auto& light = flare.Add<engine::Light>();
        light.type = engine::Light::Type::Lamp;
        light.color = {1, 0.35f, 0.15f};
        light.range = 6;
        flare.Add<LightFlareEffect>().isFirst = first;
    }
    // The blinker's sensor, on and off in turn.
    Object& blinker = world.CreateObject("Blinker", &barrier);
    auto& sensor = blinker.Add<engine::BoxCollider>();
    sensor.isTrigger = true;
    sensor.size = {3, 2, 1};
    blinker.Add<indicatorAnimation>();
}

void LevelBuilder::FallingRock(Object& parent, const RideObstacle& obstacle) {
    // A crag leaning out from beyond the kerb, and the rock at its lip over the lane.
    float side = obstacle.offset < 0 ? -1.0f : 1.0f;
    Object& crag = Place("Crag", parent, obstacle.at, side * (halfWidth + 1.5f));
    float drop = crag.GetTransform().InverseTransformPoint(road.Surface(obstacle.at, 0)).y;
    {
        MeshBuilder b;
        b.color = kCrag;
        // A rough spire from below the verge, and the ledge it holds out over the road in lumps.
        b.Cone({0, drop - 2, 0}, 1.9f, kRockHeight + 2.2f, 6, 0.9f);
        b.Sphere({0, drop + kRockHeight * 0.45f, 0.4f}, 1.5f, 2, 6);
        b.Sphere({0, drop + kRockHeight, 0}, 1.1f, 2, 6);
        // To under the rock's inner half, its top just under the rock.
        float reach = halfWidth + 1.5f - std::abs(obstacle.offset) - kRockSize * 0.2f;
        b.transform = glm::scale(
            glm::translate(engine::Mat4(1),
                           Vec3(-side * reach * 0.5f, drop + kRockHeight - kRockSize * 0.8f, 0)),
            Vec3(reach * 0.55f + 0.4f, 0.45f, 1.2f));
        b.Sphere({0, 0, 0}, 1, 2, 7);
        b.transform = engine::Mat4(1);
        b.color = kSnowCap;
        b.Cone({0, drop + kRockHeight + 0.7f, 0}, 0.8f, 0.5f, 6, 0.2f);
        AddMesh(crag, b, Plain());
    }
    Object& rock = Place("FallingRock", parent, obstacle.at, obstacle.offset);
    rock.AddTag(kObstacleTag);
    rock.GetTransform().SetPosition(rock.GetTransform().Position() + engine::kUp * kRockHeight);
    {
        MeshBuilder b;
        b.color = kRockGrey;
        b.transform = glm::scale(engine::Mat4(1), Vec3(1.0f, 0.8f, 1.1f));
        b.Sphere({0, 0, 0}, kRockSize * 0.62f, 3, 6);
        b.transform = engine::Mat4(1);
        b.color = kSnowCap;
        b.Sphere({0, kRockSize * 0.35f, 0}, kRockSize * 0.35f, 2, 5);
        AddMesh(rock, b, Plain());
    }
    auto& body = rock.Add<engine::RigidBody>();
    body.mass = kRockMass;
    body.useGravity = false;
    auto& box = rock.Add<engine::BoxCollider>();
    box.size = Vec3(kRockSize);
    rock.Add<RockColiision>();
    // Across the road well before it: the vehicle sets it off there.
    Object& warning = world.CreateObject("RockTrigger", &rock);
    warning.GetTransform().SetPosition(road.Surface(obstacle.at - kRockWarning, 0));
    warning.GetTransform().SetRotation(rock.GetTransform().Rotation());
    auto& trigger = warning.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2 * halfWidth + 2, 4, 2};
    trigger.center = {0, 2, 0};
    warning.Add<RockSliding>();
}

}  // namespace content
