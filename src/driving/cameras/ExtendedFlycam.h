#pragma once
/// A developer's free camera: the mouse turns it, the movement keys fly it along its own axes
/// (faster with shift, slower with control), Q climbs and E sinks, End frees or locks the cursor.
///
/// Content sets the speeds; the turn starts from rotationX and rotationY.

#include "engine/scene/Behaviour.h"

class ExtendedFlycam : public engine::Behaviour {
public:
    float cameraSensitivity = 90;  // degrees a second for a full mouse step
    float climbSpeed = 4;          // metres a second
    float normalMoveSpeed = 10;    // metres a second
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 3;

    float rotationX = 0;  // yaw, degrees
    float rotationY = 0;  // pitch, degrees, up positive, within -90..90

    /// The mouse's movement in the units the sensitivity is for: a tenth of a pixel.
    static constexpr float kMouseUnitsPerPixel = 0.1f;

private:
    void OnStart() override;
    void OnFrame() override;
};
