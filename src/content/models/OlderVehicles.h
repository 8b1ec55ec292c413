#pragma once
/// The older levels' three vehicles, each with its own silhouette: a long six-wheel bus with a
/// band of windows, an olive army truck with a cab and a canvas-covered bed on three axles, and
/// a tank with a sloped hull, tracks over six road wheels, a turret and its gun. Each is a
/// drivable body on six wheel colliders ("WCWheelFL" .. "WCWheelRR", their visuals "wheelFL" ..
/// under "Wheels"), with "Truck Body" (its collider), "BrakeLights" and "ReverseLights" (lit
/// lenses, off until driven), "EmptyBody" (what the chase camera follows), tagged "Player" and
/// "Player2", and the controller of its kind: Wheels6Control, ArmyTruckControl, or
/// TankCollisionControl with TankDrive.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content {

enum class OlderVehicle { Bus, ArmyTruck, Tank };

/// The vehicle of an episode's older levels: the bus in the first, the truck in the second, the
/// tank in the third.
OlderVehicle OlderVehicleOfEpisode(int episode);
engine::Object& BuildOlderVehicle(engine::World& world, OlderVehicle vehicle);

}  // namespace content
