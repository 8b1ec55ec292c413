#pragma once
/// Keeps a vehicle from staying on its side or its roof: once it rolls 60 degrees or more either
/// way it is turned back upright, a little each frame, and lifted while it lies on its roof.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class CarBalance : public engine::Behaviour {
public:
    bool doLerp = false;                  // being turned back upright
    engine::Quat toRotation{1, 0, 0, 0};  // the upright target

private:
    void OnFrame() override;
};
