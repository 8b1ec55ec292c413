/*
 * Tracks which fingers hold a control and turns changes in that set into events: onPress when it
 * stops being empty, onRelease when it empties again. Hooks and handlers alike run through
 * World::Call.
 */
#include "engine/ui/Control.h"

namespace engine {

void Control::PointerDown(int finger, Vec2 pixel) {
    bool first = fingers.empty();
    if (!fingers.insert(finger).second) return;
    if (first) onPress.Fire(*this, "onPress", GetObject());
    World::Get().Call(*this, "press", [&] { Pressed(pixel); });
}

void Control::PointerMove(int finger, Vec2 pixel) {
    if (fingers.contains(finger)) World::Get().Call(*this, "drag", [&] { Dragged(pixel); });
}

// A finger not held here, for instance after ReleaseAll, is ignored, so its late lift gives
// neither a second release nor a click.
void Control::PointerUp(int finger, Vec2 /*pixel*/, bool click) {
    if (!fingers.erase(finger)) return;
    if (fingers.empty()) onRelease.Fire(*this, "onRelease", GetObject());
    if (click && interactable) {
        World::Get().Call(*this, "click", [&] { Clicked(); });
        onClick.Fire(*this, "onClick", GetObject());
    }
}

void Control::ReleaseAll() {
    if (fingers.empty()) return;
    fingers.clear();
    onRelease.Fire(*this, "onRelease", GetObject());
}

void Control::SetHovered(bool value) {
    if (hovered == value) return;
    hovered = value;
    if (value)
        onHoverEnter.Fire(*this, "onHoverEnter", GetObject());
    else
        onHoverExit.Fire(*this, "onHoverExit", GetObject());
}

Vec2 Control::ToLocal(Vec2 pixel) const {
    // The 1 makes the matrix's translation count.
    return Vec2(glm::inverse(layout.toPixels) * Vec3(pixel, 1));
}

}  // namespace engine
