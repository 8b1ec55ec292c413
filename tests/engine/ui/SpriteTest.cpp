#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using engine::testing::UiWorld;

namespace {

using Sprites = UiWorld;

void DefineFrame() {
    SpriteAtlas::Define("test/frame",
                        {.size = {64, 64}, .border = Vec4(16), .paint = [](Painter& p) {
                             p.RoundedRect(0, 0, 64, 64, 16);
                             p.Fill(kWhite);
                         }});
}

Vec2 Extent(const DrawList2D& list, size_t quad) {
    const Vertex2D* v = &list.vertices[quad * 4];
    return v[2].position - v[0].position;
}

TEST_F(Sprites, NineSlicedCornersKeepTheirSizeAtEveryScreen) {
    DefineFrame();
    Sprite& panel = Make<Sprite>("Panel", Vec2(640, 360), Vec2(400, 120));
    panel.sprite = "test/frame";
    for (int height : {720, 2160}) {
        Screen(height * 16 / 9, height);
        float ppu = height / 720.0f;
        DrawList2D list;
        ui.BuildDrawList(list);
        ASSERT_EQ(list.vertices.size(), 9u * 4) << height;
        EXPECT_EQ(Extent(list, 0), Vec2(16 * ppu)) << height;             // a corner
        EXPECT_EQ(Extent(list, 4), Vec2(368 * ppu, 88 * ppu)) << height;  // the middle
        // Painted at the screen's pixels, so the corner's pixels map one to one.
        const Image& image = *list.commands[0].image;
        EXPECT_EQ(image.width, int(64 * ppu)) << height;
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
    EXPECT_EQ(Extent(list, 0), Vec2(50, 20));
    EXPECT_EQ(list.vertices[0].position.x, 540);
    bar.fillFromEnd = true;
    list.Clear();
    ui.BuildDrawList(list);
    EXPECT_EQ(list.vertices[0].position.x, 690);

    // A quarter round from the top: from the middle, up, and over to the right edge.
    bar.size = Vec2(100, 100);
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

TEST_F(Sprites, IconsComeFromTheIconFontByName) {
    auto coverage = [](const char* glyph) {
        SpriteAtlas::Define(std::string("test/") + glyph,
                            {.size = {48, 48}, .border = Vec4(0), .paint = [glyph](Painter& p) {
                                 p.Icon(glyph, 24, 24, 40, kWhite);
                             }});
        const Image& image = *SpriteAtlas::Get(std::string("test/") + glyph, 1).image;
        int covered = 0;
        for (size_t i = 3; i < image.rgba.size(); i += 4) covered += image.rgba[i] > 128;
        return covered;
    };
    EXPECT_GT(coverage("pause"), 200);
    EXPECT_GT(coverage("videocam"), 200);
    int errors = log::ErrorCount();
    EXPECT_EQ(coverage("no_such_icon"), 0);
    EXPECT_EQ(log::ErrorCount(), errors + 1);
}

}  // namespace
