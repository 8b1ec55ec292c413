#pragma once
// What the layout tests of screens share: whether two rectangles on screen overlap or one lies
// inside the other, whether one object lies inside another's tree, whether the parts of a screen
// or a popup stand on it apart and clear of the banner's strip, whether the texts of a screen are
// shown at their full size, and the pictures they keep to be looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace layout_checks {

/// x, y, width, height in pixels.
inline bool Overlap(engine::Vec4 a, engine::Vec4 b) {
    constexpr float kSlack = 0.5f;  // pixels that shared edges may round into
    return a.x + a.z - kSlack > b.x && b.x + b.z - kSlack > a.x && a.y + a.w - kSlack > b.y &&
           b.y + b.w - kSlack > a.y;
}

inline bool Within(const engine::Object& o, const engine::Object& maybeAncestor) {
    for (const engine::Object* p = &o; p; p = p->Parent())
        if (p == &maybeAncestor) return true;
    return false;
}

/// `inner` lies within `outer`, give or take the rounding of a shared edge.
inline bool Inside(engine::Vec4 inner, engine::Vec4 outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.z <= outer.x + outer.z + kSlack &&
           inner.y + inner.w <= outer.y + outer.w + kSlack;
}

/// Every text below `root` is shown at its own size, or no smaller than the least text size.
inline void ExpectTextsUnshrunk(const engine::Object& root) {
    constexpr float kLeastText = 18;
    for (engine::Label* label : engine::World::Get().FindAllOfType<engine::Label>()) {
        if (!Within(label->GetObject(), root) || label->text.empty()) continue;
        EXPECT_GE(label->ShownFontSize(), std::min(label->fontSize, kLeastText) - 0.01f)
            << "shrunk: " << label->text;
    }
}

/// The whole screen and the strip at its bottom centre that the banner keeps, in pixels.
struct ScreenRects {
    engine::Vec4 whole, banner;
};

inline ScreenRects RectsOf(int width, int height) {
    const float unit = float(height) / engine::kCanvasHeight;
    return {{0, 0, float(width), float(height)},
            {float(width) / 2 - 320 * unit, 0, 640 * unit, 104 * unit}};
}

/// Each part lies on the screen and clear of the banner's strip, and over no other part unless
/// one holds the other.
inline void ExpectApartOnScreen(const std::vector<engine::Object*>& parts, int width, int height,
                                const std::string& where = "") {
    const ScreenRects screen = RectsOf(width, height);
    for (size_t i = 0; i < parts.size(); ++i) {
        ASSERT_NE(parts[i], nullptr);
        const engine::Vec4 a = engine::Widget::Of(*parts[i])->PixelRect();
        SCOPED_TRACE(where + parts[i]->Name());
        EXPECT_TRUE(Inside(a, screen.whole));
        EXPECT_FALSE(Overlap(a, screen.banner)) << "in the banner strip";
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (Within(*parts[i], *parts[j]) || Within(*parts[j], *parts[i])) continue;
            EXPECT_FALSE(Overlap(a, engine::Widget::Of(*parts[j])->PixelRect()))
                << "over " << parts[j]->Name();
        }
    }
}

/// A popup's window lies on the screen and clear of the banner's strip, and the controls that
/// `ui` takes taps on below `popup` (all of them when it is null) inside the window and apart.
inline void ExpectWindowHoldsItsButtonsApart(engine::UiSystem& ui, engine::Object& window,
                                             const engine::Object* popup, int width, int height) {
    const ScreenRects screen = RectsOf(width, height);
    const engine::Vec4 w = engine::Widget::Of(window)->PixelRect();
    EXPECT_TRUE(Inside(w, screen.whole));
    EXPECT_FALSE(Overlap(w, screen.banner)) << "in the banner strip";
    std::vector<engine::Vec4> buttons;
    for (const auto& control : ui.Tappables()) {
        if (popup && !Within(*control.object, *popup)) continue;
        const engine::Vec4 r = engine::Widget::Of(*control.object)->PixelRect();
        EXPECT_TRUE(Inside(r, w)) << control.name;
        for (const engine::Vec4& other : buttons) EXPECT_FALSE(Overlap(r, other)) << control.name;
        buttons.push_back(r);
    }
    EXPECT_GE(buttons.size(), 1u);
}

/// Draws the world with the widgets over it and keeps the picture as `name`.png among the shots.
inline void Shoot(engine::Renderer& renderer, engine::UiSystem& ui, const std::string& name) {
    engine::DrawList2D overlay;
    ui.BuildDrawList(overlay);
    renderer.Draw(engine::World::Get(), &overlay);
    engine::SavePng(renderer.Capture(), std::string(VELMONTRA_SHOT_DIR) + "/" + name + ".png");
}

/// The screens the popups are drawn on: 4:3, 16:9 and 21:9, and French at 4:3.
struct PopupScreen {
    int width, height;
    const char* language = "English";

    std::string Size() const { return std::to_string(width) + "x" + std::to_string(height); }
};

inline constexpr std::array<PopupScreen, 4> kPopupScreens{
    {{1024, 768}, {1280, 720}, {2520, 1080}, {1024, 768, "French"}}};

inline std::string PopupScreenName(const ::testing::TestParamInfo<PopupScreen>& shown) {
    return shown.param.Size() + shown.param.language;
}

}  // namespace layout_checks
