#pragma once
/// Keeps its object at a fixed offset from the main camera, whichever camera that is: the
/// snowfall around the view, the peaks on the horizon that never come nearer.
///
/// Content sets: offset.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace content {

class FollowMainCamera : public engine::Behaviour {
public:
    engine::Vec3 offset{0};  // world space, metres from the camera

private:
    void OnStart() override { Follow(); }
    void OnLateFrame() override { Follow(); }
    void Follow();
};

}  // namespace content
