#pragma once
/// The root of a widget tree: 720 units high at any resolution, as wide as the screen's shape
/// makes it (960 at 4:3, 1280 at 16:9, 1680 at 21:9). Canvases of higher sortOrder draw above
/// and take touches first.
///
/// Fields content sets: sortOrder.

#include "engine/ui/Widget.h"

namespace engine {

inline constexpr float kCanvasHeight = 720;

class Canvas : public Widget {
public:
    Canvas();

    int sortOrder = 0;

    /// Width in canvas units at the current screen.
    float Width() const { return kCanvasHeight * screen.x / screen.y; }
    float Height() const { return kCanvasHeight; }
    float PixelsPerUnit() const { return screen.y / kCanvasHeight; }
    Vec2 ScreenSize() const { return screen; }

private:
    friend class UiSystem;
    Vec2 screen{1280, 720};
};

}  // namespace engine
