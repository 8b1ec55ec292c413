/*
 * Builds any of five drivable vehicles from a catalogue index. Five functions each start from the
 * default CarShape and VehicleTuning and overwrite only the fields that set their vehicle apart,
 * so a change to those defaults reaches the vehicles that leave the field alone. DescribeVehicle
 * gathers the five results in one table on its first call, and BuildVehicle hands an entry's name,
 * shape and tuning to BuildCar with the caller's paint and wheel. The table's order is the index
 * order that callers rely on.
 */
#include "content/models/Vehicles.h"

#include <array>

namespace content {
namespace {

using engine::VehicleTuning;

/// A saloon with a roof sign and a chequered band; forgiving: it grips, leans little and
/// steers gently at speed.
VehicleDescription Cabby() {
    VehicleDescription d{.name = "Cabby"};
    d.shape = CarShape{.roofSign = true, .chequer = true};
    VehicleTuning& t = d.tuning;
    t.mass = 1300;
    t.centerOfMass = {0, -0.35f, 0.05f};
    t.antiRoll = 9000;
    t.sidewaysFriction.stiffness = 1.15f;
    t.highSpeedSteerAngle = 9;
    t.topSpeed = 45;
    return d;
}

/// A short, tall hatchback: light, quick to turn, modest engine.
VehicleDescription Metro() {
    VehicleDescription d{.name = "Metro"};
    CarShape& s = d.shape;
    s.length = 3.7f;
    s.width = 1.7f;
    s.bodyHeight = 0.68f;
    s.cabinHeight = 0.66f;
    s.cabinRear = -1.7f;
    s.cabinFront = 0.5f;
    s.rearRake = 0.12f;
    s.frontRake = 0.7f;
    s.tailDrop = 0;
    s.bonnetDrop = 0.16f;
    s.wheelRadius = 0.31f;
    s.wheelbase = 2.4f;
    s.track = 1.62f;
    s.doorsPerSide = 1;
    s.sideWindows = 2;
    VehicleTuning& t = d.tuning;
    t.mass = 1000;
    // The points are engine speed and torque, in rising order of speed; here torque climbs from
    // 150 to its peak of 215 at 3800 and then falls off.
    t.torqueCurve = {{1000, 150}, {3800, 215}, {6800, 180}};
    t.maxSteerAngle = 38;
    t.antiRoll = 7000;
    // The spring goes with the mass: 34000 for 1000 here, 60000 for 1900 on the Ridge, 65000 for
    // 2100 on the Summit and 360000 for 11000 on the coach, between 31 and 34 per unit of mass. A
    // new mass needs a new spring, or the body sits higher or lower.
    t.spring = 34000;
    t.damper = 3800;
    t.topSpeed = 42;
    return d;
}

/// A pickup with a crew cab and an open bed: high off the ground on big wheels, torquey.
VehicleDescription Ridge() {
    VehicleDescription d{.name = "Ridge"};
    CarShape& s = d.shape;
    s.length = 5.1f;
    s.width = 1.95f;
    s.clearance = 0.36f;
    s.bodyHeight = 0.74f;
    s.cabinHeight = 0.62f;
    s.cabinRear = -0.55f;
    s.cabinFront = 1.0f;
    s.rearRake = 0.05f;
    s.frontRake = 0.5f;
    s.bonnetDrop = 0.06f;
    s.tailDrop = 0;
    s.tumblehome = 0.12f;
    s.wheelRadius = 0.42f;
    s.wheelWidth = 0.3f;
    s.wheelbase = 3.1f;
    s.track = 1.86f;
    s.archFlare = 0.1f;
    s.doorsPerSide = 1;
    s.sideWindows = 1;
    s.bedDepth = 0.42f;
    VehicleTuning& t = d.tuning;
    t.mass = 1900;
    t.centerOfMass = {0, -0.45f, 0.2f};
    t.torqueCurve = {{1000, 360}, {3000, 480}, {5500, 380}};
    t.maxRpm = 6000;
    // Below both the curve's last point at 5500 and maxRpm, so the gear changes before the torque
    // data ends.
    t.upshiftRpm = 5200;
    t.suspensionDistance = 0.28f;
    t.spring = 60000;
    t.damper = 6500;
    t.antiRoll = 15000;
    t.brakeTorque = 1300;
    t.wheelMass = 30;
    t.topSpeed = 44;
    return d;
}

/// A big SUV with roof rails: heavy and strong, stiffly held against leaning.
VehicleDescription Summit() {
    VehicleDescription d{.name = "Summit"};
    CarShape& s = d.shape;
    s.length = 4.8f;
    s.width = 1.95f;
    s.clearance = 0.32f;
    s.bodyHeight = 0.78f;
    s.cabinHeight = 0.72f;
    s.cabinRear = -2.2f;
    s.cabinFront = 0.75f;
    s.rearRake = 0.1f;
    s.frontRake = 0.65f;
    s.bonnetDrop = 0.08f;
    s.tailDrop = 0;
    s.tumblehome = 0.12f;
    s.wheelRadius = 0.4f;
    s.wheelWidth = 0.28f;
    s.wheelbase = 2.85f;
    s.track = 1.84f;
    s.archFlare = 0.1f;
    s.roofRails = true;
    s.spareWheel = true;
    VehicleTuning& t = d.tuning;
    t.mass = 2100;
    t.centerOfMass = {0, -0.5f, 0};
    t.torqueCurve = {{1000, 400}, {3500, 560}, {6000, 450}};
    t.suspensionDistance = 0.26f;
    t.spring = 65000;
    t.damper = 7000;
    t.antiRoll = 18000;
    t.brakeTorque = 1400;
    t.wheelMass = 30;
    t.topSpeed = 52;
    return d;
}

/// A long coach: heavy and slow, with a diesel's low revs and a lock that closes up at speed.
VehicleDescription AlpineCoach() {
    VehicleDescription d{.name = "Alpine Coach"};
    CarShape& s = d.shape;
    s.length = 11.6f;
    s.width = 2.5f;
    s.clearance = 0.32f;
    s.bodyHeight = 1.08f;
    s.cabinHeight = 1.5f;
    s.cabinRear = -5.7f;
    s.cabinFront = 5.78f;
    s.rearRake = 0.06f;
    s.frontRake = 0.28f;
    s.bonnetDrop = 0;
    s.tailDrop = 0;
    s.tumblehome = 0.08f;
    s.wheelRadius = 0.56f;
    s.wheelWidth = 0.34f;
    s.wheelbase = 6.2f;
    s.track = 2.2f;
    s.archGap = 0.07f;
    s.archFlare = 0.09f;
    s.sideWindows = 7;
    s.coach = true;
    VehicleTuning& t = d.tuning;
    t.mass = 11000;
    t.centerOfMass = {0, -0.9f, 0};
    t.drag = 0.03f;
    t.angularDrag = 1.5f;
    t.downforce = 3;
    t.antiRoll = 160000;
    t.torqueCurve = {{800, 900}, {1500, 1250}, {2600, 1000}};
    t.idleRpm = 600;
    t.maxRpm = 2800;
    t.upshiftRpm = 2400;
    // Must stay under the revs left after a change up, or the box would hunt between two gears.
    // The widest step is first to second: 2400 * 2.6 / 4.2 is about 1486, still above 1200.
    t.downshiftRpm = 1200;
    t.gears = {4.2f, 2.6f, 1.75f, 1.3f, 1.0f};
    t.reverseGear = 4.0f;
    t.finalDrive = 4.4f;
    t.topSpeed = 27;
    t.reverseSpeed = 5;
    t.brakeTorque = 9000;
    t.handbrakeTorque = 50000;
    t.engineBrakeTorque = 700;
    t.maxSteerAngle = 40;
    t.highSpeedSteerAngle = 5;
    t.steerReductionSpeed = 18;
    t.steerSpeed = 90;
    t.wheelMass = 90;
    t.suspensionDistance = 0.24f;
    t.spring = 360000;
    t.damper = 38000;
    t.minPitch = 0.55f;
    t.maxPitch = 1.5f;
    return d;
}

}  // namespace

// The table lives until the program ends, so callers may keep the returned reference.
const VehicleDescription& DescribeVehicle(int index) {
    // Entries must stay in catalogue order, with AlpineCoach at kCoachIndex. If kVehicleCount
    // grows without a new entry here, this still compiles and the extra slot holds a nameless
    // default vehicle.
    static const std::array<VehicleDescription, kVehicleCount> vehicles{Cabby(), Metro(), Ridge(),
                                                                        Summit(), AlpineCoach()};
    // The remainder keeps the sign of a negative index, hence the second step: -1 gives -1, then
    // 4, the coach; 7 gives 2, the Ridge.
    return vehicles[size_t(((index % kVehicleCount) + kVehicleCount) % kVehicleCount)];
}

// The index wraps as in DescribeVehicle, while the wheel number goes on to BuildCar just as it
// came.
engine::Object& BuildVehicle(engine::World& world, int index, engine::Vec4 paint, int wheel) {
    const VehicleDescription& d = DescribeVehicle(index);
    return BuildCar(world, d.name, d.shape, paint, d.tuning, wheel);
}

}  // namespace content
