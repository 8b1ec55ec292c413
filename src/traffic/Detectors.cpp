#include "traffic/Detectors.h"

#include "engine/physics/Collider.h"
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

void Vehicle_Detector::OnTriggerEnter(engine::Collider& other) {
    if (other.Name() == kPlayerBody || IsOtherCar(other, ID_Vehicle) || IsRedLight(other)) {
        VehicleAlert = true;
        SpinWheels(false);
    }
}

void Vehicle_Detector::OnTriggerStay(engine::Collider& other) {
    if (other.Name() == kPlayerBody || IsOtherCar(other, ID_Vehicle) || IsRedLight(other))
        VehicleAlert = true;
}

void Vehicle_Detector::OnTriggerExit(engine::Collider& other) {
    // A head lets the wheels go whatever it shows: it may have turned green while the car waited.
    if (other.Name() == kPlayerBody || IsOtherCar(other, ID_Vehicle) ||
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
