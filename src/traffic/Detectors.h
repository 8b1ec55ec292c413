#pragma once
/// The triggers an AI car sees with. The front detector raises an alert while the player's
/// vehicle ("Truck Body"), another AI car or a red light head is in it, and stops the car's wheels
/// meanwhile; the car's AI reads and clears the alert every frame. The side detector notes a car
/// beside it.
///
/// Content sets on both: ID_Vehicle (the Vehicle_ID of the car the detector ignores).

#include "engine/scene/Behaviour.h"

namespace engine {
class Collider;
}
class Vehicle_Control;

class Vehicle_Detector : public engine::Behaviour {
public:
    static constexpr const char* kPlayerBody = "Truck Body";

    int ID_Vehicle = 0;

    // State.
    bool VehicleAlert = false;  // cleared by the car's AI

    /// Another AI car than the one whose identifier the detector ignores.
    static bool IsOtherCar(const engine::Collider& other, int ignoredId);
    /// A light head showing red.
    static bool IsRedLight(const engine::Collider& other);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Stops or starts the spin of the wheels of this detector's own car.
    void SpinWheels(bool spin);
};

class Sides_Detector : public engine::Behaviour {
public:
    int ID_Vehicle = 0;

    // State.
    bool Invert = false;  // another car is beside; cleared by the car's AI every frame

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
