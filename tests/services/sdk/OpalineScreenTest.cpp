#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "services/sdk/OpalineScreen.h"

namespace {

void Completed() {}

}  // namespace

class Screen : public ServicesTest {};

TEST_F(Screen, TheConsentDialogIsDrawnOnTheCanvasAndTakesItsTaps) {
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    auto& canvas = engine::World::Get().CreateObject("Canvas");
    auto& screen = canvas.Add<OpalineScreen>();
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
    EXPECT_TRUE(std::any_of(overlay.vertices.begin(), overlay.vertices.end(),
                            [](const auto& v) { return v.position.x > 960; }));  // scaled up
    EXPECT_TRUE(screen.Tap({accept->position.x + 4, accept->position.y + 4}));
    ASSERT_TRUE(Pump([] { return OpalineSdk::Platform::IsGDPRConsentSet(); }));
    engine::World::Get().Step();
    EXPECT_TRUE(screen.Picture().empty());
    EXPECT_FALSE(screen.Tap({480, 360}));
}
