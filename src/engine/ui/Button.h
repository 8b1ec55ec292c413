#pragma once
/// A control that is clicked: press, release, click and hover events, a pressed look (its tint
/// darkens and its children sink), and an optional key that acts as one more finger, so that W
/// holds the accelerator as a thumb would.
///
/// Fields content sets: pressedTint, hoverTint, pressedOffset, and those of Control and Sprite.

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color hoverTint{1.06f, 1.06f, 1.06f, 1};
    float pressedOffset = 0;  // canvas units the children sink while pressed

protected:
    Color DrawColor() const override;
    Vec2 ChildOffset() const override { return IsPressed() ? Vec2(0, -pressedOffset) : Vec2(0); }
};

}  // namespace engine
