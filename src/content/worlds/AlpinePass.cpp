#include "content/worlds/AlpinePass.h"

#include "content/worlds/FollowMainCamera.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/WorldBuilder.h"
#include "core/AssetFolder.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kFarClip = 600;  // the horizon's peaks stand just inside it
constexpr float kSnowAbove = 5;  // metres from the camera up to the middle of the falling snow
constexpr float kSnowDepth = 14;

void Air() {
    auto& air = engine::RenderSettings::Active();
    air = engine::RenderSettings{};
    air.skyZenith = {0.27f, 0.48f, 0.86f};
    air.skyHorizon = {0.80f, 0.86f, 0.94f};
    air.skyBelowHorizon = {0.70f, 0.75f, 0.82f};
    // Cool shade from the sky, bright bounce off the snow.
    air.ambientSky = {0.56f, 0.64f, 0.82f};
    air.ambientGround = {0.52f, 0.52f, 0.56f};
    air.fogStart = 60;
    air.fogEnd = 760;
    air.fogMax = 0.85f;
    air.shadowDistance = 60;
}

}  // namespace

void BuildAlpinePass(engine::World& world) {
    BuildAlpinePassFrom(world, AssetFolder::File(kAlpineRoad));
}

void BuildAlpinePassFrom(engine::World& world, const std::string& roadFile) {
    Air();
    Object& sun = world.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({38, 150, 0});
    auto& light = sun.Add<engine::Light>();
    light.color = {1.0f, 0.90f, 0.74f};
    light.intensity = 0.62f;

    WorldBuilder builder(world, LoadRoadDesign(roadFile));
    BuildRoadWorld(world, builder, kFarClip);

    Object& snow = world.CreateObject("Snowfall");
    snow.GetTransform().SetEulerAngles({180, 0, 0});  // the emitter's up points down
    auto& flakes = snow.Add<engine::ParticleSystem>();
    flakes.settings = engine::ParticleSettings::Snow();
    // Flakes start all round the camera, so that the first picture already has them.
    flakes.settings.emitBox = {32, kSnowDepth, 32};
    flakes.settings.startSize = flakes.settings.endSize = 0.15f;
    flakes.settings.gravity = {0.4f, -0.6f, 0.2f};
    flakes.settings.emitRate = 220;
    flakes.settings.maxParticles = 1400;
    snow.Add<FollowMainCamera>().offset = {0, kSnowAbove, 0};
}

}  // namespace content
