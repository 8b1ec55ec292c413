#pragma once
/// A map piece that stands over the player's vehicle at its own height and takes the vehicle's
/// pitch and yaw.
///
/// Content sets nothing: the vehicle is taken at creation.

#include "engine/scene/Behaviour.h"

class Pointer : public engine::Behaviour {
public:
    engine::Ref<engine::Object> TargetObject;

private:
    void OnCreate() override;
    void OnFrame() override;
};
