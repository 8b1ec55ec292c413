#pragma once
/// The triggers an AI car sees with. The front detector raises an alert while the player's
/// vehicle ("Truck Body"), another AI car, a red light head or an obstacle that the level has put
/// in its lane is in it (an obstacle too: another car held up by one), and stops the car's wheels
/// meanwhile; the car's AI reads and clears the alert every frame. The side detector notes a car
/// beside it.
///
/// Content sets on both: ID_Vehicle (the Vehicle_ID of the car the detector ignores; the traffic's
/// templates keep their detectors clear of their own bodies and ignore no car).

#include "engine/scene/Behaviour.h"

namespace engine {
class Collider;
}
class Vehicle_Control;

class Vehicle_Detector : public engine::Behaviour {
public:
    static constexpr const char* kPlayerBody = "Truck Body";
    /// What a level puts on the road (road works, a fallen rock), which a car waits before.
    static constexpr const char* kObstacleTag = "obstacle";
    /// An identifier no car has: a detector with it counts every car.
    static constexpr int kIgnoreNone = -1;

    int ID_Vehicle = 0;

    // State.
    bool VehicleAlert = false;   // cleared by the car's AI
    bool ObstacleAlert = false;  // what is in front is an obstacle; cleared with VehicleAlert

    /// Another AI car than the one whose identifier the detector ignores.
    static bool IsOtherCar(const engine::Collider& other, int ignoredId);
    /// Another AI car that an obstacle holds up, or the queue behind one.
    static bool IsHeldCar(const engine::Collider& other, int ignoredId);
    /// A light head showing red.
    static bool IsRedLight(const engine::Collider& other);
    /// An obstacle whose middle is in this detector's lane.
    bool IsObstacleInLane(const engine::Collider& other) const;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Raises the alert for what is in front, if it is something to wait for.
    bool Alert(const engine::Collider& other);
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
