#include "driving/cameras/CameraControlPPnew.h"

#include "engine/platform/Log.h"

namespace {

// Where the panel starts: a camera well back and high, to tune from.
constexpr float kPanelHeight = 4.8f;
constexpr float kPanelDistance = 11.7f;
constexpr float kTapStep = 0.2f;
constexpr float kHeldStep = 0.3f;  // a frame

/// Which way a panel button moves the height and the distance: Up and Down the height, Left
/// further back and Right nearer.
struct Direction {
    float height = 0, distance = 0;
};
Direction DirectionOf(const std::string& button) {
    if (button == "Up") return {1, 0};
    if (button == "Down") return {-1, 0};
    if (button == "Left") return {0, 1};
    if (button == "Right") return {0, -1};
    return {};
}

}  // namespace

void CameraControlPPnew::OnStart() {
    height = kPanelHeight;
    distance = kPanelDistance;
    ShowValues();
}

void CameraControlPPnew::OnClick() {
    Direction d = DirectionOf(Name());
    height += d.height * kTapStep;
    distance += d.distance * kTapStep;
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
    Direction d = DirectionOf(Name());
    height += d.height * kHeldStep;
    distance += d.distance * kHeldStep;
}
