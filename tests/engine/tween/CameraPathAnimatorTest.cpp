/*
 * Flies objects along a path of four points and checks the position frame by frame. The first test
 * sets a speed and looks at even steps, nearness to each point, the final view and a single end
 * call. The second sets a duration instead, runs at time scale 0, and compares a flight left to
 * finish with one stopped half way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/CameraPathAnimator.h"
#include "engine/tween/TweenTestSupport.h"

using namespace engine;
using engine::testing::kNear;
using engine::testing::TweenWorld;

namespace {

constexpr float kSpeed = 6;  // metres a second
// The way covered in one frame: 6 / 60 = 0.1 m.
constexpr float kStep = kSpeed / 60;

// An intro flight: unevenly spaced points, a climb and a turn, looking at the road below.
const std::vector<PathPoint> kFlight = {
    {.position = {0, 10, -30}, .lookAt = Vec3(0, 0, 0)},
    {.position = {20, 15, -10}, .lookAt = Vec3(0, 0, 10)},
    {.position = {22, 12, 0}, .lookAt = Vec3(0, 0, 20)},
    {.position = {0, 5, 30}, .lookAt = Vec3(0, 0, 40)},
};

class CameraPath : public TweenWorld {};

}  // namespace

TEST_F(CameraPath, FliesThroughEveryPointAtAnEvenSpeedAndEndsOnce) {
    Object& camera = Make("IntroCamera");
    auto& path = camera.Add<CameraPathAnimator>();
    path.points = kFlight;
    path.speed = kSpeed;
    int ends = 0;
    path.onEnd = [&] { ++ends; };

    std::vector<Vec3> flown;
    std::vector<float> closest(kFlight.size(), 1e9f);
    // The limit of 3600 frames, a minute of flight, keeps the loop from running forever if the end
    // never comes.
    for (int frame = 0; frame < 60 * 60 && ends == 0; ++frame) {
        Frames(1);
        Vec3 p = camera.GetTransform().Position();
        for (size_t i = 0; i < kFlight.size(); ++i)
            closest[i] = std::min(closest[i], glm::length(p - kFlight[i].position));
        // The first sample has nothing to be compared with, and the last step may be shorter
        // because the path ends within it, so both are left out.
        if (!flown.empty() && path.IsPlaying()) {
            EXPECT_NEAR(glm::length(p - flown.back()), kStep, kStep * 0.02f) << frame;
        }
        flown.push_back(p);
    }
    // Positions are seen once a frame, 0.1 m apart, so a point may be passed between two samples
    // but must lie within one step of the nearest.
    for (size_t i = 0; i < kFlight.size(); ++i) EXPECT_LT(closest[i], kStep) << i;

    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(path.IsPlaying());
    EXPECT_VEC_NEAR(camera.GetTransform().Position(), kFlight.back().position, kNear);
    Vec3 view = glm::normalize(*kFlight.back().lookAt - kFlight.back().position);
    EXPECT_VEC_NEAR(camera.GetTransform().Forward(), view, kNear);
    Frames(60);
    EXPECT_EQ(ends, 1);
}

TEST_F(CameraPath, DurationSetsTheFlightAndStopHoldsItWithoutTheEnd) {
    Object& timed = Make("Timed");
    auto& flight = timed.Add<CameraPathAnimator>();
    flight.points = kFlight;
    flight.duration = 2;
    flight.unscaled = true;  // flies while the game is paused
    int timedEnds = 0;
    flight.onEnd = [&] { ++timedEnds; };

    Object& stopped = Make("Stopped");
    auto& held = stopped.Add<CameraPathAnimator>();
    held.points = kFlight;
    held.duration = 2;
    held.unscaled = true;
    int heldEnds = 0;
    held.onEnd = [&] { ++heldEnds; };

    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(flight.Progress(), 0.5f, kNear);
    held.Stop();
    Vec3 where = stopped.GetTransform().Position();
    // Makes 119 of the flight's 120 frames, one short of the end.
    Frames(59);
    EXPECT_EQ(timedEnds, 0);
    Frames(1);
    EXPECT_EQ(timedEnds, 1);
    EXPECT_FALSE(held.IsPlaying());
    EXPECT_VEC_NEAR(stopped.GetTransform().Position(), where, kNear);
    EXPECT_EQ(heldEnds, 0);

    // Playing again starts over from the first point.
    held.Play();
    EXPECT_VEC_NEAR(stopped.GetTransform().Position(), kFlight.front().position, kNear);
}
