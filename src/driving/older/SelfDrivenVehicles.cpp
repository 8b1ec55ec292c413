/*
 * Drives the older vehicles and judges their parking. BayParking passes trigger reports through
 * Report to Park, which weighs heading, distance and stillness and may end in Complete; other
 * triggers can end in Crash. Both change the GameManager state, and OnFrame then turns the view
 * until a tap picks success or failure. LegacyDrive runs on the physics step and turns the shared
 * Steer and UserPrefs values into wheel torque, steering angle and wheel poses. The vehicle
 * classes differ in their BayRules and drive figures.
 */
#include "driving/older/SelfDrivenVehicles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/older/Steer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

namespace {

constexpr float kTiltRange = 0.7f;  // of the device's x acceleration
constexpr float kTiltDead = 0.001f;
constexpr float kTiltShare = 1.2f;
constexpr float kButtonSteerMax = 30;  // degrees, in buttons mode
constexpr float kHalfTurn = 180, kFullTurn = 360;
constexpr float kFoldAbove = 110, kWrapFrom = 340;
constexpr float kIdlePitch = 0.7f, kTopPitch = 1.5f, kTopPitchAt = 60;  // km/h

bool Playing() {
    return GameManager::Instance().currentGameState == GameState::GAMEPLAY;
}

float Yaw(const engine::Transform& t) {
    return engine::ToEuler(t.Rotation()).y;
}

// Values within the dead band count as 0: with a band of 0.001, a tilt of 0.0005 does not steer.
int Sign(float v, float dead = 0) {
    return v > dead ? 1 : v < -dead ? -1 : 0;
}

bool TrafficSensor(const engine::Object& o) {
    for (const std::string& tag : o.Tags())
        if (tag.starts_with("ET_")) return true;
    return false;
}

}  // namespace

// Compares the sizes of the two yaws, not their signs. With modelYaw 0, bay 90 and vehicle 275
// differ by 185, which folds to -5, so the result can be negative and Park tests a lower bound as
// well.
float BayParking::YawDifference(float bayYaw, float vehicleYaw) const {
    float a = std::abs(std::abs(bayYaw) - std::abs(vehicleYaw - rules.modelYaw));
    engine::log::Info("differnece before{}", a);
    // In line either way round, and across north.
    if (a >= kWrapFrom)
        a = kFullTurn - a;
    else if (a > kFoldAbove)
        a = kHalfTurn - a;
    engine::log::Info("differnece {}", a);
    return a;
}

void BayParking::OnStart() {
    isLevelFinished = isLevelFailOrComplete = isParkingLotIndicator = false;
    UserPrefs::parkingLotLoadingValue = 0;
    emptyBody = GetObject().FindInChildren("EmptyBody");
    preCarPostion = GetTransform().Position();
}

void BayParking::ShowGauge() {
    // Park calls this on every report, so a gauge already up, or a finished level, must not
    // produce another.
    if (isParkingLotIndicator || isLevelFinished) return;
    preCarPostion = GetTransform().Position();
    engine::Instantiate(kGaugeTemplate);
    isParkingLotIndicator = true;
    UserPrefs::parkingLotLoadingValue = 0;
}

void BayParking::ClearGauge() {
    // The tagged gauge is searched for only if this vehicle put one up; the shared value goes to
    // zero either way.
    if (isParkingLotIndicator) {
        if (engine::Object* gauge = engine::FindWithTag(kGaugeTag)) engine::Destroy(*gauge);
        isParkingLotIndicator = false;
    }
    UserPrefs::parkingLotLoadingValue = 0;
}

void BayParking::OnTriggerEnter(engine::Collider& other) {
    const std::string& name = other.GetObject().Name();
    const bool bay = name == kBayName;
    if ((bay && Playing()) || (rules.gaugeOnAnyTrigger && (Playing() || bay))) ShowGauge();
    // The traffic's sensors (the ones cars carry ahead of them, the lights' heads over the lanes)
    // are no obstacle.
    if (rules.triggersCrash && !bay && name != "Collider" && name != "Gun_Geo_Collider" &&
        !other.GetObject().HasTag("MainBase") && !other.AttachedRigidBody() &&
        !TrafficSensor(other.GetObject())) {
        engine::log::Info("Collider name : ------{}", name);
        Crash(name);
    }
    Report(other);
}

void BayParking::OnTriggerStay(engine::Collider& other) {
    Report(other);
}

void BayParking::OnTriggerExit(engine::Collider& /*other*/) {
    ClearGauge();
}

void BayParking::Report(engine::Collider& other) {
    // Only the bay's own trigger, during gameplay, gets as far as Park; any other report takes the
    // gauge down.
    if (!Playing() || other.GetObject().Name() != kBayName) {
        ClearGauge();
        return;
    }
    // Without touchedBay, the object found by the bay's name is measured instead, and the touched
    // one serves only if none is found.
    Park(rules.touchedBay ? other.GetObject()
                          : (engine::Find(kBayName) ? *engine::Find(kBayName) : other.GetObject()));
}

void BayParking::Park(engine::Object& bay) {
    // Each report counts once, however many of the vehicle's colliders the bay touches.
    if (lastReport == engine::Time::Now() && lastReportFrame == engine::Time::FrameCount()) return;
    // Without this stamp, a second collider in the same step would compare the position with the
    // one just stored, find no movement and count as still.
    lastReport = engine::Time::Now();
    lastReportFrame = engine::Time::FrameCount();
    ShowGauge();
    const engine::Vec3 here = GetTransform().Position();
    const float a = YawDifference(Yaw(bay.GetTransform()), Yaw(GetTransform()));
    // Out of line, the gauge empties, but the position is still stored, so stillness is measured
    // from the latest report once the heading is right.
    if (!(a > kWindowLow && a < kWindowHigh)) {
        UserPrefs::parkingLotLoadingValue = 0;
        preCarPostion = here;
        return;
    }
    const float distance = glm::distance(bay.GetTransform().Position(), here);
    // The divisor scales distance to the gauge: with 20, a vehicle 5 units away has d = 0.25, and
    // the gauge stands 0.25 below full.
    const float d = distance / rules.divisor;
    UserPrefs::parkingLotLoadingValue = kGaugeFull - d;
    engine::log::Info("distance {} distance 9.0f {} UserPrefs.parkingLotLoadingValue {}", distance,
                      d, UserPrefs::parkingLotLoadingValue);
    // Movement since the last report has to be taken before the stored position is overwritten.
    const bool still = glm::distance(here, preCarPostion) < kStill;
    preCarPostion = here;
    if (d < rules.parkedBelow && still && (!rules.brakeHeld || Steer::brake)) {
        if (rules.movedTo) bay.GetTransform().SetPosition(*rules.movedTo);
        Complete(bay);
    }
}

void BayParking::Complete(engine::Object& /*bay*/) {
    GameManager& game = GameManager::Instance();
    if (!Playing()) return;
    // The last bay ends the level, earlier ones only pause it. With severalBays and a count of 2,
    // the first parking lowers it to 1 and pauses; the second finds 1 and finishes.
    if (!rules.severalBays || UserPrefs::totalParkingLot < 2) {
        if (isLevelFinished) return;
        game.ChangeState(SoundState::APPLAUSESOUND, GameState::CAMERAROTATION);
        isLevelFinished = isLevelFailOrComplete = true;
        ClearGauge();
        ++UserPrefs::vehiclesParked;
        game.AddCoins(kParkingCoins);
        if (rules.triggersCrash) {
            // The loop below ends only when the search returns no gauge, so it depends on
            // FindWithTag passing over inactive objects.
            engine::log::Info("+++ --- Completed --- +++");
            while (engine::Object* gauge = engine::FindWithTag(kGaugeTag)) gauge->SetActive(false);
        }
        return;
    }
    --UserPrefs::totalParkingLot;
    ClearGauge();
    ++UserPrefs::vehiclesParked;
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::PAUSED);
}

void BayParking::Crash(const std::string& other) {
    // The first ending stands: a crash after the level has finished changes nothing.
    if (!Playing() || isLevelFinished) return;
    engine::log::Info("---------------{}", other);
    GameManager::Instance().ChangeState(SoundState::VEHICLECRASHSOUND, GameState::CAMERAROTATION);
    isLevelFinished = true;
    isLevelFailOrComplete = false;
    ClearGauge();
}

void BayParking::OnFrame() {
    GameManager& game = GameManager::Instance();
    // This state follows Complete or Crash, but can also be set from outside this class, which the
    // next check handles.
    if (game.currentGameState != GameState::CAMERAROTATION) return;
    // The body's crash detector ended the level: a crash, as far as the bay is concerned.
    if (!isLevelFinished) {
        isLevelFinished = true;
        isLevelFailOrComplete = false;
        ClearGauge();
    }
    if (engine::Object* pivot = emptyBody.Get())
        pivot->GetTransform().Rotate({0, kCircleSpeed * engine::Time::DeltaTime(), 0});
    // The end is watched until the player taps.
    if (!engine::Input::TappedThisFrame()) return;
    // True stands for a successful parking, false for a crash.
    if (isLevelFailOrComplete)
        game.ChangeState(SoundState::LEVELSUCCESSSOUND, GameState::LEVELCOMPLETE);
    else
        game.ChangeState(SoundState::LEVELFAILSOUND, GameState::CRASHED);
}

void LegacyDrive::Reset() {
    steer = forward = back = motor = brake = 0;
}

// Works in a fixed order: game state, speed, controls, torques, steering, and last the wheel
// meshes, so that they show the poses read after the new values are set.
void LegacyDrive::Step(engine::Object& object, float dt) {
    auto* body = object.Get<engine::RigidBody>();
    if (!Playing()) {
        // Outside gameplay the body is kinematic, so forces do not move it, and the controls are
        // not read.
        if (body && !body->isKinematic) body->isKinematic = true;
        return;
    }
    if (body && body->isKinematic) body->isKinematic = false;
    // The speed needle reads the vehicle's speed in kilometres an hour, negative backwards; the
    // engine's note rises with it.
    if (body) {
        // The factor turns metres a second into kilometres an hour: 10 ahead reads 36. At 30 km/h
        // either way the pitch is 0.7 + 0.5 * 0.8 = 1.1, and from 60 on it stays at 1.5.
        UserPrefs::rpmValue = glm::dot(body->Velocity(), object.GetTransform().Forward()) * 3.6f;
        if (engine::AudioSource* sound = engineSound.Get())
            sound->pitch = kIdlePitch + std::min(std::abs(UserPrefs::rpmValue), kTopPitchAt) /
                                            kTopPitchAt * (kTopPitch - kIdlePitch);
    }

    forward = Steer::forward ? 1 : 0;
    // Forward wins when both controls are held.
    back = !Steer::forward && Steer::back ? 1 : 0;

    const int mode = UserPrefs::accelerometerFactor;
    const float tilt = engine::Input::Exists() ? engine::Input::Instance().Acceleration().x : 0.0f;
    // The limit is a size without sign, because the clamp below needs -steer_max to be no greater
    // than steer_max; the direction comes from steer. Modes 0 and 1 scale the limit with the
    // input, others use a fixed one.
    if (mode == 0)
        steer_max = std::abs(Steer::timer * float(STEER_Constant) / Steer::maxMovementTimer);
    else if (mode == 1)
        steer_max = std::abs(Steer::maxMovementTimer / kTiltShare *
                             std::clamp(tilt, -kTiltRange, kTiltRange) * float(STEER_Constant));
    else
        steer_max = kButtonSteerMax;
    // A mode outside 0 to 2 has the fixed limit but takes its direction from Steer::timer.
    steer = mode == 1   ? Sign(tilt, kTiltDead)
            : mode == 2 ? Sign(float(RightLeftControl::move))
                        : Sign(Steer::timer);

    auto lamp = [](engine::Ref<engine::Object>& o, bool on) {
        // Runs every physics step, so the lamp object is touched only when its state changes.
        if (engine::Object* l = o.Get(); l && l->ActiveSelf() != on) l->SetActive(on);
    };
    if (Steer::brake) {
        lamp(brakeLights, true);
        brake = 1;
    } else {
        lamp(brakeLights, false);
        if (Steer::reverse) {
            lamp(reverseLights, true);
            // In reverse the two controls change places: back drives with motor -1 and forward
            // brakes.
            motor = -back;
            brake = forward;
        } else {
            lamp(reverseLights, false);
            motor = forward;
            brake = back;
        }
    }
    for (int i = 0; i < kWheels; ++i) {
        engine::WheelCollider* w = colliders[size_t(i)].Get();
        // Both torques go to driven wheels only, so braking does not reach the others from here.
        if (!w || !driven[size_t(i)]) continue;
        w->motorTorque = float(motor * motor_max) * torqueScale;
        w->brakeTorque = float(brake * brake_max) * torqueScale;
    }
    if (engine::WheelCollider* fl = colliders[FL].Get()) {
        float angle = fl->steerAngle;
        const float step = float(steerSpeed) * dt;
        // While steering, the angle moves by one step within the limit. Released, it returns by
        // one step and snaps to 0 when closer than that, so it does not swing across the centre:
        // at 30 degrees a second and 0.02 s, 1.0 goes to 0.4, then to 0.
        if (steer != 0 || angle == 0)
            angle = std::clamp(angle + step * float(steer), -steer_max, steer_max);
        else
            angle = std::abs(angle) < step ? 0 : angle - step * float(Sign(angle));
        // The front left wheel holds the angle between steps and the right one copies it; without
        // a left wheel neither is steered.
        fl->steerAngle = angle;
        if (engine::WheelCollider* fr = colliders[FR].Get()) fr->steerAngle = angle;
    }
    for (int i = 0; i < kWheels; ++i) {
        engine::WheelCollider* w = colliders[size_t(i)].Get();
        engine::Object* mesh = meshes[size_t(i)].Get();
        if (!w || !mesh) continue;
        engine::Vec3 position;
        engine::Quat rotation;
        w->GetWorldPose(position, rotation);
        mesh->GetTransform().SetPositionAndRotation(position, rotation);
    }
}

namespace {

// Bus and tank: the bay touched, the brake held, the bay moved away, several bays.
BayRules BusRules() {
    BayRules rules;
    rules.movedTo = engine::Vec3(-40, 0, 0);
    return rules;
}

void StartDriving(engine::Object& object, LegacyDrive& drive) {
    // Clears the controls and puts the centre of mass at the body's own origin.
    drive.Reset();
    if (auto* body = object.Get<engine::RigidBody>()) body->centerOfMass = engine::Vec3(0);
}

}  // namespace

// The torque figures here are replaced in OnStart by the chosen vehicle's; the driven wheels and
// steering speed stay.
Wheels6Control::Wheels6Control() : BayParking(BusRules()) {
    drive.driven[LegacyDrive::RL] = drive.driven[LegacyDrive::RR] = true;
    drive.motor_max = 8;
    drive.brake_max = 80;
    drive.steerSpeed = 30;
}

void Wheels6Control::OnStart() {
    // The base start clears the end flags and finds the pivot that OnFrame turns, so it must still
    // be called from here.
    BayParking::OnStart();
    StartDriving(GetObject(), drive);
    // The bus's speed by the vehicle chosen.
    switch (UserPrefs::currentVehicle) {
        case 1: drive.motor_max = 70, drive.brake_max = 200; break;
        case 3: drive.motor_max = 8, drive.brake_max = 80; break;
        default: drive.motor_max = 20, drive.brake_max = 80; break;
    }
}

void Wheels6Control::OnPhysicsStep() {
    drive.Step(GetObject(), engine::Time::DeltaTime());
}

ArmyTruckControl::ArmyTruckControl()
    : BayParking([] {
          BayRules rules;
          rules.divisor = 20;
          // With the divisor of 20, this counts as parked when nearer than 10 units to the bay,
          // without the brake.
          rules.parkedBelow = 0.5f;
          rules.brakeHeld = rules.touchedBay = rules.severalBays = false;
          rules.gaugeOnAnyTrigger = true;
          return rules;
      }()) {
    for (auto w : {LegacyDrive::RL, LegacyDrive::RR, LegacyDrive::ML, LegacyDrive::MR})
        drive.driven[w] = true;
    drive.motor_max = 25;
    drive.brake_max = 20;
    drive.steerSpeed = 40;
}

void ArmyTruckControl::OnStart() {
    BayParking::OnStart();
    StartDriving(GetObject(), drive);
}

void ArmyTruckControl::OnPhysicsStep() {
    drive.Step(GetObject(), engine::Time::DeltaTime());
}

TankCollisionControl::TankCollisionControl()
    : BayParking([] {
          BayRules rules;
          rules.divisor = 9;
          rules.movedTo = engine::Vec3(-40, 0.04263139f, 0);
          rules.triggersCrash = true;
          return rules;
      }()) {}

// Parking and driving are separate behaviours for the tank: this one only drives, while
// TankCollisionControl judges the bay and crashes. The game state links them, since Step holds the
// body once gameplay ends.
void TankDrive::OnStart() {
    StartDriving(GetObject(), drive);
}

void TankDrive::OnPhysicsStep() {
    drive.Step(GetObject(), engine::Time::DeltaTime());
}
