#pragma once
/// Lends the services a way onto the game's screen: a widget that fills its canvas, passes the
/// game time and the canvas size to the library every frame and draws what the library drew
/// (rounded rectangles and lines of text, in canvas units from the bottom left). Every card and
/// button the library shows gets a touch target of its own, named as the players' controls are
/// ("ConsentAccept", "ConsentDecline", "AdClose", "AdBanner"), which hands its taps to the
/// library. A dialog or a full-screen ad takes every touch while it is up, so the game under it
/// gets none, and holds the game: its time stands still, its sound pauses and its keys reach
/// nothing. When the card goes, the game gets back the time scale and sound it had (a pause the
/// player had set stays). The banner takes only its own strip. Content puts one on a canvas of
/// its own, above every other.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"

class OpalineScreen : public engine::Widget {
public:
    struct Shape {
        bool isText = false;
        bool isTitle = false;      // a text in the display face
        engine::Vec2 position{0};  // a rectangle's bottom left, a text's baseline start
        engine::Vec2 size{0};      // rectangles only
        float textSize = 0;
        float cornerRadius = 0;
        uint32_t rgba = 0;  // R in the highest byte
        std::string text{};
    };

    // Set by content; the canvas's own width wins once the widget is on one.
    float canvasWidth = 1280;  // the height is always 720

    /// True when the services took the tap (a dialog or a full-screen ad covers the game).
    bool Tap(engine::Vec2 canvasPoint);
    const std::vector<Shape>& Picture() const { return picture; }
    /// Whether a dialog or a full-screen ad is up.
    bool Modal() const { return modal; }
    /// Appends the picture to a draw list, on a screen `pixelsPerUnit` pixels per canvas unit;
    /// text is rasterised at that size (and kept for the frames that show it again), and
    /// rounded corners come from one nine-sliced sprite.
    void AppendTo(engine::DrawList2D& list, float pixelsPerUnit);

    /// The name of the touch target of a card's button.
    static std::string TargetName(const std::string& kind, const std::string& button);

protected:
    void Emit(engine::UiBatch& batch) override;
    bool DrawsSomething() const override { return !picture.empty(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// Makes the touch targets match the cards on screen.
    void SyncTargets();
    /// Holds the game while a dialog or a full-screen ad is up, and lets it go after.
    void HoldGame(bool hold);
    template <class Sink>
    void ForEachQuad(float pixelsPerUnit, Sink&& sink);

    std::vector<Shape> picture;
    // Rasterised lines by text, pixel size and face.
    std::map<std::tuple<std::string, int, bool>, std::shared_ptr<engine::Image>> texts;
    std::string described;  // the screen the targets were made for
    std::map<std::string, engine::Ref<engine::Object>> targets;  // by name
    bool modal = false;
    // What the game had when the hold began, given back when it ends.
    bool holding = false;
    float heldTimeScale = 1;
    bool heldSoundPaused = false;
};

/// A touch target over one of the services' cards or buttons: invisible, it hands the tap to
/// the library where the finger went down.
class OpalineScreenTarget : public engine::Control {
public:
    engine::Ref<OpalineScreen> screen;

protected:
    void Emit(engine::UiBatch&) override {}
    bool DrawsSomething() const override { return true; }
    void Pressed(engine::Vec2 pixel) override;
    void Clicked() override;

private:
    engine::Vec2 pressedAt{0};  // canvas units
};
