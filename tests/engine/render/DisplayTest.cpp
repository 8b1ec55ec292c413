/*
 * Checks that a Display fails with a readable error when there is nothing to show it on, that a
 * headless one reports the size asked for and excludes a second, and that a termination signal
 * still ends a process that holds one.
 */
#include "engine/render/Display.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

TEST(DisplayTest, NoDisplayFailsWithOneClearMessage) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");  // SDL then falls back on drivers that show nothing
    try {
        Display display(DisplaySettings{});
        FAIL() << "opened a window without a display";
    } catch (const DisplayError& e) {
        EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
    }
    // A constructor that threw must not leave its object behind as the current display.
    EXPECT_EQ(Display::Current(), nullptr);
}

TEST(DisplayTest, HeadlessContextReportsItsSize) {
    DisplaySettings settings;
    settings.headless = true;
    settings.width = 200;
    settings.height = 120;
    Display display(settings);
    EXPECT_EQ(display.Width(), 200);
    EXPECT_EQ(display.Height(), 120);
    EXPECT_FALSE(display.Minimised());
    EXPECT_EQ(Display::Current(), &display);
    EXPECT_THROW(Display{settings}, DisplayError) << "one display at a time";
}

// Nobody polls a headless display's events: a termination signal must still end the process.
TEST(DisplayTest, HeadlessProcessEndsOnTerminationSignal) {
    DisplaySettings settings;
    settings.headless = true;
    // The block runs in a child process. If the signal were swallowed, exit(0) would end the child
    // normally and the check would fail.
    EXPECT_EXIT(
        {
            Display display(settings);
            std::raise(SIGTERM);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace engine
