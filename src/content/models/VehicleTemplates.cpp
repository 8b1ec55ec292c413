// The player vehicles as the chase camera spawns them: one template per catalogue entry, in the
// paint and wheels chosen for it in the garage and with its upgrades, with the camera's target,
// the level's placement, and the controller that the level's kind needs. A ride's has its lamps,
// doors that swing on the kerb side, seated riders, the walk from the door to a seat, the ring
// that boarding passengers walk round and the way out to the pavement; the other kinds' has its
// lamps, the wheel points that parking counts and, where the level has checkpoints, the arrow
// over the roof that points at the next one.

#include "content/models/VehicleTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "content/levels/LevelKinds.h"
#include "content/levels/OlderLevels.h"
#include "content/models/CarModel.h"
#include "content/models/OlderVehicles.h"
#include "content/models/PersonModel.h"
#include "content/models/Vehicles.h"
#include "content/models/WheelDesigns.h"
#include "content/sprites/Palette.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/CamControllerLocalize.h"
#include "driving/cameras/CarRayCast.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hazards/CarRespawn.h"
#include "driving/hazards/Crashes.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/level/LevelSetup.h"
#include "driving/navigation/ArrowDirection.h"
#include "driving/vehicles/ApplyWheelTexture.h"
#include "driving/vehicles/CarBalance.h"
#include "driving/vehicles/Doors.h"
#include "driving/vehicles/WheelControllerGeneric.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/physics/Collider.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/World.h"
#include "engine/tween/Animator.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;

const engine::Vec4 kTaxiYellow{1.0f, 0.76f, 0.10f, 1};

constexpr const char* kBrakeOn = "brakeOn";
constexpr const char* kBrakeOff = "brakeOff";
// Each upgrade level above the first adds this share of engine torque and of brake torque.
constexpr float kEngineUpgradeStep = 0.08f;
constexpr float kBrakeUpgradeStep = 0.12f;
constexpr int kRiders = 8;  // "Rider1".."Rider8"; a level never seats more than there are seats
// The walks, on the ground's level round the vehicle, in metres.
constexpr float kRingMargin = 1.0f;    // from the body to the ring that boarders walk round
constexpr float kRingSpacing = 2.0f;   // at most between the ring's points
constexpr float kDoorStep = 0.7f;      // "point1", just outside the boarding door
constexpr float kInsideDoor = 0.3f;    // the first point inside the door
constexpr float kExitStep = 0.9f;      // out of the door...
constexpr float kExitKerb = 2.6f;      // ...and on to the pavement
constexpr float kExitKerbBack = 0.6f;  // a little back along the vehicle

Object& Child(Object& parent, const std::string& name, Vec3 at) {
    Object& o = engine::World::Get().CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    return o;
}

/// The middle of a door's opening, on the ground.
Vec3 DoorMiddle(const DoorOpening& door) {
    return {door.pivot.x, 0, door.pivot.z - door.width / 2};
}

std::vector<Object*> Seats(Object& vehicle) {
    std::vector<Object*> seats;
    for (int i = 1; Object* seat = vehicle.FindInChildren("Seat" + std::to_string(i)); ++i)
        seats.push_back(seat);
    return seats;
}

/// The ring round the vehicle, starting at "point1" outside the boarding door and running
/// forward along the kerb side, round the nose, down the far side and back round the tail.
void AddRing(Object& vehicle, const CarShape& shape, Vec3 door) {
    const float x = shape.width / 2 + kRingMargin, z = shape.length / 2 + kRingMargin;
    const Vec3 start{shape.width / 2 + kDoorStep, 0, door.z};
    const Vec3 corners[] = {{x, 0, z}, {-x, 0, z}, {-x, 0, -z}, {x, 0, -z}, start};
    Object& path = Child(vehicle, "Path", Vec3(0));
    int n = 1;
    auto point = [&](Vec3 at) { Child(path, "point" + std::to_string(n++), at); };
    point(start);
    Vec3 from = start;
    for (Vec3 to : corners) {
        int steps = std::max(1, int(std::ceil(glm::distance(from, to) / kRingSpacing)));
        for (int i = 1; i <= steps; ++i)
            if (to != start || i < steps) point(glm::mix(from, to, float(i) / float(steps)));
        from = to;
    }
}

void AddRideFittings(engine::World& world, Object& root, const CarShape& shape) {
    auto& ride = root.Add<Wheels4Control>();
    Object* body = root.Child("Truck Body");
    ride.brakeLights = body ? body->Child("BrakeLamps") : nullptr;
    ride.brakeOn = kBrakeOn;
    ride.brakeOff = kBrakeOff;
    auto lamp = [&](const char* name) -> engine::Light* {
        Object* o = root.Child(name);
        return o ? o->Get<engine::Light>() : nullptr;
    };
    ride.brakeLight01 = lamp("BrakeLightLeft");
    ride.brakeLight02 = lamp("BrakeLightRight");
    ride.reverseLightsNew = {lamp("ReverseLightLeft"), lamp("ReverseLightRight")};
    ride.leftLight = lamp("IndicatorLeft");
    ride.rightLight = lamp("IndicatorRight");
    root.Add<MoveHurdle>().target = &root;

    // The kerb is on the right: those doors swing, and riders board by the rearmost one of a
    // car (the back seats are theirs) and the front one of a coach, which lets them off at its
    // rear door.
    std::vector<DoorOpening> kerbDoors;
    for (const DoorOpening& door : DoorOpenings(shape)) {
        if (door.pivot.x <= 0) continue;
        kerbDoors.push_back(door);
        if (Object* pivot = root.FindInChildren(door.name)) pivot->Add<Doors>();
    }
    if (kerbDoors.empty()) return;
    auto byZ = [](const DoorOpening& a, const DoorOpening& b) { return a.pivot.z < b.pivot.z; };
    const DoorOpening& rear = *std::min_element(kerbDoors.begin(), kerbDoors.end(), byZ);
    const DoorOpening& front = *std::max_element(kerbDoors.begin(), kerbDoors.end(), byZ);
    const Vec3 boarding = DoorMiddle(shape.coach ? front : rear);
    const Vec3 leaving = DoorMiddle(rear);

    // Seated riders, the seats taken in turn.
    std::vector<Object*> seats = Seats(root);
    if (seats.empty()) return;
    for (int i = 0; i < kRiders; ++i) {
        Object& rider = BuildPerson(world, PassengerLook(i));
        rider.SetName("Rider" + std::to_string(i + 1));
        rider.SetParent(&root, false);
        rider.GetTransform().SetLocalPosition(
            seats[size_t(i) % seats.size()]->GetTransform().LocalPosition());
        if (auto* animator = rider.Get<engine::Animator>()) animator->SetBool("IsSit", true);
        rider.SetActive(false);
        ride.busPassngrs.emplace_back(&rider);
    }

    // From the boarding door to the kerb-side seat nearest it, on the ground's level.
    Object* seat = seats.front();
    for (Object* s : seats) {
        Vec3 at = s->GetTransform().LocalPosition(), best = seat->GetTransform().LocalPosition();
        if (at.x > 0 && glm::distance(Vec3(at.x, 0, at.z), boarding) <
                            glm::distance(Vec3(best.x, 0, best.z), boarding))
            seat = s;
    }
    Vec3 seatFloor = seat->GetTransform().LocalPosition();
    seatFloor.y = 0;
    Object& inside = Child(root, "InsidePath", Vec3(0));
    std::vector<Vec3> walk{boarding - Vec3(kInsideDoor, 0, 0)};
    if (shape.coach) {  // up the aisle
        walk.emplace_back(0, 0, boarding.z - 1);
        walk.emplace_back(0, 0, seatFloor.z);
    }
    walk.push_back(seatFloor);
    for (size_t i = 0; i < walk.size(); ++i)
        ride.busInsidePoints.emplace_back(
            &Child(inside, "Inside" + std::to_string(i + 1), walk[i]));

    AddRing(root, shape, boarding);
    Object& exit = Child(root, "Exit", leaving - Vec3(kInsideDoor, 0, 0));
    Child(exit, "ExitStep", {kInsideDoor + kExitStep, 0, 0});
    Child(exit, "ExitKerb", {kInsideDoor + kExitKerb, 0, -kExitKerbBack});
}

/// The guidance arrow over the roof, its head forward (+z), and the U-turn hint's own instance,
/// which stays level in the vehicle's frame so that its yaw is the bearing of the bay.
void AddGuidanceArrow(Object& root, const CarShape& shape) {
    constexpr float kAboveRoof = 0.3f;
    constexpr float kShaftLength = 0.9f, kShaftWidth = 0.28f, kHeadLength = 0.8f,
                    kHeadRadius = 0.45f;
    Object& arrow =
        Child(root, "GuideArrow",
              {0, shape.clearance + shape.bodyHeight + shape.cabinHeight + kAboveRoof, 0});
    engine::MeshBuilder b;
    b.color = palette::kTaxiYellow;
    b.Box({0, 0, -kShaftLength / 2}, {kShaftWidth, kShaftWidth * 0.6f, kShaftLength});
    // A flat head, so that from behind and above it reads as an arrow.
    b.transform = glm::scale(engine::Mat4(1), Vec3(1, 0.35f, 1)) *
                  glm::rotate(engine::Mat4(1), glm::half_pi<float>(), Vec3(1, 0, 0)) *
                  glm::rotate(engine::Mat4(1), glm::quarter_pi<float>(), Vec3(0, 1, 0));
    b.Cone({0, 0, 0}, kHeadRadius, kHeadLength, 4);
    auto& renderer = arrow.Add<engine::MeshRenderer>();
    renderer.mesh = b.Build();
    renderer.material = std::make_shared<engine::Material>();
    renderer.material->unlit = true;
    renderer.castShadows = false;
    arrow.Add<ArrowDirection>().renderer = &renderer;
    Child(root, "Uturn", {0, shape.clearance + shape.bodyHeight / 2, 0}).Add<ArrowDirection>();
}

void AddGenericFittings(Object& root, const CarShape& shape) {
    auto& control = root.Add<WheelControllerGeneric>();
    control.FrontLight = root.Child("Headlights");
    control.LeftIndicator = root.Child("IndicatorLeft");
    control.RightIndicator = root.Child("IndicatorRight");
    if (Object* body = root.Child("Truck Body"))
        if (Object* lamps = body->Child("BrakeLamps"))
            if (auto* renderer = lamps->Get<engine::MeshRenderer>())
                control.brakeMaterial = renderer->material;
    control.brakeLights = kBrakeOn;
    control.lights = kBrakeOff;
    for (const char* wheel : {"FL", "FR", "RL", "RR"})
        if (Object* point = root.Child(wheel)) control.workingWheelsTransform.emplace_back(point);
    root.Add<MoveHurdle>().target = &root;
    if (engine::FindOfType<CheckPoints>()) AddGuidanceArrow(root, shape);
}

/// The wheels' hubs wear the garage's design; the engine and the brakes are as upgraded.
void ApplyGarage(Object& root, const VehicleClass::Vehicle* record) {
    auto& dressing = root.Add<ApplyWheelTexture>();
    if (Object* wheels = root.Child("Wheels"))
        for (Object* wheel : wheels->Children())
            if (Object* hub = wheel->Child("Hub")) dressing.VehicleWheels.emplace_back(hub);
    if (!record) return;
    if (auto* drive = root.Get<engine::VehicleController>()) {
        drive->engineFactor = 1 + kEngineUpgradeStep * float(record->engineCurrentUpgradeLevel - 1);
        drive->brakeFactor = 1 + kBrakeUpgradeStep * float(record->brakeCurrentUpgradeLevel - 1);
    }
}

// The head view looks ahead from the driver's head, and back from the same place; the two extra
// cameras are the mirrors' views, off until a scene asks for one.
void AddCameraPoints(engine::World& world, engine::Object& vehicle) {
    constexpr engine::Vec4 kMirrorViewport{0.375f, 0.80f, 0.25f, 0.16f};
    auto& points = vehicle.Add<CamControllerLocalize>();
    engine::Object* head = vehicle.FindInChildren("CameraNear");
    if (!head) return;
    points.FrontCamPos = head;
    engine::Object& back = world.CreateObject("CameraBack", &vehicle);
    back.GetTransform().SetLocalPosition(head->GetTransform().LocalPosition());
    back.GetTransform().SetLocalEulerAngles({0, 180, 0});
    points.BackCamPos = &back;
    auto mirror = [&](const char* name, engine::Object& at) {
        engine::Object& o = world.CreateObject(name, &at);
        auto& camera = o.Add<engine::Camera>();
        camera.viewport = kMirrorViewport;
        camera.depth = 1;
        o.SetActive(false);
        return &o;
    };
    points.FrontCam = mirror("FrontCam", *head);
    points.BackCam = mirror("BackCam", back);
}

// What the chase camera feels with: four wall sensors looking out from the body's middle, and
// the box round the body that the camera's view ray meets while the vehicle is in sight.
void AddCameraSensors(engine::World& world, engine::Object& vehicle, const CarShape& shape) {
    constexpr float kSensorHeight = 1.0f;
    // Over the whole body and a little above its roof, so that the view ray meets it first; no
    // wider than the body, so that it reaches nothing before the body does.
    constexpr float kRoofMargin = 0.3f;
    const float halfW = shape.width / 2, halfL = shape.length / 2;
    for (auto [name, at, yaw] : {std::tuple{"front", Vec3(0, kSensorHeight, halfL), 0.0f},
                                 std::tuple{"back", Vec3(0, kSensorHeight, -halfL), 180.0f},
                                 std::tuple{"left", Vec3(-halfW, kSensorHeight, 0), 270.0f},
                                 std::tuple{"right", Vec3(halfW, kSensorHeight, 0), 90.0f}}) {
        Object& sensor = world.CreateObject(name, &vehicle);
        sensor.GetTransform().SetLocalPosition(at);
        sensor.GetTransform().SetLocalEulerAngles({0, yaw, 0});
        sensor.Add<CarRayCast>();
    }
    Object* body = vehicle.FindInChildren("Truck Body");
    auto* shell = body ? body->Get<engine::BoxCollider>() : nullptr;
    if (!shell) return;
    const float top = shell->center.y + shell->size.y / 2;
    const float bottom = shell->center.y - shell->size.y / 2;
    auto& roof = world.CreateObject("RoofCollider", &vehicle).Add<engine::BoxCollider>();
    roof.isTrigger = true;
    roof.center = {0, (top + kRoofMargin + bottom) / 2, 0};
    roof.size = {shell->size.x, top + kRoofMargin - bottom, shell->size.z};
}

// What a crash, a roll-over or the water does to the vehicle: the blast that throws the wheels
// and the body apart (the body last, as the middle of the blast), and the roof's sensor, a thin
// trigger just over the roof that meets the ground only when the vehicle lies on its back.
void AddHazardFittings(engine::World& world, Object& vehicle) {
    auto& blast = vehicle.Add<CarBlast>();
    for (size_t i = 0; i + 1 < kWreckParts.size(); ++i)
        blast.parts[i] = vehicle.FindInChildren(kWreckParts[i + 1]);
    Object* body = vehicle.FindInChildren(kWreckParts[0]);
    blast.parts[CarBlast::kParts - 1] = body;
    blast.SetEnabled(false);
    if (Object* wheels = vehicle.Child("Wheels")) wheels->AddTag("Wheels");
    auto* shell = body ? body->Get<engine::BoxCollider>() : nullptr;
    if (!shell) return;
    constexpr float kSensorDepth = 0.25f;
    Object& roof = world.CreateObject("Roof", &vehicle);
    auto& sensor = roof.Add<engine::BoxCollider>();
    sensor.isTrigger = true;
    sensor.center = {0, shell->center.y + shell->size.y / 2 + kSensorDepth / 2, 0};
    sensor.size = {shell->size.x * 0.8f, kSensorDepth, shell->size.z * 0.8f};
    roof.Add<RoofCollision>();
    roof.Add<RoofCollider>();
}

engine::Object& BuildPlayerVehicle(engine::World& world, int vehicle) {
    // The older levels drive their episode's own vehicle, whichever is chosen.
    if (OlderLevelsOn()) {
        engine::Object& older =
            BuildOlderVehicle(world, OlderVehicleOfEpisode(UserPrefs::currentEpisode));
        CarShape outline;
        if (Object* body = older.Child("Truck Body"))
            if (auto* box = body->Get<engine::BoxCollider>())
                outline.length = box->size.z, outline.width = box->size.x;
        AddCameraSensors(world, older, outline);
        return older;
    }
    engine::Vec4 paint = kTaxiYellow;
    int wheel = 0;
    VehicleClass::Vehicle* record = nullptr;
    if (VehicleDatabase* catalogue = VehicleDatabase::Instance())
        if ((record = catalogue->GetVehicleFromIndex(vehicle - 1))) {
            if (record->currentColor >= 1 &&
                record->currentColor <= int(catalogue->m_colors.size()))
                paint = catalogue->m_colors[record->currentColor - 1];
            wheel = record->currentWheel - 1;
        }
    engine::Object& root = BuildVehicle(world, vehicle - 1, paint, wheel);
    Object& cameraTarget = world.CreateObject("EmptyBody", &root);
    cameraTarget.GetTransform().SetLocalPosition(kCameraTarget);
    // The views that leave the vehicle find their way back to it by this tag.
    cameraTarget.AddTag("EmptyBody");
    // Where a missile leaves from: clear of the nose, at the bumper's height.
    const float nose = DescribeVehicle(vehicle - 1).shape.length / 2;
    world.CreateObject("FirePoint", &root).GetTransform().SetLocalPosition({0, 0.9f, nose + 1.2f});
    root.Add<CarPosition>();
    root.Add<CarBalance>();
    ApplyGarage(root, record);
    AddCameraPoints(world, root);
    AddCameraSensors(world, root, DescribeVehicle(vehicle - 1).shape);
    const CarShape& shape = DescribeVehicle(vehicle - 1).shape;
    if (CurrentLevelKind().control == VehicleControl::Ride)
        AddRideFittings(world, root, shape);
    else
        AddGenericFittings(root, shape);
    AddHazardFittings(world, root);
    return root;
}

}  // namespace

void RegisterVehicleTemplates() {
    engine::TextureLibrary::Register(kBrakeOn, BrakeLampTexture(true));
    engine::TextureLibrary::Register(kBrakeOff, BrakeLampTexture(false));
    // The catalogue names its wheels; the designs are ours, in the same order.
    if (VehicleDatabase* catalogue = VehicleDatabase::Instance())
        for (size_t i = 0; i < catalogue->m_wheels.size(); ++i)
            engine::TextureLibrary::Register(catalogue->m_wheels[i],
                                             WheelMaterial(int(i))->texture);
    // The same vehicle under the chase camera's path and under the try-again path.
    for (int vehicle = 1; vehicle <= kVehicleCount; ++vehicle)
        for (const std::string& path :
             {std::string(SmoothFollow::TemplateOf(vehicle)), TryAgain::TemplateOf(vehicle)})
            engine::World::RegisterTemplate(path,
                                            [vehicle](engine::World& world) -> engine::Object& {
                                                return BuildPlayerVehicle(world, vehicle);
                                            });
}

}  // namespace content
