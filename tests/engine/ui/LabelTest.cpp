/*
 * Checks how a label breaks its text into lines and which font size it ends up showing. One test
 * lays labels out and reads back their lines; the other reads the draw list, to compare the glyph
 * image with the quad it is drawn on at two screen sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using engine::testing::UiWorld;

namespace {

using Labels = UiWorld;

constexpr const char* kSentence = "Drive the passengers up the pass before the fuel runs out";

TEST_F(Labels, WrapsAtSpacesWithinTheWidth) {
    struct Case {
        const char* text;
        bool wrap;
        float width;
        // A range where the text wraps, because the exact breaks depend on the widths of the
        // font's glyphs.
        size_t minLines, maxLines;
    };
    const Case cases[] = {
        {kSentence, false, 200, 1, 1},
        {kSentence, true, 200, 3, 8},
        {kSentence, true, 2000, 1, 1},
        {"First line\nsecond line", false, 2000, 2, 2},
        {"Unbreakablewordlongerthanthebox", true, 60, 1, 1},  // a word is never split
    };
    for (const Case& c : cases) {
        Label& label = Make<Label>("Text", Vec2(640, 360), Vec2(c.width, 400));
        label.text = c.text;
        label.fontSize = 24;
        label.wrap = c.wrap;
        ui.LayOut();
        const auto& lines = label.Lines();
        EXPECT_GE(lines.size(), c.minLines) << c.text << " at " << c.width;
        EXPECT_LE(lines.size(), c.maxLines) << c.text << " at " << c.width;
        // Joined with spaces, the lines must give the text back: no word is lost or repeated, and
        // the space or newline at a break belongs to neither line.
        std::string joined;
        for (const auto& line : lines) joined += (joined.empty() ? "" : " ") + line;
        std::string flat = c.text;
        std::replace(flat.begin(), flat.end(), '\n', ' ');
        EXPECT_EQ(joined, flat);
        // A lone line may be wider than the box, as the long word is at 60 units.
        if (c.wrap && lines.size() > 1) {
            EXPECT_LE(label.PreferredSize().x, c.width);
        }
        World::Get().Destroy(label.GetObject());
        Frames();
    }
}

TEST_F(Labels, ShrinksToFitAndIsSharpAtEveryScreen) {
    Label& label = Make<Label>("Title", Vec2(640, 360), Vec2(200, 40));
    label.text = "The fuel runs out soon";
    label.fontSize = 32;
    label.overflow = Overflow::Shrink;
    label.minFontSize = 8;
    ui.LayOut();
    EXPECT_LT(label.ShownFontSize(), 32);
    EXPECT_LE(label.PreferredSize().x, 200);
    // No layout runs between the new text and the check, so the shown size must follow the text by
    // itself.
    label.text = "Go";
    EXPECT_FLOAT_EQ(label.ShownFontSize(), 32);

    // The same label at 4K is rasterised at three times the pixels, not scaled up.
    for (int height : {720, 2160}) {
        Screen(height * 16 / 9, height);
        DrawList2D list;
        ui.BuildDrawList(list);
        ASSERT_FALSE(list.commands.empty());
        const Image* image = list.commands.back().image.get();
        ASSERT_NE(image, nullptr);
        // The last quad's first and third vertices are opposite corners, so their y values differ
        // by its height.
        float drawnHeight = list.vertices[list.vertices.size() - 2].position.y -
                            list.vertices[list.vertices.size() - 4].position.y;
        EXPECT_NEAR(float(image->height), drawnHeight, 0.5f) << height;
        // At least 28.8 pixels at 720 lines and 86.4 at 2160.
        EXPECT_GT(float(image->height), 32.0f * float(height) / 720 * 0.9f) << height;
    }
}

}  // namespace
