#pragma once
/// What the physics tests share: a physics that takes part in the frame, and the four-wheel car
/// they drive (a box body, front wheels that steer, rear wheels that drive and take the
/// handbrake, default tuning).

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/WheelCollider.h"

namespace engine::test {

/// A physics added to the World for as long as it lives, as the app adds its own.
struct FramedPhysics : Physics {
    FramedPhysics() { World::Get().AddSystem(this); }
};

inline VehicleController& BuildCar(Vec3 position) {
    constexpr float kTrack = 0.8f;       // half the distance between left and right wheels
    constexpr float kWheelbase = 1.35f;  // half the distance between the axles
    Object& car = World::Get().CreateObject("Car");
    car.GetTransform().SetPosition(position);
    car.Add<RigidBody>();
    Object& shell = World::Get().CreateObject("Car Body", &car);
    shell.GetTransform().SetLocalPosition({0, 0.35f, 0});
    shell.Add<BoxCollider>().size = {1.8f, 0.6f, 4.2f};
    auto& controller = car.Add<VehicleController>();
    auto wheel = [&](const char* name, float x, float z) {
        Object& w = World::Get().CreateObject(name, &car);
        w.GetTransform().SetLocalPosition({x, 0, z});
        return &w.Add<WheelCollider>();
    };
    controller.axles.push_back({wheel("FL", -kTrack, kWheelbase),
                                wheel("FR", kTrack, kWheelbase),
                                {},
                                {},
                                true,
                                false,
                                false});
    controller.axles.push_back({wheel("RL", -kTrack, -kWheelbase),
                                wheel("RR", kTrack, -kWheelbase),
                                {},
                                {},
                                false,
                                true,
                                true});
    return controller;
}

}  // namespace engine::test
