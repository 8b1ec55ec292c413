/*
 * Plays the splash video in fixed steps of a sixtieth of a second, checking its size, its timing
 * and a few pixels on the way, and shows that a player whose file is missing counts as done from
 * the start.
 */
#include "engine/platform/VideoPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// The build makes the splash video beside the binaries' folder.
std::string SplashVideo() {
    // Found from the running binary, not the working directory: build/bin/tests leads to
    // build/media/splash.mp4.
    auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return (bin.parent_path() / "media" / "splash.mp4").string();
}

struct Rgb {
    int r, g, b;
};

// Rows are packed at four bytes a pixel; x and y must lie inside the image, as nothing is checked
// here.
Rgb Pixel(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Video compression shifts colours slightly, so each channel is compared with some room.
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(VideoPlayer, PlaysTheSplashFrameByFrameAtItsRate) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(SplashVideo()));
    EXPECT_EQ(player.Width(), 1280);
    EXPECT_EQ(player.Height(), 720);
    EXPECT_GE(player.Duration(), 2.0f);
    EXPECT_LE(player.Duration(), 3.0f);
    ASSERT_GT(player.FrameRate(), 0.0f);
    // It opens on a black frame: the video fades in from the black before it.
    EXPECT_TRUE(Near(Pixel(*player.Frame(), 640, 300), {0, 0, 0}, 12));

    int steps = 0, changes = 0;
    uint32_t version = player.Frame()->version;
    bool sawTitle = false;
    // The cap ends the loop if the player never finishes: 1000 steps are over 16 s, against a
    // video of at most 3.
    while (!player.Done() && steps < 1000) {
        player.Advance(1.0f / 60);
        ++steps;
        if (player.Frame()->version != version) ++changes;
        version = player.Frame()->version;
        // The window is 0.02 s wide and a step about 0.0167 s, so a step cannot jump over it.
        if (std::abs(player.Time() - player.Duration() / 2) < 0.01f) {
            // Mid-way the title stands in taxi yellow on navy.
            const Image& frame = *player.Frame();
            int yellow = 0;
            // This samples (1080 - 200) / 4 = 220 points along one row, of which more than 40 must
            // be yellow.
            for (int x = 200; x < 1080; x += 4)
                yellow += Near(Pixel(frame, x, 300), {255, 194, 26}, 40);
            EXPECT_GT(yellow, 40);
            EXPECT_TRUE(Near(Pixel(frame, 20, 20), {11, 19, 38}, 16));
            sawTitle = true;
        }
    }
    EXPECT_TRUE(sawTitle);
    EXPECT_TRUE(player.Done());
    const float expectedFrames = player.Duration() * player.FrameRate();
    EXPECT_NEAR(player.FramesShown(), expectedFrames, 1.0f);
    // The first frame is there before the loop starts, so it is shown but not counted as a change.
    EXPECT_NEAR(changes, expectedFrames - 1, 1.0f);
    EXPECT_NEAR(player.Time(), player.Duration(), 2.0f / 60);
}

TEST(VideoPlayer, AMissingVideoIsDoneAtOnce) {
    VideoPlayer player;
    EXPECT_FALSE(player.Open("/nonexistent/splash.mp4"));
    EXPECT_TRUE(player.Done());
    // Advancing with no video open must leave the player done.
    player.Advance(1);
    EXPECT_TRUE(player.Done());
}

}  // namespace
