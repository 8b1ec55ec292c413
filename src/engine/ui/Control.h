#pragma once
/// The base of widgets that take fingers: buttons, toggles, sliders and text fields. Each finger
/// that goes down on it holds it until it lifts, wherever it goes; a named key acts as one more
/// finger. It is pressed while any finger holds it. Hidden, disabled or destroyed while held, it
/// gets its release (and no click).
///
/// Fields content sets: interactable, key, and the handlers of the events.

#include <set>
#include <string>

#include "engine/ui/Event.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Control : public Sprite {
public:
    /// The finger that a control's key stands for.
    static constexpr int kKeyFinger = -100;

    bool interactable = true;
    std::string key;  // an SDL key name that acts as a finger on it ("W"); empty for none

    Event<Object&> onPress;    // the first finger went down
    Event<Object&> onRelease;  // the last finger let go, or it was hidden while held
    Event<Object&> onClick;    // a finger lifted over it, or its key was let go
    Event<Object&> onHoverEnter;
    Event<Object&> onHoverExit;

    bool IsPressed() const { return !fingers.empty(); }
    bool IsHovered() const { return hovered; }
    bool Holds(int finger) const { return fingers.contains(finger); }

    // The widget system's calls; the playtest and tests act through Input instead.
    void PointerDown(int finger, Vec2 pixel);
    void PointerMove(int finger, Vec2 pixel);
    /// `click`: the finger lifted over this control.
    void PointerUp(int finger, Vec2 pixel, bool click);
    /// Lets every finger go without a click.
    void ReleaseAll();
    void SetHovered(bool value);

protected:
    Control() = default;
    void OnDisable() override { ReleaseAll(); }

    // What a kind of control does with its fingers.
    virtual void Pressed(Vec2 /*pixel*/) {}
    virtual void Dragged(Vec2 /*pixel*/) {}
    virtual void Clicked() {}
    /// Turns a pixel into its own units.
    Vec2 ToLocal(Vec2 pixel) const;

private:
    std::set<int> fingers;
    bool hovered = false;
};

}  // namespace engine
