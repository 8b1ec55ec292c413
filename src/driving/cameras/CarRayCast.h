#pragma once
/// A wall sensor on a vehicle: each frame it measures how far ahead of it a wall is. Only
/// colliders named "walls" count as walls; anything else reads as far away.
///
/// Content sets nothing: the sensor looks along its object's forward direction.

#include "engine/scene/Behaviour.h"

class CarRayCast : public engine::Behaviour {
public:
    static constexpr float kRange = 100;  // metres; also the reading of anything but a wall

    float distance = 0;  // the last reading; kept while the ray hits nothing

private:
    void OnFrame() override;
};
