#pragma once
/// Turns its object towards a target after each frame, either gently or at once. The walking
/// passengers carry it, and the passenger logic sets the target to the door they walk to.
///
/// Content sets: target, damping, smooth.

#include "engine/scene/Behaviour.h"

class SmoothLookAt : public engine::Behaviour {
public:
    engine::Ref<engine::Object> target;
    float damping = 6;   // how fast the smooth turn closes in, per second
    bool smooth = true;  // false: the back of the object points at the target at once

private:
    void OnLateFrame() override;
};
