#pragma once
/// On the main camera: the pose that the steering wheel object "Steer" takes in each camera view,
/// so that it sits where the driver sees it.
///
/// Content sets: reset, top, near (placements whose local position, rotation and scale are used).

#include "engine/scene/Behaviour.h"

class CameraCollision : public engine::Behaviour {
public:
    engine::Ref<engine::Object> reset;  // the chase view
    engine::Ref<engine::Object> top;
    engine::Ref<engine::Object> near;  // the head view
};
