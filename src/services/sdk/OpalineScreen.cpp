#include "services/sdk/OpalineScreen.h"

#include "engine/scene/Time.h"
#include "services/sdk/OpalineSdk.h"

namespace {

constexpr float kCanvasHeight = 720;

}  // namespace

void OpalineScreen::OnEnable() {
    OpalineSdk::Host::Drawing drawing;
    drawing.user = this;
    drawing.fillRect = [](void* user, float x, float y, float w, float h, uint32_t rgba, float r) {
        static_cast<OpalineScreen*>(user)->picture.push_back(
            {.position = {x, y}, .size = {w, h}, .cornerRadius = r, .rgba = rgba});
    };
    drawing.text = [](void* user, float x, float y, float size, uint32_t rgba, const char* text) {
        static_cast<OpalineScreen*>(user)->picture.push_back(
            {.isText = true, .position = {x, y}, .textSize = size, .rgba = rgba, .text = text});
    };
    if (measureText)
        drawing.textWidth = [](void* user, float size, const char* text) {
            return static_cast<OpalineScreen*>(user)->measureText(size, text);
        };
    OpalineSdk::Host::SetDrawing(&drawing);
}

void OpalineScreen::OnDisable() {
    OpalineSdk::Host::SetDrawing(nullptr);
    picture.clear();
}

void OpalineScreen::OnLateFrame() {
    // Game time, so that a paused game does not count towards the gap between interstitials.
    picture.clear();
    OpalineSdk::Host::Frame(engine::Time::DeltaTime(), canvasWidth, kCanvasHeight);
}

bool OpalineScreen::Tap(engine::Vec2 canvasPoint) {
    return OpalineSdk::Host::Tap(canvasPoint.x, canvasPoint.y);
}
