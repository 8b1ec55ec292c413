#pragma once
/// The models of the side modes: the rings of a ring course, the missile with its flame and
/// burst, the red arrow of the police levels, police cars with their roof lights, the thief's
/// car that drives itself, a flashing lamp, and the posed figures (policeman, terrorists,
/// civilians) built on the person model with poses of their own.

#include <memory>
#include <string>
#include <vector>

#include "driving/police/PoliceScene.h"
#include "engine/math/Math.h"

namespace engine {
struct Material;
class Object;
class World;
}  // namespace engine

namespace content {

inline constexpr const char* kMissileTemplate = "Weapons/Missile";
inline constexpr float kRingRadius = 3.2f;  // metres to the middle of the tube

/// A ring standing on the ground with its opening along its own x axis (the way it spins), and
/// the trigger that a vehicle passes through.
engine::Object& BuildRing(engine::World& world, const std::string& name,
                          std::shared_ptr<engine::Material> material);
std::shared_ptr<engine::Material> RingMaterial(engine::Vec4 color);

/// Registers the missile template.
void RegisterModeTemplates();

/// A red arrow whose tip points along its own up axis.
engine::Object& BuildRedArrow(engine::World& world);

/// A police car (white and navy, with its roof light bar) named `name`, parked: a static shape.
engine::Object& BuildPoliceCar(engine::World& world, const std::string& name);

/// A car that drives itself: a rigid body on four wheels that TraficCarControls drives along
/// `route`, tagged "Trafic", in one of the traffic's designs and `paint`.
engine::Object& BuildScriptedCar(engine::World& world, engine::Object& route,
                                 const std::string& name, int design, engine::Vec4 paint);
/// The thief's car: a scripted car tagged "Thief" instead.
engine::Object& BuildThiefCar(engine::World& world, engine::Object& route);

/// A lamp on a post that flashes blue and red.
engine::Object& BuildFlashingLamp(engine::World& world);

/// The policeman, crouched until he stands up and aims.
engine::Object& BuildPoliceman(engine::World& world);
engine::Object& BuildTerrorist(engine::World& world, int look, TerroristControl::IdlePose pose);
engine::Object& BuildCivilian(engine::World& world, int look, CivilianControl::IdlePose pose);

}  // namespace content
