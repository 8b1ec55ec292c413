#pragma once
/// Holds the camera that a loop section of the road switches on while the vehicle is inside it.
///
/// Content sets: loopCam.

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

class SwitchToLoopCam : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> loopCam;
};
