/*
 * Walks a level through its stops in order, switching on the trigger of each new stop and moving
 * the minimap's goal along with it.
 */
#include "driving/passengers/ParkingLots.h"

#include "driving/navigation/MapHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kTrigger = "Parking";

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
    // With three stops, the call made at stop 2 raises the index to 3 and returns true before
    // anything is switched on. The index then stays past the end, which MarkCurrentStop checks
    // for.
    ++currentParking;
    if (currentParking >= int(parkingIndicators.size())) return true;
    SetTriggerActive(parkingIndicators[size_t(currentParking)].Get(), true);
    MarkCurrentStop();
    return false;
}

void ParkingLots::MarkCurrentStop() {
    if (currentParking < 0 || currentParking >= int(parkingIndicators.size())) return;
    if (!MapHandler::MarkGoal(parkingIndicators[size_t(currentParking)].Get()))
        engine::log::Info("ParkingLots: no stop marker \"stopp\" on the minimap");
}
