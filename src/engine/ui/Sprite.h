#pragma once
/// A sprite from the atlas by name, tinted, stretched to the widget (nine-sliced where it has a
/// border) and optionally filled part way: horizontally, vertically or round from the top.
/// Without a name it is a plain rectangle of its colour, as a popup's dim backdrop is.
/// It takes touches, and so hides what is under it, unless raycastTarget is turned off.
///
/// Fields content sets: sprite, color, sliced, fill, fillAmount, fillFromEnd.

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Sprite : public Widget {
public:
    Sprite() { raycastTarget = true; }

    std::string sprite;  // name in the atlas; empty is a plain rectangle
    Color color = kWhite;
    bool sliced = true;  // nine-sliced where the sprite has a border
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;      // 0..1
    bool fillFromEnd = false;  // right to left, top down, anticlockwise

protected:
    void Emit(UiBatch& batch) override;
    bool DrawsSomething() const override;
    /// What is drawn: the colour, which controls tint (a pressed button darkens).
    virtual Color DrawColor() const { return color; }

private:
    void EmitRadial(UiBatch& batch, const std::shared_ptr<const Image>& image, Color c);
};

}  // namespace engine
