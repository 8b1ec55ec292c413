// The player vehicles as the chase camera spawns them: one template per catalogue entry, in the
// paint and wheels chosen for it in the garage, with the camera's target and the level's
// placement on board.

#include "content/models/VehicleTemplates.h"

#include "content/models/Vehicles.h"
#include "content/models/WheelDesigns.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/CamControllerLocalize.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/level/LevelSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/World.h"

namespace content {
namespace {

constexpr engine::Vec3 kCameraTarget{0, 1.0f, 0};  // the chase camera looks here
const engine::Vec4 kTaxiYellow{1.0f, 0.76f, 0.10f, 1};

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

engine::Object& BuildPlayerVehicle(engine::World& world, int vehicle) {
    engine::Vec4 paint = kTaxiYellow;
    int wheel = 0;
    if (VehicleDatabase* catalogue = VehicleDatabase::Instance())
        if (VehicleClass::Vehicle* record = catalogue->GetVehicleFromIndex(vehicle - 1)) {
            if (record->currentColor >= 1 &&
                record->currentColor <= int(catalogue->m_colors.size()))
                paint = catalogue->m_colors[record->currentColor - 1];
            wheel = record->currentWheel - 1;
        }
    engine::Object& root = BuildVehicle(world, vehicle - 1, paint, wheel);
    world.CreateObject("EmptyBody", &root).GetTransform().SetLocalPosition(kCameraTarget);
    root.Add<CarPosition>();
    AddCameraPoints(world, root);
    return root;
}

}  // namespace

void RegisterVehicleTemplates() {
    // The catalogue names its wheels; the designs are ours, in the same order.
    if (VehicleDatabase* catalogue = VehicleDatabase::Instance())
        for (size_t i = 0; i < catalogue->m_wheels.size(); ++i)
            engine::TextureLibrary::Register(catalogue->m_wheels[i],
                                             WheelMaterial(int(i))->texture);
    for (int vehicle = 1; vehicle <= kVehicleCount; ++vehicle)
        engine::World::RegisterTemplate(SmoothFollow::TemplateOf(vehicle),
                                        [vehicle](engine::World& world) -> engine::Object& {
                                            return BuildPlayerVehicle(world, vehicle);
                                        });
}

}  // namespace content
