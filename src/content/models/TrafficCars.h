#pragma once
/// The AI cars of the traffic: four low-poly designs of our own (a hatchback, a saloon, a van and
/// a pickup) in several paints, each a rigid body with a box collider, tagged "ET_AI", with
/// Vehicle_Control and AI_Vehicle, a front and a side detector and wheels that spin for show;
/// and the pool of them that the traffic manager of every episode scene holds.
///
/// A car holds, below its root: "Body" (paint, glass, lamps), "Wheels" (four wheels, each with a
/// RotateTargetObject), "FrontDetector" (Vehicle_Detector) and "SideDetector" (Sides_Detector).

#include <array>
#include <string>

#include "engine/math/Math.h"

class TrafficEditorManage;

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content {

inline constexpr int kTrafficDesignCount = 4;
/// Cars in each episode's pool.
inline constexpr int kTrafficPoolSize = 24;

/// What a car's look is made of and how big it is, for the cars built on these designs.
struct CarLook {
    engine::Object* body = nullptr;          // "Body": paint, glass, lamps and the doors
    std::array<engine::Object*, 4> tyres{};  // front left, front right, rear left, rear right
    float roof = 0, clearance = 0, width = 0, length = 0;
    float wheelRadius = 0, track = 0, wheelbase = 0;
};

/// The look of one of the designs under `car`: "Body" in that paint, and "Wheels" with a mount
/// and a tyre at each corner.
CarLook BuildCarLook(engine::World& world, engine::Object& car, int design, engine::Vec4 paint);

/// One AI car, idle and parked out of the world; the design and paint wrap into range.
engine::Object& BuildTrafficCar(engine::World& world, const std::string& name, int design,
                                int paint);

/// Fills the manager's pool with `poolSize` parked cars of every design and many paints, below
/// the manager, and lists the designs as its car templates.
void BuildTrafficPool(engine::World& world, TrafficEditorManage& manager,
                      int poolSize = kTrafficPoolSize);

}  // namespace content
