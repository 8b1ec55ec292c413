#include "traffic/AI_Vehicle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "traffic/CCP.h"
#include "traffic/Detectors.h"
#include "traffic/Vehicle_Control.h"

namespace {

constexpr float kAcceleration = 3.75f;             // per second
constexpr float kAlertShare = 1.5f;                // an alert takes the speed over this
constexpr int kLaneDrawSides = 14;                 // two equal draws of 1..14 make a lane change
constexpr float kMinLaneSegment = 11;              // metres of segment a lane change needs
constexpr int kMinLaneWait = 7, kMaxLaneWait = 9;  // seconds to the next draw
constexpr float kLaneTimerSpeed = 0.25f;           // the timer runs only above this speed
constexpr float kLineShare = 0.5f;                 // of the way to the lane line each frame
// Giving way to the player's vehicle met head on in the car's lane (out passing, say): after
// standing this long, the car backs off at this speed while the vehicle is within the first
// reach (middle to middle), at most this far, and waits while it is within the second.
constexpr float kStandoffSeconds = 3;
constexpr float kStandingSpeed = 0.1f;
constexpr float kBackingSpeed = 2;
constexpr float kBackOffReach = 16;
constexpr float kWaitReach = 30;
constexpr float kMostBackOff = 60;
constexpr float kInLane = 2.2f;   // metres across between the two middles: in each other's way
constexpr float kHeadOn = -0.5f;  // the cosine between two headings that face each other
constexpr float kSameWay = 0.5f;  // ... and between two that go one way
constexpr float kRearGap = 7.5f;  // middle to middle, to a car behind

/// A whole number from `min` to `max`, both included.
int Draw(int min, int max) {
    return engine::Random::Range(min, max + 1);
}

}  // namespace

void AI_Vehicle::OnFrame() {
    auto* car = GetObject().Get<Vehicle_Control>();
    if (isFreeNow || !car) return;
    if (!Initiate) {
        if (car->Normal != engine::Vec2(0)) {
            const engine::Vec3 at = GetTransform().Position();
            GetTransform().SetPosition({car->Normal.x, at.y, car->Normal.y});
            Initiate = true;
        }
        return;
    }
    Comparing_Other_Vehicles();
    if (Blocked_Time >= Vehicle_Control::kRecycleSeconds &&
        Vehicle_Control::OutOfPlayersSight(GetTransform().Position())) {
        Blocked_Time = 0;
        car->CustomDestroy();
        return;
    }
    if (!DoNot_ChangingLane) LaneDraw(*car);
    Segue_Linha(*car);
    car->Aceleration += kAcceleration * engine::Time::DeltaTime();
    if (Speed_Reduce)
        car->Aceleration = std::max(0.0f, car->Aceleration - car->Aceleration / kAlertShare);
    GiveWay(*car);
}

AI_Vehicle::Facing AI_Vehicle::Ahead(float reach) const {
    const engine::Transform& t = GetTransform();
    auto inTheWay = [&](const engine::Transform& other) {
        const engine::Vec3 at = t.InverseTransformPoint(other.Position());
        return at.z > 0 && at.z < reach && std::abs(at.x) < kInLane;
    };
    auto heading = [&](const engine::Transform& other) {
        engine::Vec3 a = t.Forward(), b = other.Forward();
        a.y = b.y = 0;
        return glm::dot(glm::normalize(a), glm::normalize(b));
    };
    engine::World& world = engine::World::Get();
    if (const engine::Object* player = world.Find(Vehicle_Detector::kPlayerBody)) {
        const engine::Transform& p = player->GetTransform();
        if (inTheWay(p) && heading(p) < kHeadOn) return Facing::player;
    }
    for (const AI_Vehicle* other : world.FindAllOfType<AI_Vehicle>()) {
        if (other == this || other->isFreeNow || !other->Backing_Off) continue;
        const engine::Transform& o = other->GetTransform();
        if (inTheWay(o) && heading(o) > kSameWay) return Facing::backingCar;
    }
    return Facing::nothing;
}

bool AI_Vehicle::RearClear() const {
    const engine::Transform& t = GetTransform();
    for (const Vehicle_Control* other : engine::World::Get().FindAllOfType<Vehicle_Control>()) {
        if (other->isFreeNow || &other->GetObject() == &GetObject()) continue;
        const engine::Vec3 at = t.InverseTransformPoint(other->GetTransform().Position());
        if (at.z < 0 && at.z > -kRearGap && std::abs(at.x) < kInLane) return false;
    }
    return true;
}

void AI_Vehicle::GiveWay(Vehicle_Control& car) {
    const float dt = engine::Time::DeltaTime();
    if (!Backing_Off) {
        // Only a standing car gives way; the queue behind one that does backs with it at once.
        const Facing facing =
            car.Aceleration < kStandingSpeed ? Ahead(kBackOffReach) : Facing::nothing;
        Standoff_Time = facing == Facing::player ? Standoff_Time + dt : 0;
        if (Standoff_Time < kStandoffSeconds && facing != Facing::backingCar) return;
        Backing_Off = true;
        Standoff_Time = Backed = 0;
        engine::log::Info("traffic: car {} gives way to {}", car.Vehicle_ID,
                          facing == Facing::player ? "the player's vehicle" : "the car ahead");
    }
    if (Ahead(kWaitReach) == Facing::nothing) {
        Backing_Off = false;
        car.SpinWheels(true);
        return;
    }
    const bool back =
        Ahead(kBackOffReach) != Facing::nothing && Backed < kMostBackOff && RearClear();
    car.Aceleration = back ? -kBackingSpeed : 0;
    if (back) Backed += kBackingSpeed * dt;
    car.SpinWheels(back, true);
}

void AI_Vehicle::FindDetectors() {
    if (detectorsFound) return;
    detectorsFound = true;
    std::vector<Vehicle_Detector*> front;
    GetObject().GetAllInChildren(front, true);
    detectors.assign(front.begin(), front.end());
    std::vector<Sides_Detector*> beside;
    GetObject().GetAllInChildren(beside, true);
    sides.assign(beside.begin(), beside.end());
}

void AI_Vehicle::Comparing_Other_Vehicles() {
    Speed_Reduce = false;
    bool obstacle = false;
    FindDetectors();
    // A detector switched off with its object reports nothing.
    auto on = [](auto* detector) { return detector && detector->GetObject().ActiveInHierarchy(); };
    for (const engine::Ref<Vehicle_Detector>& ref : detectors) {
        Vehicle_Detector* detector = ref.Get();
        if (!on(detector) || !detector->VehicleAlert) continue;
        if (!deviation_of_vehicle) {
            deviation_of_vehicle = true;
            Changing_Lane_Time = 0;
        }
        Speed_Reduce = true;
        obstacle = obstacle || detector->ObstacleAlert;
        detector->VehicleAlert = detector->ObstacleAlert = false;
    }
    Blocked_Time = obstacle ? Blocked_Time + engine::Time::DeltaTime() : 0;
    for (const engine::Ref<Sides_Detector>& ref : sides)
        if (Sides_Detector* side = ref.Get(); on(side)) side->Invert = false;
}

void AI_Vehicle::LaneDraw(Vehicle_Control& car) {
    if (Changing_Lane_Time <= 0) {
        const engine::Object* point = engine::World::Get().Find(CCP::NameOf(car.Current_CCP));
        const CCP* ccp = point ? point->Get<CCP>() : nullptr;
        const int lanes = ccp ? std::max(1, ccp->Lanes) : 1;
        const int first = Draw(1, kLaneDrawSides), second = Draw(1, kLaneDrawSides);
        if (first == second && car.Vector_Size >= kMinLaneSegment) {
            const int r = Draw(1, 4);
            car.Lane = std::clamp(car.Lane + (r <= 2 ? -1 : 1), 1, lanes);
            Changing_Lane_Time = static_cast<float>(Draw(kMinLaneWait, kMaxLaneWait));
        }
    } else if (car.Aceleration > kLaneTimerSpeed) {
        Changing_Lane_Time -= engine::Time::DeltaTime();
        if (Changing_Lane_Time <= 0) deviation_of_vehicle = false;
    }
}

void AI_Vehicle::Segue_Linha(const Vehicle_Control& car) {
    const engine::Vec2 v = UTL.Vector(car.Fake_CCP1, car.Fake_CCP2);
    engine::Vec3 p = GetTransform().Position();
    if (std::abs(v.y) <= std::abs(v.x)) {
        const float z = car.Fake_CCP1.y + (p.x - car.Fake_CCP1.x) / v.x * v.y;
        if (!std::isfinite(z)) return;
        p.z += (z - p.z) * kLineShare;
    } else {
        const float x = car.Fake_CCP1.x + (p.z - car.Fake_CCP1.y) / v.y * v.x;
        if (!std::isfinite(x)) return;
        p.x += (x - p.x) * kLineShare;
    }
    GetTransform().SetPosition(p);
}
