#include "traffic/Detectors.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "traffic/AI_Vehicle.h"
#include "traffic/SemiUnit.h"
#include "traffic/Vehicle_Control.h"

bool Vehicle_Detector::IsOtherCar(const engine::Collider& other, int ignoredId) {
    engine::Object& object = other.GetObject();
    if (!object.HasTag(Vehicle_Control::kTag)) return false;
    const auto* car = object.Get<Vehicle_Control>();
    return car && car->Vehicle_ID != ignoredId;
}

bool Vehicle_Detector::IsRedLight(const engine::Collider& other) {
    engine::Object& object = other.GetObject();
    if (!object.HasTag(SemiUnit::kTriggerTag)) return false;
    const auto* head = object.Get<SemiUnit>();
    return head && head->State == SemiUnit::kRed;
}

bool Vehicle_Detector::IsObstacleInLane(const engine::Collider& other) const {
    // Rocks beside the road and the catch below its edge are obstacles too, but not in the way.
    constexpr float kInLane = 1.6f;   // metres across from the detector's middle
    constexpr float kLargest = 6.0f;  // metres: anything longer or wider is part of the land
    if (!other.GetObject().HasTag(kObstacleTag)) return false;
    const engine::Bounds bounds = other.Bounds();
    if (bounds.Size().x > kLargest || bounds.Size().z > kLargest) return false;
    return std::abs(GetTransform().InverseTransformPoint(bounds.Center()).x) < kInLane;
}

bool Vehicle_Detector::IsHeldCar(const engine::Collider& other, int ignoredId) {
    if (!IsOtherCar(other, ignoredId)) return false;
    const auto* ai = other.GetObject().Get<AI_Vehicle>();
    return ai && !ai->isFreeNow && ai->Blocked_Time > 0;
}

bool Vehicle_Detector::Alert(const engine::Collider& other) {
    // A queue behind a car held by an obstacle is held by it too, and leaves unseen with it.
    const bool obstacle = IsObstacleInLane(other) || IsHeldCar(other, ID_Vehicle);
    if (!obstacle && other.Name() != kPlayerBody && !IsOtherCar(other, ID_Vehicle) &&
        !IsRedLight(other))
        return false;
    VehicleAlert = true;
    ObstacleAlert = ObstacleAlert || obstacle;
    return true;
}

void Vehicle_Detector::OnTriggerEnter(engine::Collider& other) {
    if (Alert(other)) SpinWheels(false);
}

void Vehicle_Detector::OnTriggerStay(engine::Collider& other) {
    Alert(other);
}

void Vehicle_Detector::OnTriggerExit(engine::Collider& other) {
    // A head lets the wheels go whatever it shows: it may have turned green while the car waited.
    if (other.Name() == kPlayerBody || IsOtherCar(other, ID_Vehicle) || IsObstacleInLane(other) ||
        other.GetObject().HasTag(SemiUnit::kTriggerTag))
        SpinWheels(true);
}

void Vehicle_Detector::SpinWheels(bool spin) {
    // Only this car's wheels: the cars in use all sit under one parent.
    if (auto* car = GetObject().GetInParent<Vehicle_Control>()) car->SpinWheels(spin);
}

void Sides_Detector::OnTriggerEnter(engine::Collider& other) {
    if (Vehicle_Detector::IsOtherCar(other, ID_Vehicle)) Invert = true;
}

void Sides_Detector::OnTriggerStay(engine::Collider& other) {
    if (Vehicle_Detector::IsOtherCar(other, ID_Vehicle)) Invert = true;
}

void Sides_Detector::OnTriggerExit(engine::Collider&) {
    Invert = false;
}
