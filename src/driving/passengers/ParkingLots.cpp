#include "driving/passengers/ParkingLots.h"

#include "driving/navigation/MapHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kTrigger = "Parking";
constexpr const char* kMarker = "stopp";

void SetTriggerActive(engine::Object* stop, bool active) {
    if (!stop) return;
    if (engine::Object* trigger = stop->Child(kTrigger)) trigger->SetActive(active);
}

}  // namespace

void ParkingLots::OnStart() {
    // The route always opens at its first stop; the others wait their turn.
    for (size_t i = 0; i < parkingIndicators.size(); ++i)
        SetTriggerActive(parkingIndicators[i].Get(), i == 0);
    MarkCurrentStop();
}

bool ParkingLots::NextParking() {
    ++currentParking;
    if (currentParking >= int(parkingIndicators.size())) return true;
    SetTriggerActive(parkingIndicators[size_t(currentParking)].Get(), true);
    MarkCurrentStop();
    return false;
}

void ParkingLots::MarkCurrentStop() {
    if (currentParking < 0 || currentParking >= int(parkingIndicators.size())) return;
    engine::Object* stop = parkingIndicators[size_t(currentParking)].Get();
    bool marked = false;
    // Looked for among the map's markers: a plain object of that name may stand in a level too.
    for (MapHandler* marker : engine::World::Get().FindAllOfType<MapHandler>())
        if (marker->Name() == kMarker) {
            marker->target = stop;
            marked = true;
        }
    if (!marked) engine::log::Info("ParkingLots: no stop marker \"{}\" on the minimap", kMarker);
}
