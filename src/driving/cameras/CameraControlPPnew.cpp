#include "driving/cameras/CameraControlPPnew.h"

#include "engine/platform/Log.h"

namespace {

// Where the panel starts: a camera well back and high, to tune from.
constexpr float kPanelHeight = 4.8f;
constexpr float kPanelDistance = 11.7f;
constexpr float kTapStep = 0.2f;
constexpr float kHeldStep = 0.3f;  // a frame

}  // namespace

void CameraControlPPnew::OnStart() {
    height = kPanelHeight;
    distance = kPanelDistance;
    ShowValues();
}

void CameraControlPPnew::OnClick() {
    const std::string& name = Name();
    if (name == "Up")
        height += kTapStep;
    else if (name == "Down")
        height -= kTapStep;
    else if (name == "Left")
        distance += kTapStep;
    else if (name == "Right")
        distance -= kTapStep;
    ShowValues();
}

void CameraControlPPnew::ShowValues() {
    if (engine::Label* label = heightLabel.Get()) label->text = fmt::format("H: {:.1f}", height);
    if (engine::Label* label = distanceLabel.Get())
        label->text = fmt::format("D: {:.1f}", distance);
}

void CameraControlPP::OnPress(bool pressed) {
    engine::log::Info("************************");
    held = pressed;
}

void CameraControlPP::OnFrame() {
    if (!held) return;
    const std::string& name = Name();
    if (name == "Up")
        height += kHeldStep;
    else if (name == "Down")
        height -= kHeldStep;
    else if (name == "Left")
        distance += kHeldStep;
    else if (name == "Right")
        distance -= kHeldStep;
}
