#pragma once
/// A wall sensor on a vehicle: each frame it measures how far ahead of it a wall is. Only
/// colliders named "walls" count as walls; anything else reads as far away.
///
/// Content sets nothing: the sensor looks along its object's forward direction.

#include "engine/scene/Behaviour.h"

class CarRayCast : public engine::Behaviour {
public:
    static constexpr float kRange = 100;  // metres; also the reading of anything but a wall

    /// The last reading, kept while the ray hits nothing. It starts as an open road: a sensor
    /// that has met nothing yet must not bring the chase camera right up to the vehicle.
    float distance = kRange;

private:
    void OnFrame() override;
};
