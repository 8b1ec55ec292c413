/*
 * Turns a finger's x into a value and sends it through SetValue, which updates fill and handle
 * before firing the event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::Normalized() const {
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
    // The bounds are ordered first because std::clamp needs low <= high.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value;
    value = v;
    Show();
    if (changed && notify) onValueChanged.Fire(*this, "onValueChanged", GetObject(), value);
}

void Slider::Dragged(Vec2 pixel) {
    Vec2 local = ToLocal(pixel);
    float width = layout.max.x - layout.min.x;
    if (width <= 0) return;
    // From 0 to 10, a quarter of the way along gives 2.5, or 3 with wholeNumbers.
    SetValue(Lerp(minValue, maxValue, Clamp01((local.x - layout.min.x) / width)));
}

void Slider::Show() {
    float t = Normalized();
    if (Sprite* f = fill.Get()) {
        f->fill = FillMethod::Horizontal;
        f->fillAmount = t;
    }
    if (Widget* h = handle.Get()) {
        h->anchorMin.x = h->anchorMax.x = t;
        h->SetPosition(Vec2(0, h->Position().y));
    }
}

}  // namespace engine
