/*
 * Supplies the colours, light and haze of a summer scene and hands the building to shared code.
 * The path goes from a road file to a RoadDesign, which joins the look in a WorldBuilder that
 * BuildRoadWorld then works with. The scene's character is kept in the constants and SummerLook,
 * while the route comes from the road file.
 */
#include "content/worlds/SummerValley.h"

#include "content/worlds/RoadDesign.h"
#include "content/worlds/WorldBuilder.h"
#include "core/AssetFolder.h"
#include "engine/scene/World.h"

namespace content {
namespace {

constexpr float kFarClip = 600;

// A deep summer blue over a warm, hazy horizon; warm light from the sky, green bounce off the
// meadows; a high afternoon sun, golden.
const WorldSky kSummerSky{.zenith = {0.22f, 0.50f, 0.92f},
                          .horizon = {0.93f, 0.88f, 0.74f},
                          .belowHorizon = {0.62f, 0.66f, 0.52f},
                          .ambientSky = {0.60f, 0.64f, 0.70f},
                          .ambientGround = {0.42f, 0.48f, 0.30f},
                          .fogStart = 90,
                          .fogEnd = 820,
                          .fogMax = 0.75f,
                          .sunAngles = {46, 120, 0},
                          .sunColour = {1.0f, 0.88f, 0.66f},
                          .sunIntensity = 0.72f};

// Starts from the defaults of WorldLook, so any field not assigned here keeps its default.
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
    OpenSky(world, kSummerSky);
    // A missing or invalid road file throws JsonError here, after OpenSky has already run on the
    // world.
    WorldBuilder builder(world, LoadRoadDesign(roadFile), SummerLook());
    BuildRoadWorld(world, builder, kFarClip);
}

}  // namespace content
