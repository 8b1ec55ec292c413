#pragma once
/// A cut-scene camera: when switched on it moves in two one-second steps to its middle and final
/// stops while it keeps looking at the thief's car.
///
/// Content sets: midCamera, finalCamera (their local positions are the stops), target.

#include "engine/scene/Behaviour.h"

class CameraAnimation : public engine::Behaviour {
public:
    static constexpr float kStepTime = 1;  // seconds

    engine::Ref<engine::Object> midCamera, finalCamera;
    engine::Ref<engine::Object> target;  // the thief car's "EmptyBodyThief"

private:
    void OnEnable() override;
    void OnLateFrame() override;
};
