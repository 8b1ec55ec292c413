#pragma once
/// Lends the services a way onto the game's screen: every frame it passes the game time and the
/// canvas size to the library and keeps what the library drew (rounded rectangles and lines of
/// text, in canvas units from the bottom left) for the renderer; the game offers it each tap
/// first. Content puts one on the canvas object.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Behaviour.h"

class OpalineScreen : public engine::Behaviour {
public:
    struct Shape {
        bool isText = false;
        engine::Vec2 position{0};  // a rectangle's bottom left, a text's baseline start
        engine::Vec2 size{0};      // rectangles only
        float textSize = 0;
        float cornerRadius = 0;
        uint32_t rgba = 0;  // R in the highest byte
        std::string text{};
    };

    // Set by content.
    float canvasWidth = 1280;  // follows the screen; the height is always 720

    /// True when the services took the tap (a dialog or a full-screen ad covers the game).
    bool Tap(engine::Vec2 canvasPoint);
    const std::vector<Shape>& Picture() const { return picture; }
    /// Appends the picture to the frame's overlay, on a screen `pixelsPerUnit` pixels per canvas
    /// unit; text is rasterised at that size (and kept for the frames that show it again).
    /// Corners are drawn square.
    void AppendTo(engine::DrawList2D& list, float pixelsPerUnit);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    std::vector<Shape> picture;
    std::map<std::pair<std::string, int>, std::shared_ptr<engine::Image>> texts;  // by text, pixels
};
