#pragma once
/// A map piece that stands over the player's vehicle at its own height and takes the vehicle's
/// pitch and yaw.
///
/// Content sets nothing: the vehicle is taken at creation. A vehicle given back after a crash
/// replaces the one taken, so the piece stays over the vehicle being driven.

#include "engine/scene/Behaviour.h"

class Pointer : public engine::Behaviour {
public:
    engine::Ref<engine::Object> TargetObject;

    // State.
    bool tookVehicle = false;  // a vehicle was there at creation

private:
    void OnCreate() override;
    void OnFrame() override;
};
