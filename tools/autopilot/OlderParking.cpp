#include "autopilot/OlderParking.h"

#include <algorithm>
#include <cmath>

#include "content/worlds/RoadNetwork.h"
#include "content/worlds/WorldBuilder.h"
#include "core/GameManager.h"
#include "driving/older/SelfDrivenVehicles.h"
#include "driving/older/Steer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/World.h"

namespace autopilot {

namespace {

using engine::Vec3;
using State = GameManager::GameState;

constexpr float kCruise = 9;         // m/s on the way
constexpr float kBraking = 0.8f;     // m/s² planned when slowing for the bay
constexpr float kCreep = 1.2f;       // m/s for the last metres
constexpr float kLookAhead = 14;     // metres along the lane to the point steered at
constexpr float kNearBay = 45;       // metres: from here it steers at the bay's own axis
constexpr float kInBay = 0.6f;       // metres from the middle where it stops
constexpr float kPastBay = 1.5f;     // metres beyond the middle that it backs up from
constexpr float kSteerBand = 0.08f;  // of the lock, held either side of the wanted steering
constexpr float kLock = 30;          // degrees at full lock
constexpr long kTapEvery = 60, kGearEvery = 45;  // frames
constexpr float kObstacleReach = 250;            // metres ahead that it looks for one

float SteeringNow(engine::Object& vehicle) {
    if (auto* front = vehicle.FindInChildren("WCWheelFL"))
        if (auto* wheel = front->Get<engine::WheelCollider>()) return wheel->steerAngle / kLock;
    return 0;
}

engine::Object* OlderVehicle() {
    auto* manager = engine::World::Get().FindOfType<GameManager>();
    engine::Object* vehicle = manager ? manager->CurrentPlayer() : nullptr;
    return vehicle && vehicle->Get<BayParking>() ? vehicle : nullptr;
}

}  // namespace

bool OlderParking::ChooseObstacle() {
    engine::Object* vehicle = OlderVehicle();
    if (!vehicle) return false;
    const engine::Transform& t = vehicle->GetTransform();
    float best = kObstacleReach;
    obstacle = {};
    for (const char* tag : {content::kObstacleTag, content::kRailTag})
        for (engine::Object* o : engine::World::Get().FindAllWithTag(tag)) {
            auto* box = o->Get<engine::BoxCollider>();
            if (!box) continue;
            const Vec3 to = o->GetTransform().TransformPoint(box->center) - t.Position();
            const float d = glm::length(to);
            if (glm::dot(to, t.Forward()) > d * 0.5f && d < best) {
                best = d;
                obstacle = o;
            }
        }
    crashing = obstacle.Get() != nullptr;
    return crashing;
}

void OlderParking::Charge(engine::Object& vehicle) {
    engine::Object* target = obstacle.Get();
    auto* box = target ? target->Get<engine::BoxCollider>() : nullptr;
    if (!box) {
        hands.LetGo();
        return;
    }
    doing = "driving into the obstacle";
    const Vec3 local = vehicle.GetTransform().InverseTransformPoint(
        target->GetTransform().TransformPoint(box->center));
    const float wanted = std::clamp(std::atan2(local.x, std::max(local.z, 1.0f)) * 2, -1.0f, 1.0f);
    Steer(wanted, SteeringNow(vehicle));
    hands.Hold("btnBrake", false);
    hands.Hold("btnAccel", true);
}

bool OlderParking::Act() {
    ++frame;
    engine::Object* vehicle = OlderVehicle();
    if (!vehicle) return false;
    const State state = GameManager::Instance().currentGameState;
    if (state == State::CAMERAROTATION) {
        doing = "watching the end";
        hands.LetGo();
        if (frame - lastTap >= kTapEvery) {
            hands.Tap(engine::Vec2(640, 360));
            lastTap = frame;
        }
        return true;
    }
    engine::Object* bay = engine::Find(BayParking::kBayName);
    auto* body = vehicle->Get<engine::RigidBody>();
    if (state != State::GAMEPLAY || !bay || !body) {
        doing = "waiting";
        hands.LetGo();
        return true;
    }
    if (crashing) {
        Charge(*vehicle);
        return true;
    }
    const engine::Transform& t = vehicle->GetTransform();
    const engine::Transform& b = bay->GetTransform();
    const float speed = glm::dot(body->Velocity(), t.Forward());
    // How far along the bay's axis the vehicle is from its middle (negative: before it).
    const float along = glm::dot(t.Position() - b.Position(), b.Forward());
    const float distance = glm::distance(t.Position(), b.Position());

    Vec3 aim = b.Position() + b.Forward() * std::min(0.0f, along + kLookAhead);
    if (distance > kNearBay)
        if (engine::Object* r = engine::Find(content::kRoadObject))
            if (auto* road = r->Get<content::RoadNetwork>(); road && road->path) {
                const float s = road->path->Project(t.Position()).distance;
                aim = road->path->Surface(s + kLookAhead, road->halfWidth / 2);
            }
    Vec3 local = t.InverseTransformPoint(aim);
    float wanted = std::clamp(std::atan2(local.x, std::max(local.z, 1.0f)) * 2, -1.0f, 1.0f);
    const float now = SteeringNow(*vehicle);

    if (along > kPastBay) {
        // Rolled past: back up in reverse.
        doing = "backing into the bay";
        if (!::Steer::reverse && std::abs(speed) < 0.3f && frame - lastGear >= kGearEvery) {
            hands.Hold("btnAccel", false);
            hands.TapControl("Gear");
            lastGear = frame;
            return true;
        }
        Steer(-wanted, now);
        Pedals(-speed, ::Steer::reverse ? kCreep : 0, false);
        return true;
    }
    if (::Steer::reverse && frame - lastGear >= kGearEvery && along < kPastBay / 2 &&
        std::abs(speed) < 0.3f && std::abs(along) > kInBay) {
        hands.Hold("btnAccel", false);
        hands.TapControl("Gear");
        lastGear = frame;
        return true;
    }
    const float left = -along;  // metres to the middle
    float target = kCruise;
    if (left < 60) target = std::min(target, std::sqrt(2 * kBraking * std::max(0.0f, left)) + 0.3f);
    target = std::max(target, left > kInBay ? kCreep : 0.0f);
    const bool hold = std::abs(along) <= kInBay || (::Steer::reverse && along < kInBay);
    doing = hold ? "standing in the bay" : distance > kNearBay ? "driving to the bay" : "arriving";
    Steer(hold ? 0 : wanted, now);
    Pedals(::Steer::reverse ? -speed : speed, hold ? 0 : target, hold);
    return true;
}

void OlderParking::Steer(float target, float now) {
    hands.Hold("btlLeftsteer", target < now - kSteerBand);
    hands.Hold("btnRightSteer", target > now + kSteerBand);
}

void OlderParking::Pedals(float speed, float wanted, bool hold) {
    const bool accelerate = !hold && speed < wanted - 0.2f;
    const bool brake = hold || speed > wanted + 0.8f;
    hands.Hold("btnAccel", accelerate);
    hands.Hold("btnBrake", brake && !accelerate);
}

}  // namespace autopilot
