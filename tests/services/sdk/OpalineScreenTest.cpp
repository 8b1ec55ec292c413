/*
 * Checks how the SDK's cards are laid out and drawn on the game's canvas, with the consent dialog
 * as the example. Starting the consent process and stepping the world fills the screen's picture,
 * a list of panels and texts in canvas units. The tests examine that list, turn it into draw
 * commands and tap a button through it. Once the dialog is answered the picture is empty and taps
 * are no longer taken.
 */
#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "services/sdk/OpalineScreen.h"

namespace {

// Does nothing: the tests watch the picture and the consent state, not this callback.
void Completed() {}

}  // namespace

class Screen : public ServicesTest {};

TEST_F(Screen, TheConsentDialogIsDrawnOnTheCanvasAndTakesItsTaps) {
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    auto& canvas = engine::World::Get().CreateObject("Canvas");
    auto& screen = canvas.Add<OpalineScreen>();
    // The canvas is 720 units high, and 720 x 4 / 3 = 960.
    screen.canvasWidth = 960;  // a 4:3 screen
    OpalineSdk::Platform::StartConsentProcess(&Completed);
    engine::World::Get().Step();
    const auto& picture = screen.Picture();
    auto accept = std::find_if(picture.begin(), picture.end(),
                               [](const OpalineScreen::Shape& s) { return s.text == "Accept"; });
    ASSERT_NE(accept, picture.end());
    // Everything lies on the canvas.
    for (const auto& shape : picture) {
        EXPECT_GE(shape.position.x, 0);
        EXPECT_LE(shape.position.x + shape.size.x, 960);
        EXPECT_LE(shape.position.y + shape.size.y, 720);
    }
    // What the renderer gets: the panels as quads and the texts as images, in pixels.
    engine::DrawList2D overlay;
    screen.AppendTo(overlay, 2.0f);
    EXPECT_TRUE(std::any_of(overlay.commands.begin(), overlay.commands.end(),
                            [](const auto& c) { return c.image && c.image->width > 0; }));
    // The shapes were just shown to end at 960 units or before, so a vertex beyond 960 can only
    // come from the scale of 2.
    EXPECT_TRUE(std::any_of(overlay.vertices.begin(), overlay.vertices.end(),
                            [](const auto& v) { return v.position.x > 960; }));  // scaled up
    // The shape found is the button's text, and the tap lands 4 units in from its corner.
    EXPECT_TRUE(screen.Tap({accept->position.x + 4, accept->position.y + 4}));
    ASSERT_TRUE(Pump([] { return OpalineSdk::Platform::IsGDPRConsentSet(); }));
    // The pump stops as soon as the consent is set; one more step lets the screen drop the dialog.
    engine::World::Get().Step();
    EXPECT_TRUE(screen.Picture().empty());
    // The middle of the canvas, 960 / 2 and 720 / 2. With no card up, the tap is not taken.
    EXPECT_FALSE(screen.Tap({480, 360}));
}

// The consent dialog is one of the game's popups: a rounded window, titles and buttons in the
// display face, and a text too long for one line broken inside the window, not past its edge.
TEST_F(Screen, TheConsentDialogWrapsItsTextInsideAWindowInTheGamesLook) {
    const std::string longBody =
        "We would like to keep anonymous statistics of how the game is played on this device, "
        "so that the next roads are better, and to show ads that suit you.";
    ASSERT_TRUE(OpalineSdk::LoadConfig(ConfigWith(
        {{"localizations", {{"texts", {{{"key", "opaline_consent_body"}, {"en", longBody}}}}}}})));
    auto& canvas = engine::World::Get().CreateObject("Canvas");
    auto& screen = canvas.Add<OpalineScreen>();
    screen.canvasWidth = 960;
    OpalineSdk::Platform::StartConsentProcess(&Completed);
    engine::World::Get().Step();
    const auto window = Card("dialog")["rect"];
    ASSERT_TRUE(window.is_array());
    // The rectangle holds its left edge at index 0 and its width at index 2, so the right edge is
    // their sum.
    const float left = window[0].get<float>(), right = left + window[2].get<float>();

    int bodyLines = 0;
    bool roundedWindow = false;
    for (const auto& shape : screen.Picture()) {
        if (!shape.isText) {
            // The window's panel is recognised by sharing its left edge with the card; one such
            // panel with rounded corners is enough.
            roundedWindow = roundedWindow || (shape.position.x == left && shape.cornerRadius > 0);
            continue;
        }
        const bool title =
            shape.text == "Your data" || shape.text == "Accept" || shape.text == "Decline";
        EXPECT_EQ(shape.isTitle, title) << shape.text;
        // Text width depends on font, weight and size, so the line is measured in the style it is
        // expected to be drawn in.
        engine::TextStyle style{
            .font = title ? engine::kTitleFont : engine::kBodyFont,
            .weight = title ? engine::FontWeight::Bold : engine::FontWeight::Medium,
            .pixelSize = shape.textSize};
        const float width = engine::LayOutText(shape.text, style).width;
        EXPECT_GE(shape.position.x, left) << shape.text;
        EXPECT_LE(shape.position.x + width, right) << shape.text;
        if (!title) ++bodyLines;
    }
    EXPECT_TRUE(roundedWindow);
    // Each wrapped line is a text shape of its own, so three body lines mean at least two breaks.
    EXPECT_GE(bodyLines, 3);  // the text, broken at its spaces
}
