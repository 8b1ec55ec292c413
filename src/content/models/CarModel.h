#pragma once
/// Low-poly cars and buses: the shape of each vehicle as a few numbers, the meshes made from it,
/// and the assembled vehicle object with its body, wheels and drive.

#include <memory>
#include <string>

#include "engine/physics/VehicleTuning.h"
#include "engine/render/Mesh.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content {

/// The silhouette of a vehicle, in metres; z is forward, the origin on the ground between the
/// axles.
struct CarShape {
    float length = 4.4f;
    float width = 1.8f;
    float clearance = 0.22f;    // from the ground to the underside
    float bodyHeight = 0.72f;   // the painted lower body
    float cabinHeight = 0.58f;  // the glass house on top
    float cabinRear = -1.55f;   // where the glass house meets the body, at its foot
    float cabinFront = 0.55f;
    float rearRake = 0.35f;  // how far the roof is set in from the foot, behind and ahead
    float frontRake = 0.75f;
    float wheelRadius = 0.34f;
    float wheelWidth = 0.24f;
    float wheelbase = 2.6f;
    float track = 1.74f;    // between the wheel centres: the tyres stand proud of the body
    bool roofSign = false;  // the taxi's sign
};

struct CarMeshes {
    std::shared_ptr<engine::Mesh> paint;  // white: the material's colour is the paint
    std::shared_ptr<engine::Mesh> trim;   // glass, bumpers, arches, in their own colours
    std::shared_ptr<engine::Mesh> lamps;  // head and tail lamps, which glow
    std::shared_ptr<engine::Mesh> wheel;  // one wheel about the x axis, centred on its hub
};

CarMeshes BuildCarMeshes(const CarShape& shape);

/// A drivable vehicle: body, collider, four wheels with their visual wheels, the drive, and its
/// engine and tyre sounds. The body's object is named "Truck Body", the wheels' "Wheels".
engine::Object& BuildCar(engine::World& world, const std::string& name, const CarShape& shape,
                         engine::Vec4 paint, const engine::VehicleTuning& tuning);

}  // namespace content
