#include "content/models/Junction.h"

#include <memory>

#include "content/models/LowPoly.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "traffic/Lights.h"
#include "traffic/Semaphore.h"
#include "traffic/SemiUnit.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
using engine::Vec4;

constexpr float kLaneMiddle = 2;     // metres right of a road's centre line
constexpr float kTriggerLength = 3;  // along the lane, ending at the stop line
constexpr float kTriggerHeight = 3;
constexpr float kTriggerWidth = 3.6f;
constexpr float kPostOut = 2.8f;  // from the lane's middle to the post, beyond the kerb
constexpr float kPostHeight = 3.9f;
constexpr float kLampRadius = 0.19f;
constexpr float kLampPitch = 0.46f;  // metres between lamp centres
constexpr float kTopLamp = 3.55f;
constexpr int kLampSides = 12;

const Vec4 kPole{0.36f, 0.38f, 0.42f, 1};
const Vec4 kHousing{0.13f, 0.14f, 0.16f, 1};
const Vec4 kBoardRim{0.92f, 0.92f, 0.90f, 1};
const Vec4 kLensOff{0.34f, 0.34f, 0.36f, 1};
const Vec4 kStopLine{0.95f, 0.95f, 0.92f, 1};

struct LampColour {
    Vec4 glow;
    Vec3 secondColor;
};
const LampColour kRedLamp{{1.0f, 0.22f, 0.16f, 1}, {0.9f, 0.12f, 0.08f}};
const LampColour kYellowLamp{{1.0f, 0.74f, 0.10f, 1}, {0.9f, 0.6f, 0.05f}};
const LampColour kGreenLamp{{0.20f, 1.0f, 0.50f, 1}, {0.1f, 0.85f, 0.4f}};

std::shared_ptr<engine::Texture> Swatch(Vec4 colour) {
    auto image = std::make_shared<engine::Image>();
    image->width = image->height = 1;
    image->rgba = {uint8_t(colour.x * 255), uint8_t(colour.y * 255), uint8_t(colour.z * 255), 255};
    auto texture = std::make_shared<engine::Texture>();
    texture->image = image;
    return texture;
}

std::shared_ptr<engine::Material> Solid(bool unlit = false) {
    auto m = std::make_shared<engine::Material>();
    m->unlit = unlit;
    return m;
}

/// A disc in the head's x-y plane facing +z.
void Disc(MeshBuilder& b, Vec3 centre, float radius) {
    for (int k = 0; k < kLampSides; ++k) {
        float a0 = 2 * engine::kPi * float(k) / kLampSides;
        float a1 = 2 * engine::kPi * float(k + 1) / kLampSides;
        lowpoly::Facing(b, centre, centre + Vec3(std::cos(a0), std::sin(a0), 0) * radius,
                        centre + Vec3(std::cos(a1), std::sin(a1), 0) * radius, engine::kForward);
    }
}

void Mesh(Object& o, MeshBuilder& b, std::shared_ptr<engine::Material> material, bool shadows) {
    auto& r = o.Add<engine::MeshRenderer>();
    r.mesh = b.Build();
    r.material = std::move(material);
    r.castShadows = shadows;
}

void Lamp(engine::World& world, Object& head, float y, const LampColour& colour, int kind) {
    Object& lamp = world.CreateObject("Lamp", &head);
    lamp.GetTransform().SetLocalPosition({-kPostOut, y, 0.17f});
    MeshBuilder lens;
    lens.color = kLensOff;
    Disc(lens, Vec3(0), kLampRadius);
    Mesh(lamp, lens, Solid(), false);  // a material of its own: the head sets its texture
    auto& light = lamp.Add<Lights>();
    light.Green = kind == SemiUnit::kGreen;
    light.Red = kind == SemiUnit::kRed;
    light.Yelow = kind == SemiUnit::kYellow;

    // The glow: a bright disc on the lens and a soft halo round it, on while the lamp is lit.
    Object& quad = world.CreateObject("Quad", &lamp);
    MeshBuilder core;
    core.color = colour.glow;
    Disc(core, Vec3(0, 0, 0.01f), kLampRadius * 0.95f);
    auto bright = Solid(true);
    bright->secondColor = colour.secondColor;
    Mesh(quad, core, bright, false);
    Object& halo = world.CreateObject("Halo", &quad);
    MeshBuilder soft;
    soft.color = Vec4(Vec3(colour.glow), 0.35f);
    Disc(soft, Vec3(0, 0, 0.02f), kLampRadius * 2.2f);
    auto haze = Solid(true);
    haze->transparent = true;
    Mesh(halo, soft, haze, false);
    quad.SetActive(false);
}

/// A head: the trigger over the lane, the stop line, the post at the kerb and its lamps, in a
/// frame whose +z looks at the traffic coming.
Object& Head(engine::World& world, Object& junction, Vec3 travel) {
    Object& head = world.CreateObject("SemiUnit", &junction);
    head.GetTransform().SetLocalPosition(JunctionHeadOffset(travel));
    head.GetTransform().SetLocalRotation(engine::LookRotation(-travel));
    auto& trigger = head.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0, kTriggerHeight / 2, 0};
    trigger.size = {kTriggerWidth, kTriggerHeight, kTriggerLength};
    head.AddTag(SemiUnit::kTriggerTag);
    auto& unit = head.Add<SemiUnit>();
    unit.red = Swatch(kRedLamp.glow);
    unit.yellow = Swatch(kYellowLamp.glow);
    unit.green = Swatch(kGreenLamp.glow);
    unit.off = Swatch(kLensOff);

    MeshBuilder b;
    b.color = kStopLine;
    b.Box({0, 0.02f, -kTriggerLength / 2 + 0.25f}, {kTriggerWidth + 0.3f, 0.04f, 0.5f});
    b.color = kPole;
    b.Cylinder({-kPostOut, -0.2f, 0}, 0.08f, kPostHeight + 0.2f, 8);
    // The backboard with its light rim, the housing and a visor over each lamp.
    b.color = kBoardRim;
    b.Box({-kPostOut, kTopLamp - kLampPitch, -0.02f}, {0.86f, 1.66f, 0.03f});
    b.color = kHousing;
    b.Box({-kPostOut, kTopLamp - kLampPitch, 0.0f}, {0.74f, 1.54f, 0.05f});
    b.Box({-kPostOut, kTopLamp - kLampPitch, 0.07f}, {0.52f, 1.42f, 0.16f});
    for (int i = 0; i < 3; ++i)
        b.Box({-kPostOut, kTopLamp - kLampPitch * float(i) + kLampRadius + 0.05f, 0.2f},
              {0.44f, 0.03f, 0.12f});
    Object& body = world.CreateObject("Signal", &head);
    Mesh(body, b, Solid(), true);

    Lamp(world, head, kTopLamp, kRedLamp, SemiUnit::kRed);
    Lamp(world, head, kTopLamp - kLampPitch, kYellowLamp, SemiUnit::kYellow);
    Lamp(world, head, kTopLamp - 2 * kLampPitch, kGreenLamp, SemiUnit::kGreen);
    return head;
}

}  // namespace

Vec3 JunctionHeadOffset(Vec3 travel) {
    Vec3 right = glm::cross(engine::kUp, travel);
    return -travel * (kJunctionStopLine + kTriggerLength / 2) + right * kLaneMiddle;
}

void RegisterJunctionTemplate() {
    engine::World::RegisterTemplate(Semaphore::kTemplate, [](engine::World& world) -> Object& {
        Object& junction = world.CreateObject(Semaphore::kTemplate);
        junction.Add<Semaphore>();
        // In turn round the crossing, so that the green passes from one road to the other.
        for (Vec3 travel : {engine::kForward, engine::kRight, -engine::kForward, -engine::kRight})
            Head(world, junction, travel);
        return junction;
    });
}

}  // namespace content
