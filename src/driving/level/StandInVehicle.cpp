#include "driving/level/StandInVehicle.h"

#include "core/UserPrefs.h"

void StandInVehicle::StandIn(int vehicle) {
    if (garageVehicle == 0) garageVehicle = UserPrefs::currentVehicle;
    UserPrefs::currentVehicle = vehicle;
}

void StandInVehicle::OnDestroy() {
    if (garageVehicle != 0) UserPrefs::currentVehicle = garageVehicle;
}
