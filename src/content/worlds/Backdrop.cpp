/*
 * Builds a still mountain scene in one call: it sets the fog, gathers ground, road, peaks and
 * pines into a single mesh, then adds a sun and a camera. Places and sizes come from Scatter01 of
 * the loop index, and the added hundreds give each property its own run of numbers. Raising a
 * count past 100 would make the runs overlap.
 */
#include "content/worlds/Backdrop.h"

#include <cmath>

#include "content/worlds/Ground.h"
#include "content/worlds/WorldBuilder.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

const Vec4 kRock{0.46f, 0.48f, 0.55f, 1};
const Vec4 kSnow{0.93f, 0.95f, 0.98f, 1};
const Vec4 kValley{0.40f, 0.56f, 0.36f, 1};
const Vec4 kPine{0.15f, 0.36f, 0.24f, 1};
const Vec4 kAsphalt{0.32f, 0.33f, 0.35f, 1};
constexpr int kPeaks = 18;
constexpr int kPines = 60;

// The snow cone starts with the radius at which the rock ends, so the slope runs on unbroken. For
// radius 100 and height 200, rock climbs 124 and narrows to 38, and snow takes the remaining 76.
void Peak(engine::MeshBuilder& b, Vec3 base, float radius, float height) {
    constexpr float kSnowLine = 0.62f;
    b.color = kRock;
    b.Cone(base, radius, height * kSnowLine, 7, radius * (1 - kSnowLine));
    b.color = kSnow;
    b.Cone(base + Vec3(0, height * kSnowLine, 0), radius * (1 - kSnowLine),
           height * (1 - kSnowLine), 7);
}

}  // namespace

void BuildMountainBackdrop(engine::World& world) {
    auto& air = engine::RenderSettings::Active();
    // Clears what an earlier world may have set, so it has to come before the fog distances.
    air = engine::RenderSettings{};
    air.fogStart = 150;  // clear air over the valley; only the far peaks fade
    air.fogEnd = 1400;
    engine::MeshBuilder b;
    b.color = kValley;
    GroundGrid(b, {0, 0, 300}, {2000, 1200}, 50);
    b.color = kAsphalt;
    // Centred at half its thickness, so its top lies 0.04 above the valley floor and does not
    // flicker against it.
    b.Box({0, 0.02f, 120}, {8, 0.04f, 260});
    for (int i = 0; i < kPeaks; ++i) {
        float x = (Scatter01(i) - 0.5f) * 900;
        float z = 260 + Scatter01(i + 100) * 380;
        Peak(b, {x, 0, z}, 70 + Scatter01(i + 200) * 80, 120 + Scatter01(i + 300) * 160);
    }
    for (int i = 0; i < kPines; ++i) {
        // Pines alternate sides; the fixed 10 exceeds the road's half width of 4 plus a pine's
        // 2.2.
        float side = i % 2 ? 1.0f : -1.0f;
        Vec3 base(side * (10 + Scatter01(i + 400) * 60), 0, 20 + Scatter01(i + 500) * 200);
        b.color = kPine;
        b.Cone(base, 2.2f, 7 + Scatter01(i + 600) * 4, 7);
    }
    engine::Object& scenery = world.CreateObject("Backdrop");
    auto& renderer = scenery.Add<engine::MeshRenderer>();
    renderer.mesh = b.Build();
    renderer.material = std::make_shared<engine::Material>();
    renderer.isStatic = true;

    engine::Object& sun = world.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({35, -40, 0});
    sun.Add<engine::Light>();

    engine::Object& camera = world.CreateObject("Main Camera");
    camera.AddTag("MainCamera");
    camera.GetTransform().SetPosition({0, 14, -20});
    camera.GetTransform().LookAt({0, 40, 300});
    // Reaches past the end of the fog at 1400.
    camera.Add<engine::Camera>().farClip = 1500;
}

}  // namespace content
