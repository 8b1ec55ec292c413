#pragma once
/// What a vehicle is like, as a designer tunes it in JSON: engine, gears, brakes, steering,
/// body and wheels. Settings only; what the vehicle is doing lives in VehicleController.
///
/// Every key is optional and falls back to the value below; an unknown key or a wrong type is
/// an error that names the source and the key, so a typo never passes unnoticed.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

struct VehicleTuning {
    struct TorquePoint {
        float rpm;
        float torque;  // newton metres
    };

    // Body.
    float mass = 1200;               // kilograms
    Vec3 centerOfMass{0, -0.3f, 0};  // in the vehicle's space, low for stability
    float drag = 0.02f;
    float angularDrag = 0.5f;
    float downforce = 1.0f;  // newtons per (metre per second) squared
    float antiRoll = 6000;   // newtons per unit of compression difference on an axle

    // Engine and gears.
    std::vector<TorquePoint> torqueCurve{{1000, 220}, {3500, 320}, {6500, 250}};
    float idleRpm = 900;
    float maxRpm = 6800;
    float upshiftRpm = 5800;
    float downshiftRpm = 2600;
    std::vector<float> gears{3.3f, 2.1f, 1.5f, 1.15f, 0.92f};
    float reverseGear = 3.2f;
    float finalDrive = 3.6f;
    float drivetrainEfficiency = 0.85f;
    /// Keeps each driven wheel's torque within what its tyre can put down, so more engine never
    /// means more wheelspin and less pace.
    bool tractionControl = true;
    float topSpeed = 50;     // metres per second
    float reverseSpeed = 8;  // metres per second

    // Brakes, torque per wheel.
    float brakeTorque = 900;
    float handbrakeTorque = 6000;
    /// With no pedal pressed the engine holds back a little.
    float engineBrakeTorque = 80;

    // Steering.
    float maxSteerAngle = 35;        // degrees, at rest
    float highSpeedSteerAngle = 8;   // degrees, at steerReductionSpeed and above
    float steerReductionSpeed = 35;  // metres per second
    float steerSpeed = 150;          // degrees per second

    // Wheels, applied to every wheel of the vehicle.
    float wheelRadius = 0.34f;
    float wheelMass = 20;
    float suspensionDistance = 0.22f;
    float spring = 40000;
    float damper = 4500;
    float targetPosition = 0.5f;
    WheelFriction forwardFriction{0.4f, 1.0f, 0.8f, 0.8f, 1.0f};
    WheelFriction sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Engine sound.
    float minPitch = 0.7f;
    float maxPitch = 2.2f;

    /// Engine torque at that speed of the engine, from the curve.
    float TorqueAt(float rpm) const;

    /// Reads a tuning; throws VehicleTuning::Error naming `sourceName` and the key.
    static VehicleTuning FromJson(std::string_view text, std::string_view sourceName);

    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
};

}  // namespace engine
