#include "content/models/CarModel.h"

#include <vector>

#include "content/sounds/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

const Vec4 kWhite{1, 1, 1, 1};
const Vec4 kGlass{0.16f, 0.22f, 0.30f, 1};
const Vec4 kRubber{0.09f, 0.09f, 0.10f, 1};
const Vec4 kTrimGrey{0.20f, 0.21f, 0.23f, 1};
const Vec4 kHub{0.78f, 0.80f, 0.83f, 1};
const Vec4 kHeadlamp{1.0f, 0.96f, 0.82f, 1};
const Vec4 kTailLamp{0.85f, 0.08f, 0.06f, 1};
const Vec4 kSignYellow{1.0f, 0.76f, 0.10f, 1};
constexpr int kWheelSides = 12;

/// A triangle turned to face away from `inside`, whatever order its corners come in.
void Outward(MeshBuilder& b, Vec3 a, Vec3 c1, Vec3 c2, Vec3 inside) {
    Vec3 n = glm::cross(c1 - a, c2 - a);
    if (glm::dot(n, (a + c1 + c2) / 3.0f - inside) < 0) std::swap(c1, c2);
    b.Triangle(a, c1, c2);
}

/// A convex silhouette in (z, y) swept across x from `x0` to `x1`, closed at both ends.
void Prism(MeshBuilder& b, const std::vector<Vec2>& silhouette, float x0, float x1) {
    Vec2 mid(0);
    for (Vec2 p : silhouette) mid += p;
    mid /= float(silhouette.size());
    Vec3 inside((x0 + x1) / 2, mid.y, mid.x);
    size_t n = silhouette.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = silhouette[i], q = silhouette[(i + 1) % n];
        Vec3 a(x0, p.y, p.x), bq(x0, q.y, q.x), c(x1, q.y, q.x), d(x1, p.y, p.x);
        Outward(b, a, bq, c, inside);
        Outward(b, a, c, d, inside);
        if (i > 0 && i + 1 < n) {
            Vec2 first = silhouette[0];
            Outward(b, {x0, first.y, first.x}, a, bq, inside);
            Outward(b, {x1, first.y, first.x}, d, c, inside);
        }
    }
}

void AddBox(MeshBuilder& b, Vec4 color, Vec3 centre, Vec3 size) {
    b.color = color;
    b.Box(centre, size);
}

}  // namespace

CarMeshes BuildCarMeshes(const CarShape& s) {
    float halfL = s.length / 2, halfW = s.width / 2;
    float floor = s.clearance, belt = s.clearance + s.bodyHeight, roof = belt + s.cabinHeight;

    MeshBuilder paint;
    paint.color = kWhite;
    // The lower body, with a sloping bonnet and a rounded-off tail.
    Prism(paint,
          {{-halfL, floor + 0.1f},
           {-halfL + 0.05f, belt - 0.06f},
           {-halfL + 0.3f, belt},
           {s.cabinFront + 0.2f, belt},
           {halfL - 0.15f, belt - 0.16f},
           {halfL, floor + 0.28f},
           {halfL - 0.1f, floor},
           {-halfL + 0.1f, floor}},
          -halfW, halfW);
    // The roof, a slab over the glass house.
    float roofRear = s.cabinRear + s.rearRake, roofFront = s.cabinFront - s.frontRake;
    Prism(paint,
          {{roofRear - 0.04f, roof - 0.06f},
           {roofRear, roof},
           {roofFront, roof},
           {roofFront + 0.06f, roof - 0.06f}},
          -halfW + 0.14f, halfW - 0.14f);

    MeshBuilder trim;
    trim.color = kGlass;
    Prism(trim,
          {{s.cabinRear, belt},
           {roofRear, roof - 0.06f},
           {roofFront, roof - 0.06f},
           {s.cabinFront, belt}},
          -halfW + 0.12f, halfW - 0.12f);
    // Bumpers and sills.
    AddBox(trim, kTrimGrey, {0, floor + 0.16f, halfL - 0.02f}, {s.width - 0.1f, 0.18f, 0.12f});
    AddBox(trim, kTrimGrey, {0, floor + 0.16f, -halfL + 0.02f}, {s.width - 0.1f, 0.18f, 0.12f});
    AddBox(trim, kTrimGrey, {0, floor + 0.03f, 0}, {s.width + 0.02f, 0.08f, s.length - 0.6f});
    if (s.roofSign) {
        AddBox(trim, kSignYellow, {0, roof + 0.09f, (roofRear + roofFront) / 2},
               {0.62f, 0.18f, 0.28f});
    }

    MeshBuilder lamps;
    for (float side : {-1.0f, 1.0f}) {
        AddBox(lamps, kHeadlamp, {side * (halfW - 0.26f), belt - 0.2f, halfL - 0.05f},
               {0.34f, 0.12f, 0.08f});
        AddBox(lamps, kTailLamp, {side * (halfW - 0.2f), belt - 0.16f, -halfL + 0.03f},
               {0.3f, 0.14f, 0.08f});
    }

    MeshBuilder wheel;
    // Built upright about y, then laid on its side about x.
    wheel.transform = glm::mat4_cast(engine::AngleAxis(90, engine::kForward));
    wheel.color = kRubber;
    wheel.Cylinder({0, -s.wheelWidth / 2, 0}, s.wheelRadius, s.wheelWidth, kWheelSides);
    wheel.color = kHub;
    wheel.Cylinder({0, -s.wheelWidth / 2 - 0.01f, 0}, s.wheelRadius * 0.55f, s.wheelWidth + 0.02f,
                   kWheelSides / 2 * 2);

    return {paint.Build(), trim.Build(), lamps.Build(), wheel.Build()};
}

engine::Object& BuildCar(engine::World& world, const std::string& name, const CarShape& shape,
                         Vec4 paintColor, const engine::VehicleTuning& tuning) {
    CarMeshes meshes = BuildCarMeshes(shape);
    engine::Object& car = world.CreateObject(name);
    car.AddTag("Player");
    car.AddTag("Player2");
    car.Add<engine::RigidBody>();

    engine::Object& body = world.CreateObject("Truck Body", &car);
    float belt = shape.clearance + shape.bodyHeight;
    auto& box = body.Add<engine::BoxCollider>();
    box.center = {0, (shape.clearance + belt + shape.cabinHeight) / 2, 0};
    box.size = {shape.width, belt + shape.cabinHeight - shape.clearance, shape.length};

    auto addMesh = [&](engine::Object& on, std::shared_ptr<engine::Mesh> mesh, Vec4 color,
                       Vec3 glow) {
        auto& renderer = on.Add<engine::MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.material = std::make_shared<engine::Material>();
        renderer.material->color = color;
        renderer.material->secondColor = glow;
    };
    addMesh(body, meshes.paint, paintColor, Vec3(0));
    addMesh(world.CreateObject("Trim", &body), meshes.trim, kWhite, Vec3(0));
    addMesh(world.CreateObject("Lamps", &body), meshes.lamps, kWhite, Vec3(0.35f));

    auto& controller = car.Add<engine::VehicleController>();
    controller.tuning = tuning;
    engine::Object& wheels = world.CreateObject("Wheels", &car);
    float axleHeight = shape.wheelRadius + tuning.suspensionDistance * (1 - tuning.targetPosition);
    auto wheelAt = [&](const char* wheelName, float x, float z) {
        engine::Object& w = world.CreateObject(wheelName, &car);
        w.GetTransform().SetLocalPosition({x, axleHeight, z});
        auto& collider = w.Add<engine::WheelCollider>();
        engine::Object& visual = world.CreateObject(std::string(wheelName) + " Visual", &wheels);
        addMesh(visual, meshes.wheel, kWhite, Vec3(0));
        return std::pair<engine::WheelCollider*, engine::Object*>(&collider, &visual);
    };
    float x = shape.track / 2, z = shape.wheelbase / 2;
    auto fl = wheelAt("FL", -x, z), fr = wheelAt("FR", x, z);
    auto rl = wheelAt("RL", -x, -z), rr = wheelAt("RR", x, -z);
    controller.axles.push_back({fl.first, fr.first, fl.second, fr.second, true, false, false});
    controller.axles.push_back({rl.first, rr.first, rl.second, rr.second, false, true, true});

    auto& engineSound = car.Add<engine::AudioSource>();
    engineSound.clip = Sounds::Get("engine");
    engineSound.loop = true;
    engineSound.playOnCreate = true;
    engine::Object& tyres = world.CreateObject("Tyres", &car);
    auto& skidSound = tyres.Add<engine::AudioSource>();
    skidSound.clip = Sounds::Get("skid");
    skidSound.loop = true;
    skidSound.volume = 0;
    skidSound.playOnCreate = true;
    auto& audio = car.Add<engine::VehicleAudio>();
    audio.engineSound = &engineSound;
    audio.skidSound = &skidSound;
    return car;
}

}  // namespace content
