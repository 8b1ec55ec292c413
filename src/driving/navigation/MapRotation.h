#pragma once
/// A map piece that turns with the player's vehicle's yaw, keeping its own pitch.
///
/// Content sets nothing: the vehicle is taken once it exists.

#include "engine/scene/Behaviour.h"

class MapRotation : public engine::Behaviour {
public:
    engine::Ref<engine::Object> TargetObject;

private:
    void OnFrame() override;
};
