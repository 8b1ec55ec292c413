#pragma once
/// Who leaves and who boards at each stop of a level, and the poll that hands the road back to
/// the vehicle once nobody is walking any more.
///
/// Set by content: passengers (each with a PassengerControl).

#include <vector>

#include "engine/scene/Behaviour.h"

class PassengersControler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> passengers;

    int currentParkingLot = 0;    // the stop being served
    int passengerExistInBus = 0;  // riders on board
    engine::Ref<engine::Object> BusDoorExit;
    int totalParkingLots = 0;

    /// The exchange at the current stop: riders for it step out, those waiting there board.
    void checkPassengerDrop();
    int getPassengerExistInBus() const { return passengerExistInBus; }

private:
    void OnStart() override;
    /// Polls until nobody walks, then gives the road back to the vehicle.
    engine::Routine WaitForTheWalkers();
};
