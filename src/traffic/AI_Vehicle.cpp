#include "traffic/AI_Vehicle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Math.h"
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
}

void AI_Vehicle::Comparing_Other_Vehicles() {
    Speed_Reduce = false;
    bool obstacle = false;
    std::vector<Vehicle_Detector*> detectors;
    GetObject().GetAllInChildren(detectors);
    for (Vehicle_Detector* detector : detectors) {
        if (!detector->VehicleAlert) continue;
        if (!deviation_of_vehicle) {
            deviation_of_vehicle = true;
            Changing_Lane_Time = 0;
        }
        Speed_Reduce = true;
        obstacle = obstacle || detector->ObstacleAlert;
        detector->VehicleAlert = detector->ObstacleAlert = false;
    }
    Blocked_Time = obstacle ? Blocked_Time + engine::Time::DeltaTime() : 0;
    std::vector<Sides_Detector*> sides;
    GetObject().GetAllInChildren(sides);
    for (Sides_Detector* side : sides) side->Invert = false;
}

void AI_Vehicle::LaneDraw(Vehicle_Control& car) {
    if (Changing_Lane_Time <= 0) {
        const engine::Object* point = engine::World::Get().Find(CCP::NameOf(car.Current_CCP));
        const CCP* ccp = point ? point->Get<CCP>() : nullptr;
        const int lanes = ccp ? std::max(1, ccp->Lanes) : 1;
        if (Draw(1, kLaneDrawSides) == Draw(1, kLaneDrawSides) &&
            car.Vector_Size >= kMinLaneSegment) {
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
