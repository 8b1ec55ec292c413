#pragma once
/// Low-poly cars and buses: the shape of each vehicle as a few numbers, the meshes made from it,
/// and the assembled vehicle object with its body, wheels, doors, lamps, seats and drive.
///
/// The assembled vehicle holds, below its root: "Truck Body" (collider and painted body, with
/// the door pivots "DoorFrontLeft", "DoorRearRight"... or, on a coach, "DoorFront" and
/// "DoorRear" on its right, and "BrakeLamps", the tail lamps' mesh), "Wheels" (the visual
/// wheels, each with a "Hub" that wears the wheel design), "Headlights" (two lamps, off until
/// SetHeadlights), the lamps "BrakeLightLeft", "ReverseLightLeft", "IndicatorLeft" and their
/// right-hand twins (each a lit lens and its light), "Audio" with "Skid" (the tyres), the empty
/// points "Seat1".."SeatN", "DriverSeat", "CameraChase", "CameraNear" (the driver's head),
/// "CameraTop" and "FrontSensor".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/VehicleTuning.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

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
    float tumblehome = 0.16f;  // how far the roof is set in from the sides
    float bonnetDrop = 0.12f;  // the bonnet falls this much towards the nose
    float tailDrop = 0.04f;    // and the boot lid towards the tail
    float wheelRadius = 0.34f;
    float wheelWidth = 0.24f;
    float wheelbase = 2.6f;
    float track = 1.74f;      // between the wheel centres: the tyres stand proud of the body
    float archGap = 0.07f;    // between the tyre and its arch
    float archFlare = 0.06f;  // the dark lip round each arch
    int doorsPerSide = 2;
    int sideWindows = 3;    // panes along each side of the glass house
    float bedDepth = 0;     // an open load bed this deep behind the cab, as on a pickup
    bool coach = false;     // two passenger doors on the right, a tall driver's seat, rows of seats
    bool roofSign = false;  // the taxi's sign
    bool chequer = false;   // the taxi's chequered band along the sides
    bool roofRails = false;
    bool spareWheel = false;  // on the tailgate
};

/// A door's own meshes, in the space of its pivot, which stands at the door's front edge.
struct DoorMeshes {
    std::string name;
    engine::Vec3 pivot{0};
    std::shared_ptr<engine::Mesh> paint;
    std::shared_ptr<engine::Mesh> trim;
};

struct CarMeshes {
    std::shared_ptr<engine::Mesh> paint;      // white: the material's colour is the paint
    std::shared_ptr<engine::Mesh> trim;       // glass, bumpers, arches, in their own colours
    std::shared_ptr<engine::Mesh> headLamps;  // glow brighter while the headlights are on
    std::shared_ptr<engine::Mesh> lamps;  // indicator and reversing lenses, signs: a little glow
    std::shared_ptr<engine::Mesh> brakeLamps;  // the tail lamps, white: their texture colours them
    std::shared_ptr<engine::Mesh> tyre;        // one wheel about the x axis, centred on its hub
    std::shared_ptr<engine::Mesh> hub;         // both faces of the hub, uvs across the disc
    std::vector<DoorMeshes> doors;
};

CarMeshes BuildCarMeshes(const CarShape& shape);

/// Where a door hangs: its pivot's name and place (at the door's front edge, on the ground's
/// level) and how far the door reaches back from it.
struct DoorOpening {
    std::string name;
    engine::Vec3 pivot{0};
    float width = 0;
};
std::vector<DoorOpening> DoorOpenings(const CarShape& shape);

/// A drivable vehicle: body, collider, four wheels with their visual wheels, the drive, and its
/// engine and tyre sounds. The tuning's wheel radius is taken from the shape.
engine::Object& BuildCar(engine::World& world, const std::string& name, const CarShape& shape,
                         engine::Vec4 paint, const engine::VehicleTuning& tuning,
                         int wheelDesign = 0);

/// The two looks of the brake-lamp lens, lit and unlit.
std::shared_ptr<engine::Texture> BrakeLampTexture(bool lit);
/// Switches the headlight lamps and the glow of their glass.
void SetHeadlights(engine::Object& vehicle, bool on);
/// Swings a door by its pivot's name, 0 shut to 1 wide open, always outwards.
void SetDoorOpen(engine::Object& vehicle, std::string_view door, float amount);
/// Puts one of the wheel designs (0 to kWheelDesignCount - 1) on every hub of the vehicle.
void SetWheelDesign(engine::Object& vehicle, int design);
/// Puts the visual wheels where they stand at rest on level ground, for a vehicle whose drive is
/// switched off (on the garage's stand): the drive places them only while it runs.
void RestWheels(engine::Object& vehicle);

}  // namespace content
