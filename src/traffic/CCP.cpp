#include "traffic/CCP.h"

#include <charconv>

#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "traffic/AI_Vehicle.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/Vehicle_Control.h"

namespace {

constexpr const char* kPrefix = "PD0";
constexpr size_t kNumberFrom = 3;     // the number follows "PD0"
constexpr int kDefaultSpawnBase = 3;  // seconds, when the point gives none
constexpr float kDropHeight = 3.5f;   // a car comes down onto the road from this high
constexpr float kClearAround = 15;    // metres round the drop that no car may be in
constexpr float kStartSpeed = 0.5f;
constexpr int kMinSpeedLimit = 8, kMaxSpeedLimit = 19;
constexpr int kMinIntervalFactor = 5, kMaxIntervalFactor = 9;

/// A whole number from `min` to `max`, both included.
int Draw(int min, int max) {
    return engine::Random::Range(min, max + 1);
}

}  // namespace

std::string CCP::NameOf(int number) {
    return kPrefix + std::to_string(number);
}

int CCP::NumberOf(std::string_view name) {
    int number = 0;
    if (name.size() > kNumberFrom)
        std::from_chars(name.data() + kNumberFrom, name.data() + name.size(), number);
    return number;
}

void CCP::OnStart() {
    TimeSpwan = 1;
    if (MaxTimeSpawn == 0) MaxTimeSpawn = kDefaultSpawnBase;
    NumberCCP = NumberOf(Name());
    // The tools' link line is for laying the road out, not for playing on it.
    if (auto* line = GetObject().Get<engine::LineRenderer>()) engine::World::Get().Destroy(*line);
}

void CCP::OnFrame() {
    if (!Spawn_Direction1 && !Spawn_Direction2) return;
    if (TimeSpwan > 0) {
        TimeSpwan -= engine::Time::DeltaTime();
        return;
    }
    if (MainTEM && !MainTEM->Car_Prefabs_Obj.empty())
        Spawn();
    else
        engine::log::Info(
            "There are no Cars on Traffic Editor Manager Prefabs list. Please add new Cars.");
    const int factor = Draw(kMinIntervalFactor, kMaxIntervalFactor);
    TimeSpwan = static_cast<float>(Draw(MaxTimeSpawn, factor * MaxTimeSpawn - 1));
}

void CCP::Spawn() {
    const engine::Vec3 start = GetTransform().Position() + engine::Vec3(0, kDropHeight, 0);
    // Cars come down out of the player's sight, but where the player will meet them; else the
    // countdown starts over.
    if (!Vehicle_Control::OutOfPlayersSight(start) ||
        Vehicle_Control::FromPlayer(start) > Vehicle_Control::kTrafficReach)
        return;
    Vehicle_Control* car = nullptr;
    for (const engine::Ref<engine::Object>& entry : MainTEM->Car_Pool) {
        engine::Object* object = entry.Get();
        auto* control = object ? object->Get<Vehicle_Control>() : nullptr;
        if (!control) continue;
        // Nor onto a car, or just ahead of one, that is here already.
        if (!control->isFreeNow &&
            glm::length(object->GetTransform().Position() - start) < kClearAround)
            return;
        if (!car && control->isFreeNow) car = control;
    }
    if (!car) return;
    engine::Object& object = car->GetObject();
    object.SetParent(&MainTEM->GenerateChild("SpawnedCars"));
    object.GetTransform().SetPositionAndRotation(start, engine::Quat(1, 0, 0, 0));
    car->Opposite_Direction = Spawn_Direction2;
    car->Current_CCP = NumberCCP;
    car->CPP_C = this;
    car->ChangingGears = true;
    car->Aceleration = kStartSpeed;
    car->Max_Aceleration = static_cast<float>(Draw(kMinSpeedLimit, kMaxSpeedLimit));
    car->Lane = Draw(1, std::max(1, Lanes));
    car->initialize();
    car->FaceTravel();
    auto* ai = object.Get<AI_Vehicle>();
    if (ai) {
        ai->Speed_Reduce = false;
        ai->Changing_Lane_Time = 0;
        ai->deviation_of_vehicle = false;
        ai->Initiate = false;
        ai->Backing_Off = false;
        ai->Standoff_Time = 0;
        ai->isFreeNow = false;
    }
    car->isFreeNow = false;
    if (auto* body = object.Get<engine::RigidBody>()) {
        body->isKinematic = false;
        body->useGravity = true;
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
    NVehicle = &object;
}
