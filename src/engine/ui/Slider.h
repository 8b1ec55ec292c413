#pragma once
/// A control whose value follows a finger along it from left to right. It fills its fill sprite
/// and moves its handle to match.
///
/// Fields content sets: minValue, maxValue, wholeNumbers, value, fill, handle, and the handlers
/// of onValueChanged.

#include "engine/ui/Control.h"

namespace engine {

class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Ref<Sprite> fill;    // filled horizontally up to the value
    Ref<Widget> handle;  // its x follows the value

    Event<Object&, float> onValueChanged;

    void SetValue(float v, bool notify = true);
    /// The value as 0..1 along the slider.
    float Normalized() const;

protected:
    void OnStart() override { Show(); }
    void Pressed(Vec2 pixel) override { Dragged(pixel); }
    void Dragged(Vec2 pixel) override;

private:
    void Show();
};

}  // namespace engine
