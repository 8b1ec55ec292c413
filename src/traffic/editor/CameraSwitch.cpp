/*
 * Keeps one slot of the camera list enabled at a time and moves on when a countdown runs out,
 * wrapping at the end of the list. The slot's number, counted from 1, is drawn each frame while
 * the immediate UI exists.
 */
#include "traffic/editor/CameraSwitch.h"

#include <string>

#include "engine/scene/Time.h"
#include "engine/ui/Immediate.h"

namespace {
constexpr float kDefaultSwitch = 5;  // seconds
}

void CameraSwitch::OnStart() {
    if (TimeSwitch == 0) TimeSwitch = kDefaultSwitch;
    Countdown = TimeSwitch;
    Current = 0;
    for (size_t i = 0; i < Cam.size(); ++i)
        if (Cam[i]) Cam[i]->SetEnabled(i == 0);
}

void CameraSwitch::OnFrame() {
    if (Cam.empty()) return;
    Countdown -= engine::Time::DeltaTime();
    if (Countdown <= 0) {
        if (Cam[size_t(Current)]) Cam[size_t(Current)]->SetEnabled(false);
        // A null slot still takes its full turn. Restarting from TimeSwitch below drops whatever
        // the last frame overran.
        Current = (Current + 1) % int(Cam.size());
        if (Cam[size_t(Current)]) Cam[size_t(Current)]->SetEnabled(true);
        Countdown = TimeSwitch;
    }
    if (!engine::Immediate::Exists()) return;
    // The text area's 40 units high hold the text; the window's title goes over them.
    if (engine::Immediate::Begin("Cameras", {10, 10}, {100, 40 + engine::Immediate::kTitleBar}))
        engine::Immediate::Text("Camera: " + std::to_string(Current + 1));
    engine::Immediate::End();
}
