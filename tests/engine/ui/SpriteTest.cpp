/*
 * Checks sprites at two stages. The slicing and fill tests build the draw list and measure its
 * vertices, while the icon tests paint into the atlas and count the opaque pixels of the image.
 * Atlas sprites are defined and fetched by name, so each drawing goes under a name of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using engine::testing::UiWorld;

namespace {

using Sprites = UiWorld;

// The border is as wide as the corner radius, 16 units, so the curves lie wholly in the corner
// cells and stretching the other cells cannot distort them.
void DefineFrame() {
    SpriteAtlas::Define("test/frame",
                        {.size = {64, 64}, .border = Vec4(16), .paint = [](Painter& p) {
                             p.RoundedRect(0, 0, 64, 64, 16);
                             p.Fill(kWhite);
                         }});
}

// Vertices 0 and 2 of a quad are opposite corners. Counting four vertices to a quad holds only for
// lists made of quads alone, so not for a radial fill.
Vec2 Extent(const DrawList2D& list, size_t quad) {
    const Vertex2D* v = &list.vertices[quad * 4];
    return v[2].position - v[0].position;
}

TEST_F(Sprites, NineSlicedCornersKeepTheirSizeAtEveryScreen) {
    DefineFrame();
    Sprite& panel = Make<Sprite>("Panel", Vec2(640, 360), Vec2(400, 120));
    panel.sprite = "test/frame";
    for (int height : {720, 2160}) {
        // Multiplying before dividing keeps the integer width exact: 1280 and 3840.
        Screen(height * 16 / 9, height);
        float ppu = height / 720.0f;
        DrawList2D list;
        ui.BuildDrawList(list);
        ASSERT_EQ(list.vertices.size(), 9u * 4) << height;
        EXPECT_EQ(Extent(list, 0), Vec2(16 * ppu)) << height;             // a corner
        // The borders take 16 units from each side: 400 - 32 = 368 and 120 - 32 = 88. At 2160
        // lines that is 1104 by 264 pixels.
        EXPECT_EQ(Extent(list, 4), Vec2(368 * ppu, 88 * ppu)) << height;  // the middle
        // Painted at the screen's pixels, so the corner's pixels map one to one.
        const Image& image = *list.commands[0].image;
        EXPECT_EQ(image.width, int(64 * ppu)) << height;
        // The corner ends a quarter of the way across the image: 16 of 64 pixels at 720 lines, 48
        // of 192 at 2160.
        EXPECT_FLOAT_EQ(list.vertices[1].uv.x * image.width, 16 * ppu) << height;
    }
}

TEST_F(Sprites, FillsCutTheSpriteAndRadialGoesRoundFromTheTop) {
    Sprite& bar = Make<Sprite>("Bar", Vec2(640, 360), Vec2(200, 20));
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    DrawList2D list;
    ui.BuildDrawList(list);
    ASSERT_EQ(list.vertices.size(), 4u);
    // A quarter of 200 units is 50, starting at the bar's left edge, 640 - 100 = 540.
    EXPECT_EQ(Extent(list, 0), Vec2(50, 20));
    EXPECT_EQ(list.vertices[0].position.x, 540);
    bar.fillFromEnd = true;
    list.Clear();
    ui.BuildDrawList(list);
    // Filled from the right edge at 740, the 50 units start at 690.
    EXPECT_EQ(list.vertices[0].position.x, 690);

    // A quarter round from the top: from the middle, up, and over to the right edge.
    bar.size = Vec2(100, 100);
    // `fillAmount` is still 0.25 from above. Here y grows upwards, so 410 is the top edge.
    bar.fill = FillMethod::Radial;
    bar.fillFromEnd = false;
    list.Clear();
    ui.BuildDrawList(list);
    ASSERT_GE(list.vertices.size(), 3u);
    EXPECT_EQ(list.vertices[0].position, Vec2(640, 360));
    EXPECT_EQ(list.vertices[1].position, Vec2(640, 410));
    EXPECT_EQ(list.vertices.back().position, Vec2(690, 360));
    for (const Vertex2D& v : list.vertices) EXPECT_GE(v.position.x, 640);
}

/// Paints a 48-unit sprite at a pixel a unit and counts its opaque pixels in its left and right
/// halves.
std::pair<int, int> Ink(const std::string& name, std::function<void(Painter&)> paint) {
    SpriteAtlas::Define(name, {.size = {48, 48}, .border = Vec4(0), .paint = std::move(paint)});
    const Image& image = *SpriteAtlas::Get(name, 1).image;
    std::pair<int, int> halves{0, 0};
    // Alpha is the fourth byte of a pixel, and only values above 128 count, which leaves out faint
    // edges. Of 48 columns, 0 to 23 are the left half.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.rgba[size_t(y * image.width + x) * 4 + 3] > 128)
                (x < image.width / 2 ? halves.first : halves.second) += 1;
    return halves;
}

TEST_F(Sprites, IconsComeFromTheIconFontByName) {
    auto coverage = [](const char* glyph) {
        auto [left, right] = Ink(std::string("test/") + glyph,
                                 [glyph](Painter& p) { p.Icon(glyph, 24, 24, 40, kWhite); });
        return left + right;
    };
    EXPECT_GT(coverage("pause"), 200);
    EXPECT_GT(coverage("videocam"), 200);
    // Compared with the count before the call, so errors logged earlier do not matter: an unknown
    // name must paint nothing and log exactly one error.
    int errors = log::ErrorCount();
    EXPECT_EQ(coverage("no_such_icon"), 0);
    EXPECT_EQ(log::ErrorCount(), errors + 1);
}

// Without the icon font a drawn shape stands in, so that a button still shows what it does.
TEST_F(Sprites, AnIconIsDrawnAsAShapeWhereThereIsNoIconFont) {
    // The "shape-" in the name keeps these drawings apart from the font's icons, such as
    // "test/pause".
    auto ink = [](const char* glyph) {
        return Ink(std::string("test/shape-") + glyph,
                   [glyph](Painter& p) { p.IconShape(glyph, 24, 24, 40, kWhite); });
    };
    for (const char* glyph : {"pause", "fast_forward", "home", "warning", "lock", "star",
                              "star_border", "favorite", "person", "close", "videocam"}) {
        auto [left, right] = ink(glyph);
        EXPECT_GT(left + right, 100) << glyph;
    }
    // The head of an arrow holds more ink than the end of its shaft, so the heavier half is the
    // side it points to.
    auto [backLeft, backRight] = ink("arrow_back");
    EXPECT_GT(backLeft, backRight) << "the back arrow points left";
    auto [forwardLeft, forwardRight] = ink("arrow_forward");
    EXPECT_LT(forwardLeft, forwardRight) << "the forward arrow points right";
}

}  // namespace
