#pragma once
/// A level's stops in route order. Only the current stop's "Parking" trigger is live, and the
/// minimap's stop marker points at it.
///
/// Set by content: parkingIndicators (each stop has a child trigger named "Parking"),
/// currentParking.

#include <vector>

#include "engine/scene/Behaviour.h"

class ParkingLots : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> parkingIndicators;
    int currentParking = 0;

    /// Moves on to the next stop; true when the stop just served was the last.
    bool NextParking();

private:
    void OnStart() override;
    /// Points the minimap's "stopp" marker at the current stop.
    void MarkCurrentStop();
};
