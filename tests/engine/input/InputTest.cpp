/*
 * Feeds touches, keys and raw SDL events to an Input registered with the World, then checks what a
 * game would read frame by frame. What is fed in shows after the next Step, so the tests run
 * Frames between an event and its check. A press and a release that arrive together are spread
 * over two frames, so neither is lost. States such as Began, Ended and KeyUp last one frame, which
 * makes the number of frames run part of each check.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

class Inputs : public ::testing::Test {
protected:
    Inputs() { World::Get().AddSystem(&input); }
    // World outlives the fixture and holds the address of input, so a later Step would reach a
    // dead object if it stayed registered. The member is still alive while this body runs.
    ~Inputs() override { World::Get().RemoveSystem(&input); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }
    TouchPhase Phase(int finger) {
        const Touch* t = input.FindTouch(finger);
        // A value outside the named phases, so a missing touch fails the comparison instead of
        // dereferencing null.
        return t ? t->phase : TouchPhase(-1);
    }
    Input input;
};

TEST_F(Inputs, AQuickTapIsSeenOverTwoFrames) {
    input.InjectTouch(3, Input::Action::Down, Vec2(10, 20));
    input.InjectTouch(3, Input::Action::Up, Vec2(12, 20));
    Frames();
    EXPECT_EQ(Phase(3), TouchPhase::Began);
    Frames();
    EXPECT_EQ(Phase(3), TouchPhase::Ended);
    EXPECT_TRUE(input.ReleasedThisFrame());
    EXPECT_EQ(input.PressPosition(), Vec2(10, 20));
    EXPECT_EQ(input.ReleasePosition(), Vec2(12, 20));
    // An ended touch stays readable for its one frame and is gone in the next.
    Frames();
    EXPECT_EQ(input.FindTouch(3), nullptr);

    // The same for a key: down one frame, up the next.
    input.InjectKey("Space", true);
    input.InjectKey("Space", false);
    Frames();
    EXPECT_TRUE(input.KeyDown("Space"));
    EXPECT_FALSE(input.KeyUp("Space"));
    Frames();
    EXPECT_TRUE(input.KeyUp("Space"));
    EXPECT_FALSE(input.Key("Space"));
}

TEST_F(Inputs, PhasesMoveOnEachFrame) {
    input.InjectTouch(0, Input::Action::Down, Vec2(100, 100));
    Frames();
    Frames();
    EXPECT_EQ(Phase(0), TouchPhase::Stationary);
    input.InjectTouch(0, Input::Action::Move, Vec2(130, 90));
    Frames();
    EXPECT_EQ(Phase(0), TouchPhase::Moved);
    // The move since the last frame, (130, 90) - (100, 100), while startPosition keeps the place
    // of the press.
    EXPECT_EQ(input.FindTouch(0)->delta, Vec2(30, -10));
    EXPECT_EQ(input.FindTouch(0)->startPosition, Vec2(100, 100));
    Frames();
    EXPECT_EQ(Phase(0), TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(0)->delta, Vec2(0));
}

TEST_F(Inputs, LosingFocusLetsEverythingGo) {
    // As the window's events bring them: a key pressed there, then the focus gone elsewhere
    // before the key came up (its release goes to the other window).
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    input.Feed(key);
    input.InjectTouch(0, Input::Action::Down, Vec2(5, 5));
    Frames(2);
    ASSERT_TRUE(input.Key("W"));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Feed(focus);
    // The key reads as released, but the touch is Cancelled rather than Ended, so it can be told
    // from a finger really lifted.
    Frames();
    EXPECT_FALSE(input.Key("W"));
    EXPECT_TRUE(input.KeyUp("W"));
    EXPECT_EQ(Phase(0), TouchPhase::Cancelled);
    Frames();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(Inputs, SdlEventsArriveInPixelsFromTheBottomLeft) {
    input.SetWindowSize(640, 360, 1280, 720);  // a display of two pixels a point
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 60;
    input.Feed(e);
    // SDL_Event is a union, so it is cleared before each new type lest the last event's bytes show
    // through.
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    input.Feed(e);
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "é1", sizeof(e.text.text));
    input.Feed(e);
    Frames();
    ASSERT_NE(input.FindTouch(Input::kMouseFinger), nullptr);
    // Points become pixels and y is flipped: x is 100 * 2 = 200, y is 720 - 60 * 2 = 600.
    EXPECT_EQ(input.FindTouch(Input::kMouseFinger)->position, Vec2(200, 600));
    EXPECT_TRUE(input.BackPressed());
    EXPECT_EQ(input.Text(), "é1");
}

TEST_F(Inputs, AxesAndTheSimulatedTilt) {
    input.InjectKey("Left", true);
    input.InjectKey("W", true);
    Frames();
    EXPECT_EQ(input.AxisRaw("Horizontal"), -1);
    EXPECT_EQ(input.AxisRaw("Vertical"), 1);
    EXPECT_GT(input.Axis("Vertical"), 0);
    EXPECT_LT(input.Axis("Vertical"), 1);  // eases in
    Frames(60);
    // Exact equality: the easing has to arrive at 1, not just come near it.
    EXPECT_EQ(input.Axis("Vertical"), 1);
    float tilted = input.Acceleration().x;
    EXPECT_LT(tilted, -0.2f);
    input.InjectKey("Left", false);
    Frames(60);
    EXPECT_EQ(input.Acceleration().x, 0);  // comes back level
    input.SetTilt(0.3f);
    input.InjectKey("Right", true);
    Frames(30);
    EXPECT_EQ(input.Acceleration().x, 0.3f);  // a set tilt holds against the arrows
}

}  // namespace
