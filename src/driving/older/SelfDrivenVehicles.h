#pragma once
/// The older levels' vehicles: the six-wheel bus (`Wheels6Control`), the army truck
/// (`ArmyTruckControl`) and the tank (`TankCollisionControl`, which carries only the parking and
/// crash part; `TankDrive` drives it). They share one parking test against the bay named
/// "ParkingLot" (`BayParking`): a gauge fills as the vehicle comes to rest in line with the bay
/// and near its middle, and the level completes once it holds still there. A knock ends the level
/// through the crash detector on the vehicle's body ("Truck Body"), which the parking test then
/// takes as its crash; the end is watched, the camera circling, until a tap.
/// The bus and the truck drive themselves from the older controls (Steer, RightLeftControl),
/// setting torques and steering on their own wheel colliders (`LegacyDrive`).
///
/// Set by content on a driving vehicle: the six wheel colliders WCWheelFL .. WCWheelRR, their
/// meshes wheelFL .. wheelRR, brakeLights, reverseLights, engineSound and torqueScale.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Behaviour.h"

/// The parking test's rules, one set per vehicle.
struct BayRules {
    float modelYaw = 0;         // the yaw of the vehicle's model axis, taken off its own yaw
    float divisor = 7;          // the distance to the bay's middle is divided by this...
    float parkedBelow = 0.45f;  // ...and the vehicle is parked below this
    bool brakeHeld = true;      // the brake must be held as well
    bool touchedBay = true;     // the bay is the trigger touched (else found by name)
    std::optional<engine::Vec3> movedTo;  // where the bay goes once parked in
    bool severalBays = true;              // UserPrefs::totalParkingLot counts the bays to park
    bool gaugeOnAnyTrigger = false;       // entering any trigger shows the gauge
    bool triggersCrash = false;           // entering any other trigger is a crash
};

class BayParking : public engine::Behaviour {
public:
    static constexpr const char* kBayName = "ParkingLot";
    static constexpr const char* kGaugeTemplate = "SubMenus/ParkStatus";
    static constexpr const char* kGaugeTag = "ParkStatus";
    static constexpr float kWindowLow = -10, kWindowHigh = 25;  // degrees, exclusive
    static constexpr float kStill = 0.005f;                     // metres moved between two reports
    static constexpr float kGaugeFull = 1.2f;
    static constexpr float kCircleSpeed = -50;  // degrees a second, round the vehicle
    static constexpr int kParkingCoins = 250;

    const BayRules rules;

    // State.
    bool isLevelFinished = false;
    bool isLevelFailOrComplete = false;  // true for a completion
    bool isParkingLotIndicator = false;  // the gauge is shown
    engine::Vec3 preCarPostion{0};
    engine::Ref<engine::Object> emptyBody;

    /// The folded yaw difference between the bay and the vehicle, in degrees.
    float YawDifference(float bayYaw, float vehicleYaw) const;
    /// The parking test on one report of the bay's trigger.
    void Park(engine::Object& bay);
    void ShowGauge();
    void ClearGauge();
    void Crash(const std::string& other);

protected:
    explicit BayParking(BayRules rules) : rules(rules) {}
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Report(engine::Collider& other);
    void Complete(engine::Object& bay);

    double lastReport = -1;  // when the bay was last tested
    uint64_t lastReportFrame = 0;
};

/// The older vehicles' own drive: the pedals and steering of the older controls as motor, brake
/// and steering values on six wheel colliders.
struct LegacyDrive {
    static constexpr int kWheels = 6;  // FL, FR, ML, MR, RL, RR
    enum Wheel { FL, FR, ML, MR, RL, RR };

    std::array<engine::Ref<engine::WheelCollider>, kWheels> colliders;  // WCWheelFL ..
    std::array<engine::Ref<engine::Object>, kWheels> meshes;            // wheelFL ..
    engine::Ref<engine::Object> brakeLights, reverseLights;
    engine::Ref<engine::AudioSource> engineSound;  // its pitch follows the speed
    std::array<bool, kWheels> driven{};
    float steer_max = 30;
    int STEER_Constant = 30;
    int motor_max = 8, brake_max = 80, steerSpeed = 30;
    float torqueScale = 1;  // newton metres of our wheels per unit of motor_max and brake_max

    // Run-time.
    int steer = 0, forward = 0, back = 0, motor = 0, brake = 0;

    void Reset();
    /// One physics step of driving the vehicle on `object`.
    void Step(engine::Object& object, float dt);
};

class Wheels6Control : public BayParking {
public:
    LegacyDrive drive;
    Wheels6Control();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};

class ArmyTruckControl : public BayParking {
public:
    LegacyDrive drive;
    ArmyTruckControl();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};

class TankCollisionControl : public BayParking {
public:
    TankCollisionControl();
};

/// The tank's tracks, driven as the truck's wheels are.
class TankDrive : public engine::Behaviour {
public:
    LegacyDrive drive;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};
