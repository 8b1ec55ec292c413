#pragma once
/// Moves the chase camera's shared limits so that the vehicle stays in sight: while something
/// other than the vehicle's roof is in the middle of the picture the camera comes in and rises;
/// while the roof is in view and there is room behind the camera it goes back out and down.
/// Acts only in the chase view, through the camera on its own object while that camera is on.
///
/// Content sets: origin (where the ray back from the vehicle starts).

#include <string>

#include "engine/scene/Behaviour.h"

class CamCollisonWithRay : public engine::Behaviour {
public:
    /// Where the limits settle on an open road, with the roof in view and room behind.
    static constexpr float kRestDistance = 5.8f, kRestHeight = 2.4f;

    float factor = 0.02f;  // metres a frame that the limits move back out
    float minHeigh = kRestHeight;
    float maxHeight = 3.5f;
    float maxDistance = kRestDistance;
    engine::Ref<engine::Object> origin;

private:
    std::string lastSeen;  // what the view ray met last, as logged

    void OnLateFrame() override;
};
