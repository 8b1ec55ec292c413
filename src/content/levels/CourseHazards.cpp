#include "content/levels/CourseHazards.h"

#include <memory>

#include "content/levels/CourseLevel.h"
#include "content/levels/LevelBuilder.h"
#include "content/models/HazardEffects.h"
#include "content/worlds/WorldBuilder.h"
#include "driving/hazards/Crashes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
using engine::Vec4;

constexpr float kPointLift = 0.6f;  // a respawned vehicle drops onto its wheels from here
constexpr float kBarrierWidth = 3, kBarrierHeight = 1.1f;
constexpr float kBarrierAside = 0.8f;  // metres left of the line between the first two gates
constexpr float kPondRadius = 6, kPondDepth = 1.5f, kPondAside = 14;
const Vec4 kRed{0.86f, 0.16f, 0.14f, 1};
const Vec4 kWhite{0.95f, 0.95f, 0.93f, 1};
const Vec4 kLeg{0.35f, 0.37f, 0.40f, 1};
const Vec4 kWater{0.20f, 0.46f, 0.70f, 0.85f};

void Barrier(LevelBuilder& builder, Object& root, float at, float offset) {
    Object& o = builder.Place("Barrier", root, at, offset);
    o.AddTag(kObstacleTag);
    MeshBuilder b;
    b.color = kLeg;
    for (float x : {-kBarrierWidth / 2 + 0.15f, kBarrierWidth / 2 - 0.15f})
        b.Box({x, kBarrierHeight / 2, 0}, {0.1f, kBarrierHeight, 0.5f});
    constexpr int kStripes = 7;
    const float stripe = kBarrierWidth / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        b.color = i % 2 ? kWhite : kRed;
        b.Box({-kBarrierWidth / 2 + stripe * (float(i) + 0.5f), kBarrierHeight - 0.25f, 0},
              {stripe, 0.32f, 0.08f});
    }
    LevelBuilder::Draw(o, b);
    auto& box = o.Add<engine::BoxCollider>();
    box.size = {kBarrierWidth, kBarrierHeight, 0.5f};
    box.center = {0, kBarrierHeight / 2, 0};
}

void Pond(LevelBuilder& builder, Object& root, float at, float offset) {
    Object& pond = builder.Place("Pond", root, at, offset);
    MeshBuilder b;
    b.color = kWater;
    b.Cylinder({0, -kPondDepth, 0}, kPondRadius, kPondDepth + 0.04f, 16);
    auto& water = pond.Add<engine::MeshRenderer>();
    water.mesh = b.Build();
    water.material = std::make_shared<engine::Material>();
    water.material->transparent = true;
    water.castShadows = false;
    // Deep water under the surface, and the surface that splashes whatever lands on it.
    Object& deep = builder.Place("DeepWater", pond, at, offset);
    auto& volume = deep.Add<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {kPondRadius * 1.4f, 2, kPondRadius * 1.4f};
    auto& sink = deep.Add<WaterEff>();
    sink.splash = kPlungeSplash;
    Object& surface = builder.Place("WaterSurface", pond, at, offset);
    surface.AddTag("Water");
    auto& skin = surface.Add<engine::BoxCollider>();
    skin.isTrigger = true;
    skin.size = {kPondRadius * 1.6f, 0.3f, kPondRadius * 1.6f};
    surface.Add<WaterSplash>();
}

}  // namespace

void BuildCourseHazards(LevelBuilder& builder, Object& root, const std::vector<CourseGate>& gates) {
    for (const CourseGate& gate : gates) {
        Object& point = builder.Place("SpawnPoint", root, gate.at, gate.offset);
        point.GetTransform().SetPosition(point.GetTransform().Position() +
                                         engine::kUp * kPointLift);
        auto& trigger = point.Add<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {kGateWidth, 3, 2};
    }
    if (gates.size() >= 2) {
        // Half way from the first gate to the second, a little left of the line between them: on
        // a road it stands over the centre line and into the oncoming lane, and the vehicle
        // passes it in its own lane.
        const CourseGate& a = gates[0];
        const CourseGate& b = gates[1];
        Barrier(builder, root, (a.at + b.at) / 2, (a.offset + b.offset) / 2 - kBarrierAside);
        Pond(builder, root, (a.at + b.at) / 2, std::max(a.offset, b.offset) + kPondAside);
    }
}

}  // namespace content
