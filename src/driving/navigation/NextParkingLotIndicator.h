#pragma once
/// A flat arrow on the HUD that turns, on the screen, towards the bay to park in (the active
/// object tagged "ParkingLot") from the vehicle tagged "Player2".
///
/// Content sets nothing; the arrow's sprite points left at no rotation.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class NextParkingLotIndicator : public engine::Behaviour {
public:
    /// The angle, in degrees, at which the sprite points when it is not turned.
    enum class FacingDirection { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

    engine::Ref<engine::Object> target, car;
    float previousDistance = 0;

    static constexpr float kTurnRate = 10;  // of the way to the bearing, per second

private:
    void OnEnable() override;
    void OnFrame() override;
    /// The bay and the vehicle, once more when the bay parked in is gone.
    void FindThem();
};
