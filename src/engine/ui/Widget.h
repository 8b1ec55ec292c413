#pragma once
/// The base of every widget: a rectangle in canvas units placed against its parent's rectangle,
/// with alpha that multiplies down the tree, a draw depth among its siblings and hit testing.
///
/// Placement follows the usual anchor model. `anchorMin` and `anchorMax` are fractions of the
/// parent's rectangle; where they meet, the widget keeps `size`, and where they differ it
/// stretches and `size` is added to the stretch. The pivot (a fraction of the widget) sits at the
/// anchor plus the position. Position, scale and rotation about z are the object's local
/// transform, so tweens move, scale and turn widgets; a scale such as (33, 82, 1) set on a widget
/// of size 1 makes it 33 by 82 units. One widget per object; an object without one passes its
/// parent's rectangle on. A widget is visible while its object is active and it is enabled.
///
/// Fields content sets: anchorMin, anchorMax, pivot, size, depth, alpha, raycastTarget, touchable.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBatch.h"

namespace engine {

class Canvas;

/// Where a widget sits in its parent; the pivot goes to the same place.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    Stretch,        // fills the parent; size is a margin (negative shrinks)
    StretchTop,     // full width along the top
    StretchBottom,  // full width along the bottom
};

/// Where a widget was placed by the last layout pass.
struct WidgetLayout {
    Mat3 toPixels{1};  // the widget's own units to screen pixels
    Vec2 min{0};       // the rectangle in its own units (the pivot at 0)
    Vec2 max{0};
    float alpha = 1;  // its own alpha times that of everything above it
    bool visible = false;
    bool touchable = true;
    uint32_t order = 0;  // in the frame's drawing order
    uint64_t pass = 0;   // the layout pass that placed it; older means it was not reached
};

class Widget : public Behaviour {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 size{1, 1};             // so that a scale set by game code is the size, as it means it
    int depth = 0;               // drawn above siblings of lower depth
    float alpha = 1;             // multiplies everything drawn at and below it
    bool raycastTarget = false;  // its rectangle takes touches (and hides what is under it)
    bool touchable = true;       // when false, nothing at or below it takes touches

    /// Anchors and pivot at an edge, a corner, the centre, or stretched.
    void SetAnchor(Anchor anchor);
    Vec2 Position() const { return Vec2(GetTransform().LocalPosition()); }
    void SetPosition(Vec2 p);
    void SetScale(Vec2 s);

    // The last layout; UiSystem lays every canvas out before events, drawing and queries.
    const WidgetLayout& Layout() const { return layout; }
    /// Laid out on an active canvas, enabled, active and not hidden.
    bool IsVisible() const {
        return layout.visible && layout.pass == layoutPass && IsActiveAndEnabled();
    }
    /// Whether the pixel (from the bottom left) falls inside the rectangle.
    bool Contains(Vec2 pixel) const;
    /// The four corners in pixels: bottom left, bottom right, top right, top left.
    void PixelCorners(Vec2 (&out)[4]) const { Corners(layout.min, layout.max, out); }
    /// The bounding box in pixels: x, y, width, height.
    Vec4 PixelRect() const;
    Vec2 PixelCenter() const;
    /// Size of the laid-out rectangle in its own units.
    Vec2 RectSize() const { return layout.max - layout.min; }
    Canvas* GetCanvas() const;

    /// The nearest widget on this object or above it.
    static Widget* Of(Object& object);

protected:
    friend class UiSystem;
    /// Appends what the widget draws; the layout is fresh.
    virtual void Emit(UiBatch&) {}
    /// Whether it puts anything on screen when visible (for "is anything drawn here").
    virtual bool DrawsSomething() const { return false; }
    /// Whether its rectangle takes touches.
    virtual bool TakesTouches() const { return raycastTarget; }
    /// Moves the children, as a pressed button sinks its face.
    virtual Vec2 ChildOffset() const { return Vec2(0); }
    /// Corners of a rectangle in the widget's own units, in pixels.
    void Corners(Vec2 min, Vec2 max, Vec2 (&out)[4]) const;
    Vec2 ToPixels(Vec2 local) const;
    /// Draws the part of an image placed over [min, max] (its own units) that falls inside
    /// [cropMin, cropMax]; uv0 is the image's top left, uv1 its bottom right. With `snap` the
    /// quad moves to whole pixels, which keeps text sharp.
    struct ImagePart {
        Vec2 min, max;
        Vec2 uv0{0, 0}, uv1{1, 1};
        Vec2 cropMin{-1e9f}, cropMax{1e9f};
        bool snap = false;
    };
    void EmitImage(UiBatch& batch, const std::shared_ptr<const Image>& image, const ImagePart& part,
                   Color color) const;

    WidgetLayout layout;
    /// Counts UiSystem's layout passes.
    static inline uint64_t layoutPass = 0;
};

}  // namespace engine
