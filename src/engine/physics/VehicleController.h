#pragma once
/// Drives a vehicle from four inputs: sits on the vehicle's root, next to its RigidBody, and
/// turns steering, throttle, brake and handbrake into wheel torques and steer angles through an
/// engine with a torque curve and an automatic gearbox. It also keeps the car on its wheels
/// (anti-roll, downforce) and places the visual wheels. VehicleAudio makes it heard.
///
/// Content sets: tuning, axles (with their wheels and visual wheels), and the garage's
/// engineFactor and brakeFactor. Driving code sets the inputs every frame.

#include <vector>

#include "engine/physics/VehicleTuning.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class RigidBody;
class WheelCollider;

class VehicleController : public Behaviour {
public:
    struct Axle {
        Ref<WheelCollider> left, right;
        Ref<Object> leftVisual, rightVisual;  // placed at the wheels' poses, may be empty
        bool steers = false;
        bool drives = false;
        bool handbrake = false;
    };

    VehicleTuning tuning;
    std::vector<Axle> axles;
    float engineFactor = 1;  // scales the engine's torque (upgrades)
    float brakeFactor = 1;   // scales the brakes' torque (upgrades)

    // Inputs.
    float steering = 0;  // -1 left .. +1 right
    float throttle = 0;  // -1 reverse .. +1 forward
    float brake = 0;     // 0 .. 1
    bool handbrake = false;

    /// Signed speed along the vehicle's forward, metres per second.
    float ForwardSpeed() const { return forwardSpeed; }
    float Speed() const { return std::abs(forwardSpeed); }
    float SpeedKmh() const { return std::abs(forwardSpeed) * 3.6f; }
    float EngineRpm() const { return engineRpm; }
    /// Pitch for the engine sound: from the tuning's lowest at idle to its highest at the limit.
    float EnginePitch() const;
    /// 1 to the number of gears forward, -1 in reverse.
    int Gear() const { return gear; }
    /// The wheels in axle order, left before right.
    const std::vector<WheelCollider*>& Wheels() const { return wheels; }
    /// Skid of each wheel, 0 to 1, in the order of Wheels().
    const std::vector<float>& Skids() const { return skids; }
    float MaxSkid() const;
    float SteerAngle() const { return steerAngle; }

    /// Puts the tuning on the body and the wheels again, after it changed.
    void ApplyTuning();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    float RunEngine(float speed);
    void AntiRoll(RigidBody& body, const Axle& axle) const;

    RigidBody* body = nullptr;
    std::vector<WheelCollider*> wheels;
    std::vector<float> skids;
    float forwardSpeed = 0;
    float engineRpm = 0;
    float steerAngle = 0;  // degrees, as it is now
    int gear = 1;
};

}  // namespace engine
