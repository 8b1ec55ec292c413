#pragma once
/// A level driven in a vehicle of its own (a bus ride's coach) in place of the garage's. While
/// the level's scene is up the current vehicle is the level's; the garage's comes back when the
/// scene goes, so that the menus, a retry and the next level find the player's own choice again.

#include "engine/scene/Behaviour.h"

class StandInVehicle : public engine::Behaviour {
public:
    /// Makes `vehicle` (1-based) the current vehicle until this behaviour's object is destroyed.
    void StandIn(int vehicle);

    int garageVehicle = 0;  // the player's own choice, 0 until a vehicle stands in for it

private:
    void OnDestroy() override;
};
