#include "content/worlds/AlpinePass.h"

#include "content/worlds/FollowMainCamera.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/WorldBuilder.h"
#include "core/AssetFolder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kFarClip = 600;  // the horizon's peaks stand just inside it
constexpr float kSnowAbove = 5;  // metres from the camera up to the middle of the falling snow
constexpr float kSnowDepth = 14;

// A clear winter sky; cool shade from it, bright bounce off the snow.
const WorldSky kWinterSky{.zenith = {0.27f, 0.48f, 0.86f},
                          .horizon = {0.80f, 0.86f, 0.94f},
                          .belowHorizon = {0.70f, 0.75f, 0.82f},
                          .ambientSky = {0.56f, 0.64f, 0.82f},
                          .ambientGround = {0.52f, 0.52f, 0.56f},
                          .fogStart = 60,
                          .fogEnd = 760,
                          .fogMax = 0.85f,
                          .sunAngles = {38, 150, 0},
                          .sunColour = {1.0f, 0.90f, 0.74f},
                          .sunIntensity = 0.62f};

}  // namespace

void BuildAlpinePass(engine::World& world) {
    BuildAlpinePassFrom(world, AssetFolder::File(kAlpineRoad));
}

void BuildAlpinePassFrom(engine::World& world, const std::string& roadFile) {
    OpenSky(world, kWinterSky);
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
