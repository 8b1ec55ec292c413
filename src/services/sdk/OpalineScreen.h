#pragma once
/// Lends the services a way onto the game's screen: every frame it passes the game time and the
/// canvas size to the library and keeps what the library drew (rounded rectangles and lines of
/// text, in canvas units from the bottom left) for the renderer; the game offers it each tap
/// first. Content puts one on the canvas object.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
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
    /// Measures text in the game's font; without it the library estimates.
    float (*measureText)(float size, const char* utf8) = nullptr;

    /// True when the services took the tap (a dialog or a full-screen ad covers the game).
    bool Tap(engine::Vec2 canvasPoint);
    const std::vector<Shape>& Picture() const { return picture; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    std::vector<Shape> picture;
};
