#pragma once
/// Shows a scene through its cameras in turn, each for TimeSwitch seconds, and says which one is
/// on in a small text area.
///
/// Content sets: Cam (the cameras, in turn), TimeSwitch (seconds; 0 means 5).

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

class CameraSwitch : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Camera>> Cam;
    float TimeSwitch = 0;

    // State.
    int Current = 0;
    float Countdown = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};
