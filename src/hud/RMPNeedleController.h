#pragma once
/// Swings the HUD's rev needle with the player vehicle's throttle: up while it is pressed, back
/// down while it is released, and to rest at a stop. Sits on the needle's own object.
///
/// Content sets nothing; the vehicle is found once the level has spawned it.

#include "engine/physics/VehicleController.h"
#include "engine/scene/Behaviour.h"

class RMPNeedleController : public engine::Behaviour {
public:
    engine::Ref<engine::Object> needle;  // its own object
    float needleValue = 0;               // deflection in degrees
    engine::Ref<engine::VehicleController> CarMain;

private:
    void OnStart() override;
    void OnFrame() override;
    engine::Routine WaitForPlayer();
};
