#pragma once
/// Runs the widgets: lays every canvas out for the screen, routes fingers, keys, hover and typed
/// text to the controls first in the frame, builds the frame's DrawList2D when asked, and answers
/// the playtest's questions (what can be tapped, what text is shown, what is drawn).
///
/// The topmost widget that takes touches gets a finger, and what is under it gets nothing: a
/// popup's backdrop blocks the screen behind it. The app makes one after Input and registers it
/// with World::AddSystem after Input, so that it reads this frame's phases.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Control.h"

namespace engine {

class TextField;

/// A control that a finger could tap now.
struct TappableControl {
    std::string name;  // of its object
    Vec4 rect;         // x, y, width, height in pixels from the bottom left
    Object* object = nullptr;
};

class UiSystem : public System {
public:
    explicit UiSystem(Input& input);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The one in use; a fault when the app made none.
    static UiSystem& Instance();
    static bool Exists();

    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screen; }

    void BeginFrame() override;
    /// Places every widget of every active canvas for the current screen.
    void LayOut();
    /// Appends the widgets, in drawing order, to `list`.
    void BuildDrawList(DrawList2D& list);

    /// The topmost widget at a pixel that takes touches, or null.
    Widget* WidgetAt(Vec2 pixel);
    /// The control a finger going down at that pixel would hold: null if there is none there or
    /// something covers it.
    Control* ControlAt(Vec2 pixel);

    // What the playtest reads.
    /// Controls that are visible, interactable, on screen and uncovered at their middle.
    std::vector<TappableControl> Tappables();
    /// Every text shown, in drawing order.
    std::vector<std::string> Texts();
    /// Whether any widget at or below the object puts something on screen.
    bool DrawsAtOrBelow(const Object& object);

    // The text field being typed into.
    TextField* Focused() const;
    void Focus(TextField* field);

private:
    /// Places `object` and all below it; `w` is its widget, or null.
    void LayOutTree(Object& object, Widget* w, const WidgetLayout& parent, Vec2 offset);
    void LayOutChildren(Object& object, const WidgetLayout& placed, Vec2 offset);
    void RouteTouches();
    void RouteKeys();
    void RouteHover();
    void RouteText();
    bool OnScreen(const Widget& widget) const;

    Input& input;
    Vec2 screen{1280, 720};
    std::vector<Widget*> drawOrder;  // of the last layout
    // Children being laid out, one list per level of the tree, kept from frame to frame; a
    // deque, so that a deeper level added leaves the lists above where they are.
    struct Child {
        int depth;
        Object* object;
        Widget* widget;
    };
    std::deque<std::vector<Child>> childScratch;
    size_t layoutDepth = 0;
    std::map<int, Ref<Control>> held;
    std::vector<Ref<Control>> keyHeld;
    Ref<Control> hovered;
    Ref<TextField> focused;
};

}  // namespace engine
