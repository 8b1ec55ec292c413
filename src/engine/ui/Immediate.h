#pragma once
/// Immediate-mode screens for tools and debug panels: windows of text, buttons, sliders and
/// check boxes written as plain calls each frame, drawn through the same 2D list as the widgets.
/// Calls go between the frame's start (BeginFrame) and its end (EndFrame), so from OnFrame or
/// OnLateFrame. The app makes one after Input and registers it with World::AddSystem.
///
///     if (Immediate::Begin("Tuning", {16, 16}, {320, 200})) {
///         Immediate::Text(fmt::format("speed {:.1f}", speed));
///         Immediate::Slider("grip", grip, 0, 2);
///         if (Immediate::Button("Reset")) Reset();
///     }
///     Immediate::End();

#include <memory>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Immediate : public System {
public:
    static constexpr float kTitleBar = 30;  // canvas units of a window's title, over what it holds

    explicit Immediate(Input& input);
    ~Immediate() override;
    Immediate(const Immediate&) = delete;
    Immediate& operator=(const Immediate&) = delete;

    static Immediate& Instance();
    static bool Exists();

    void SetScreenSize(Vec2 pixels) { screen = glm::max(pixels, Vec2(1)); }
    void BeginFrame() override;
    void EndFrame() override;
    /// Appends what the last frame made to `list`.
    void BuildDrawList(DrawList2D& list) const;
    /// True while a finger or the pointer is over a window or using one of its controls.
    bool WantsPointer() const;
    /// Whether one of last frame's windows covers the pixel (from the bottom left); the widgets
    /// under it then get no touch there.
    bool Covers(Vec2 pixel) const;

    // Game code's calls. Position and size are canvas units from the top left of the screen.
    /// Returns false when the window is collapsed; End must be called either way.
    static bool Begin(std::string_view title, Vec2 position, Vec2 size);
    static void End();
    static void Text(std::string_view text);
    static bool Button(std::string_view label);
    /// A button of that size in canvas units (a width of 0 fills the window's width); a
    /// disabled one is greyed and never pressed.
    static bool Button(std::string_view label, Vec2 size, bool enabled = true);
    /// The height, in canvas units, of each of `rows` equal rows that fill what is left of the
    /// current window.
    static float RowHeight(int rows);
    /// A frameless view at `position` of `size` that scrolls what it holds. It opens at `scroll`
    /// (canvas units across and down what it holds) and writes back where the player has
    /// scrolled it; a value the caller changes moves it. EndScrollView must be called either way.
    static void BeginScrollView(std::string_view id, Vec2 position, Vec2 size, Vec2& scroll);
    static void EndScrollView();
    /// An empty row of that height, in canvas units.
    static void Space(float height);
    static bool Slider(std::string_view label, float& value, float min, float max);
    static bool Checkbox(std::string_view label, bool& value);

private:
    void BuildFont(float pixelsPerUnit);

    Input& input;
    Vec2 screen{1280, 720};
    float fontScale = 0;  // pixels per unit the font atlas was made for
    std::shared_ptr<Image> fontImage;
    DrawList2D last;
    bool inFrame = false;
    void* context = nullptr;
};

}  // namespace engine
