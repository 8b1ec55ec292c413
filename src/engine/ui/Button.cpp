/*
 * Picks the tint to draw with: disabled wins over pressed, and pressed over hovered.
 */
#include "engine/ui/Button.h"

namespace engine {

Color Button::DrawColor() const {
    if (!interactable) return Color(Vec3(color) * 0.6f, color.w);
    if (IsPressed()) return color * pressedTint;
    if (IsHovered()) return glm::min(color * hoverTint, Color(1));
    return color;
}

}  // namespace engine
