#include "content/worlds/SummerValley.h"

#include "content/worlds/RoadDesign.h"
#include "content/worlds/WorldBuilder.h"
#include "core/AssetFolder.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Object;

constexpr float kFarClip = 600;

void Air() {
    auto& air = engine::RenderSettings::Active();
    air = engine::RenderSettings{};
    // A deep summer blue over a warm, hazy horizon.
    air.skyZenith = {0.22f, 0.50f, 0.92f};
    air.skyHorizon = {0.93f, 0.88f, 0.74f};
    air.skyBelowHorizon = {0.62f, 0.66f, 0.52f};
    // Warm light from the sky, green bounce off the meadows.
    air.ambientSky = {0.60f, 0.64f, 0.70f};
    air.ambientGround = {0.42f, 0.48f, 0.30f};
    air.fogStart = 90;
    air.fogEnd = 820;
    air.fogMax = 0.75f;
    air.shadowDistance = 60;
}

WorldLook SummerLook() {
    WorldLook look;
    look.ground = {0.44f, 0.64f, 0.26f, 1};
    look.groundJitter = 0.10f;
    look.fields = {0.84f, 0.70f, 0.30f, 1};
    look.verge = {0.38f, 0.58f, 0.23f, 1};
    look.pineTop = {0.20f, 0.46f, 0.22f, 1};
    look.farTree = {0.18f, 0.40f, 0.20f, 1};
    look.broadleaf = 0.55f;
    look.roof = {0.70f, 0.28f, 0.18f, 1};
    look.water = {0.18f, 0.46f, 0.64f, 1};
    look.cap = {0.34f, 0.52f, 0.24f, 1};
    look.peakRock = {0.42f, 0.50f, 0.50f, 1};
    return look;
}

}  // namespace

void BuildSummerValley(engine::World& world) {
    BuildSummerValleyFrom(world, AssetFolder::File(kSummerRoad));
}

void BuildSummerValleyFrom(engine::World& world, const std::string& roadFile) {
    Air();
    // A high afternoon sun, golden.
    Object& sun = world.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({46, 120, 0});
    auto& light = sun.Add<engine::Light>();
    light.color = {1.0f, 0.88f, 0.66f};
    light.intensity = 0.72f;

    WorldBuilder builder(world, LoadRoadDesign(roadFile), SummerLook());
    BuildRoadWorld(world, builder, kFarClip);
}

}  // namespace content
