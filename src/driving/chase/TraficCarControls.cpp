/*
 * Drives cars along a route with no player input. Each frame in play, a car checks for another car
 * close ahead, turns the direction to its current waypoint into steering and throttle, and passes
 * these through the gear to the wheel colliders. The order matters: steering comes first because
 * gears and torque use its inputs, and because it may end the route. A car tagged as the thief
 * ends its route at the last waypoint, which settles the level by its distance from the player;
 * other cars start over. Two helpers send a colliding car back to its start and record whether
 * anything lies ahead.
 */
#include "driving/chase/TraficCarControls.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "driving/level/LevelProgress.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

// Low, to keep the car upright in bends; much lower and the wheels' grip turns it against its
// own steering.
constexpr engine::Vec3 kCentreOfMass{0, -0.2f, 0};
constexpr float kRayRaise = 0.6f;
constexpr float kSteerGain = 1.25f;
constexpr float kSteerKeepsThrottle = 0.5f;  // at or above this the torque input stays
constexpr float kMaxSteerAngle = 15;
constexpr float kDragSpeed = 250;    // drag = speed / this
// At 10 units a second this gives a drag of 4, against 0.04 from the normal rule, so a rolled car
// stops quickly.
constexpr float kRolledDrag = 0.4f;  // drag = speed * this once the car rolls
constexpr float kRollLimit = 2;      // degrees either side of upright

// Matches part of a tag, so a tag that merely contains the word counts too.
bool AnyTagContains(const engine::Object& object, std::string_view part) {
    for (const auto& tag : object.Tags())
        if (tag.find(part) != std::string::npos) return true;
    return false;
}

// Walks depth first and puts a parent before its children; the root is left out. Children A (with
// a child A1) and B give A, A1, B, and that is the driving order.
void Descendants(engine::Object& root, std::vector<engine::Ref<engine::Object>>& out) {
    for (engine::Object* child : root.Children()) {
        out.emplace_back(child);
        Descendants(*child, out);
    }
}

/// The nearest collider along the ray that is not the car's own.
const engine::Collider* FirstColliderAhead(engine::Object& car, engine::Vec3 from,
                                           engine::Vec3 direction, float length) {
    // Own parts are told by their shared root, so anything else under that root is passed over as
    // well. The first foreign hit wins, which relies on the hits coming nearest first.
    for (const auto& hit : engine::Physics::RaycastAll(from, direction, length))
        if (hit.collider && &hit.collider->GetObject().Root() != &car.Root()) return hit.collider;
    return nullptr;
}

// A missing wheel counts as standing still.
float Rpm(const engine::Ref<engine::WheelCollider>& wheel) {
    const engine::WheelCollider* w = wheel.Get();
    return w ? w->Rpm() : 0;
}

}  // namespace

void TraficCarControls::OnStart() {
    if (auto* body = GetObject().Get<engine::RigidBody>()) body->centerOfMass = kCentreOfMass;
    waypoints.clear();
    if (engine::Object* container = waypointContainer.Get()) Descendants(*container, waypoints);
    if (!waypoints.empty()) startingPoint = waypoints.front();
}

bool TraficCarControls::IsThief() const {
    return GetObject().HasTag("Thief");
}

void TraficCarControls::SetKinematic(bool kinematic) {
    if (auto* body = GetObject().Get<engine::RigidBody>()) body->isKinematic = kinematic;
}

void TraficCarControls::OnFrame() {
    auto* body = GetObject().Get<engine::RigidBody>();
    // Outside play the velocity is cleared every frame, because the wheels keep the motor torque
    // they were last given.
    if (GameManager::Instance().currentGameState != GameState::GAMEPLAY) {
        if (body && !body->isKinematic) body->SetVelocity(engine::Vec3(0));
        return;
    }
    // The thief's route runs once: past its end nothing more is read or driven.
    if (routeEnded) return;

    engine::Transform& me = GetTransform();
    const engine::Collider* ahead = FirstColliderAhead(
        GetObject(), me.Position() + engine::Vec3(0, kRayRaise, 0), me.Forward(), kBlockingRay);
    // Only the nearest collider counts, so a wall between two cars hides the one behind it. The
    // thief never halts for others.
    const bool blocked =
        ahead && (ahead->GetObject().HasTag("Thief") || ahead->GetObject().HasTag("Trafic"));
    if (blocked && !IsThief()) {
        SetKinematic(true);
        engine::log::Info("{} halts behind a car", Name());
    } else {
        // Besides ending a halt, this frees a car that a "Wait" trigger froze, on the first frame
        // back in play.
        SetKinematic(false);
    }

    TurnWheelMeshes();
    // Set afresh each frame (50 units a second gives 0.2), so the heavier drag for a rolled car
    // lasts only while it is rolled.
    if (body) body->drag = glm::length(body->Velocity()) / kDragSpeed;
    SteerTowardsWaypoint();
    if (routeEnded) return;

    if (!GearRatio.empty()) {
        CurrentGear = std::clamp(CurrentGear, 0, int(GearRatio.size()) - 1);
        // Engine speed is the front wheels' mean speed times the ratio: 300 rpm in the first
        // default gear gives 1290.
        EngineRPM =
            (Rpm(FrontLeftWheel) + Rpm(FrontRightWheel)) / 2 * GearRatio[size_t(CurrentGear)];
        // Shifting comes before the torque is worked out, so the torque already uses the new gear.
        // Ratios must not be zero, since the torque is divided by them.
        ShiftGears();
        const float torque = EngineTorque / GearRatio[size_t(CurrentGear)] * inputTorque;
        if (auto* w = RearLeftWheel.Get()) w->motorTorque = torque;
        if (auto* w = RearRightWheel.Get()) w->motorTorque = torque;
    }
    // Angles are expected from 0 to 360, so a lean of one degree the other way reads 359 and
    // passes as upright, while 10 or 350 counts as rolled.
    const float roll = me.EulerAngles().z;
    if (body && roll > kRollLimit && roll < 360 - kRollLimit)
        body->drag = glm::length(body->Velocity()) * kRolledDrag;
    if (auto* w = FrontLeftWheel.Get()) w->steerAngle = inputSteer * kMaxSteerAngle;
    if (auto* w = FrontRightWheel.Get()) w->steerAngle = inputSteer * kMaxSteerAngle;
}

// Turns the visible wheels to match the colliders: 60 rpm is 360 degrees a second, or 7.2 degrees
// in a frame of 0.02 s.
void TraficCarControls::TurnWheelMeshes() {
    const float dt = engine::Time::DeltaTime();
    auto turn = [dt](const engine::Ref<engine::Object>& mesh,
                     const engine::Ref<engine::WheelCollider>& wheel) {
        if (engine::Object* m = mesh.Get())
            m->GetTransform().Rotate({Rpm(wheel) / 60 * 360 * dt, 0, 0});
    };
    turn(FrontLeft, FrontLeftWheel);
    turn(FrontRight, FrontRightWheel);
    turn(RearLeft, RearLeftWheel);
    turn(RearRight, RearRightWheel);
}

void TraficCarControls::SteerTowardsWaypoint() {
    if (waypoints.empty()) return;
    currentWaypoint = std::clamp(currentWaypoint, 0, int(waypoints.size()) - 1);
    engine::Object* point = waypoints[size_t(currentWaypoint)].Get();
    if (!point) return;
    engine::Transform& me = GetTransform();
    engine::Vec3 aim = point->GetTransform().Position();
    // Levelled to the car's own height, so a hill adds nothing to the steering or the distance.
    aim.y = me.Position().y;
    const engine::Vec3 relative = me.InverseTransformPoint(aim);
    const float length = glm::length(relative);
    if (length > 0) {
        // A point 14 right and 48 ahead is 50 away: steer is 0.28 * 1.25 = 0.35 and throttle 0.96
        // - 0.35 = 0.61. At 30 right and 40 ahead steer is 0.75, so the earlier throttle is kept.
        inputSteer = relative.x / length * kSteerGain;
        if (std::abs(inputSteer) < kSteerKeepsThrottle)
            inputTorque = relative.z / length - std::abs(inputSteer);
    }
    // At most one waypoint is passed per frame; a car near several of them steps through one each
    // frame.
    if (length >= kReachDistance) return;
    if (currentWaypoint + 1 < int(waypoints.size())) {
        ++currentWaypoint;
    } else if (AnyTagContains(GetObject(), "Thief")) {
        EndRoute();
    } else {
        currentWaypoint = 0;
    }
}

// Both searches expect the ratios to fall from first to last. With the default values, 1000
// front-left rpm gives 4300 and then 2700, so the second gear is taken; at 400 rpm the search from
// the top stops at the same gear, with 1080. If no gear fits, the current one stays.
void TraficCarControls::ShiftGears() {
    const float frontLeft = Rpm(FrontLeftWheel);
    if (EngineRPM >= MaxEngineRPM) {
        for (size_t i = 0; i < GearRatio.size(); ++i)
            if (MaxEngineRPM > frontLeft * GearRatio[i]) {
                CurrentGear = int(i);
                break;
            }
    }
    if (EngineRPM <= MinEngineRPM) {
        for (size_t i = GearRatio.size(); i-- > 0;)
            if (MinEngineRPM < frontLeft * GearRatio[i]) {
                CurrentGear = int(i);
                break;
            }
    }
}

void TraficCarControls::EndRoute() {
    // Never cleared here, so later frames return early and nothing in OnFrame releases the body
    // again.
    routeEnded = true;
    inputTorque = 0;
    inputSteer = 0;
    for (auto* wheel : {RearLeftWheel.Get(), RearRightWheel.Get()})
        if (wheel) wheel->motorTorque = 0;
    DecideChase();
    SetKinematic(true);
}

void TraficCarControls::DecideChase() {
    GameManager& game = GameManager::Instance();
    engine::Object* thief = engine::FindWithTag("Thief");
    engine::Object* player = engine::FindWithTag("Player");
    // Stays 0 when either car is missing or play has stopped, and 0 lies outside the capture
    // range, so the thief escapes.
    float distance = 0;
    if (game.currentGameState == GameState::GAMEPLAY && thief && player)
        distance =
            glm::distance(thief->GetTransform().Position(), player->GetTransform().Position());
    engine::log::Info("The thief ends its route {} m ahead of the player", distance);
    // Being too close fails as well: 20 m captures, 10 m does not. A distance in range also proves
    // that the player was found, so it can be dereferenced below.
    if (IsCaptureDistance(distance)) {
        // A capture is a completion like any other: the next level opens and is saved.
        level_progress::RaiseLevel();
        game.ChangeState(SoundState::LEVELSUCCESSSOUND, GameState::LEVELCOMPLETE);
        engine::World::Get().SendMessage(*player, "ThiefCaptured");
    } else {
        game.ChangeState(SoundState::LEVELFAILSOUND, GameState::THIEFESCAPED);
    }
}

void TraficCarControls::OnTriggerEnter(engine::Collider& other) {
    const engine::Object& object = other.GetObject();
    std::string tags;
    for (const auto& tag : object.Tags()) tags += tag;
    engine::log::Info("----------------------------{}", tags);
    GameManager& game = GameManager::Instance();
    if (!AnyTagContains(object, "Wait") || game.currentGameState != GameState::GAMEPLAY) return;
    // The car stays frozen until OnFrame next runs in play.
    SetKinematic(true);
    game.ChangeState(GameState::WAIT);
    if (auto* body = GetObject().Get<engine::RigidBody>()) body->SetVelocity(engine::Vec3(0));
}

void TraficManager::OnCollisionEnter(const engine::Collision& collision) {
    engine::Object* other = collision.object;
    if (!other || !AnyTagContains(*other, "Trafic")) return;
    auto* car = other->Get<TraficCarControls>();
    engine::Object* start = car ? car->startingPoint.Get() : nullptr;
    if (!start) return;
    other->GetTransform().SetPositionAndRotation(start->GetTransform().Position(),
                                                 start->GetTransform().Rotation());
    // Without this the car would head from its start straight for the waypoint it was driving to
    // before.
    car->currentWaypoint = 0;
}

void TraficLightsDetactor::OnFrame() {
    const engine::Transform& me = GetTransform();
    seen = FirstColliderAhead(GetObject(), me.Position(), me.Forward(),
                              TraficCarControls::kBlockingRay) != nullptr;
}
