/*
 * Starts tweens on objects, steps the world a set number of frames and compares the transforms,
 * callbacks and tween counts with values worked out by hand. The basic forms are held in a table
 * and run side by side in one test; the others cover time scale, delay and chaining, loops,
 * pausing and stopping, lost targets, shakes, plain values and facing a target. Sixty frames make
 * a second, so a check placed one frame before an end and one at it pins down the exact frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/tween/TweenTestSupport.h"

using namespace engine;
using engine::testing::kNear;
using engine::testing::TweenWorld;

namespace {

// Frames(kSecond) is one second at time scale 1, and Frames(kSecond / 2) is where a linear
// one-second tween is half way.
constexpr int kSecond = 60;  // frames

// Where a tween of one second should have the object half way and at the end.
struct FormCase {
    const char* name;
    // Starts the tween on the object given, leaving the time at its default of one second.
    std::function<void(Object&)> start;
    // Picks the property to compare and the space it is in, world or local.
    std::function<Vec3(const Transform&)> read;
    Vec3 half;
    Vec3 end;
};

// Every case starts from an object at (1, 2, 3) in world space, turned to face +x, under a
// parent at (10, 0, 0), so that world, local and own axes all differ.
const Vec3 kStart(1, 2, 3);
// The parent is neither turned nor scaled, so taking away its position is enough: (-9, 2, 3).
const Vec3 kLocalStart = kStart - Vec3(10, 0, 0);

Vec3 Position(const Transform& t) {
    return t.Position();
}
Vec3 LocalPosition(const Transform& t) {
    return t.LocalPosition();
}
// Angles come back within one turn, which is why the table below expects 350 and not -10.
Vec3 Euler(const Transform& t) {
    return t.EulerAngles();
}
Vec3 Scale(const Transform& t) {
    return t.LocalScale();
}

// With a linear ease the half-way value is the plain mean of start and end, so the table can be
// checked by eye.
const Ease kLin = Ease::Linear;

// The "from" forms jump to the value given and end where the object was: from z = 7 back to 3 is 5
// half way. "Move by" goes along the object's own axes and "move add" along the world's, so the
// same (0, 0, 2) moves one along x and the other along z.
std::vector<FormCase> FormCases() {
    // Scales start at 1. "Scale by" multiplies, so a factor of 3 ends at 3 and passes 2; "scale
    // add" adds, so 3 ends at 4 and passes 2.5.
    return {
        {"move to", [](Object& o) { Tween::MoveTo(o, {.position = Vec3(5, 2, 3), .ease = kLin}); },
         Position, Vec3(3, 2, 3), Vec3(5, 2, 3)},
        {"move to, local",
         [](Object& o) { Tween::MoveTo(o, {.position = Vec3(0), .ease = kLin, .local = true}); },
         LocalPosition, kLocalStart / 2.0f, Vec3(0)},
        {"move to one axis", [](Object& o) { Tween::MoveTo(o, {.y = 4, .ease = kLin}); }, Position,
         Vec3(1, 3, 3), Vec3(1, 4, 3)},
        {"move from",
         [](Object& o) { Tween::MoveFrom(o, {.position = Vec3(1, 2, 7), .ease = kLin}); }, Position,
         Vec3(1, 2, 5), kStart},
        {"move from one axis", [](Object& o) { Tween::MoveFrom(o, {.y = -2, .ease = kLin}); },
         Position, Vec3(1, 0, 3), kStart},
        // Forward along its own axes is +x, as it faces +x.
        {"move by", [](Object& o) { Tween::MoveBy(o, {.position = Vec3(0, 0, 2), .ease = kLin}); },
         Position, Vec3(2, 2, 3), Vec3(3, 2, 3)},
        {"move add",
         [](Object& o) { Tween::MoveAdd(o, {.position = Vec3(0, 0, 2), .ease = kLin}); }, Position,
         Vec3(1, 2, 4), Vec3(1, 2, 5)},
        // From 90 to 80 the short way, not through 180 and 0.
        {"rotate to",
         [](Object& o) { Tween::RotateTo(o, {.rotation = Vec3(0, 80, 0), .ease = kLin}); }, Euler,
         Vec3(0, 85, 0), Vec3(0, 80, 0)},
        // From 90 to 350 back across 0, not forwards through 180.
        {"rotate to, across 0",
         [](Object& o) { Tween::RotateTo(o, {.rotation = Vec3(0, 350, 0), .ease = kLin}); }, Euler,
         Vec3(0, 40, 0), Vec3(0, 350, 0)},
        {"rotate from",
         [](Object& o) { Tween::RotateFrom(o, {.rotation = Vec3(0, 130, 0), .ease = kLin}); },
         Euler, Vec3(0, 110, 0), Vec3(0, 90, 0)},
        // A whole turn: half way it faces the other way, and it ends where it began.
        {"rotate by",
         [](Object& o) { Tween::RotateBy(o, {.rotation = Vec3(0, 360, 0), .ease = kLin}); }, Euler,
         Vec3(0, 270, 0), Vec3(0, 90, 0)},
        {"scale to", [](Object& o) { Tween::ScaleTo(o, {.scale = Vec3(3), .ease = kLin}); }, Scale,
         Vec3(2), Vec3(3)},
        {"scale from",
         [](Object& o) { Tween::ScaleFrom(o, {.scale = Vec3(200, 30, 1), .ease = kLin}); }, Scale,
         Vec3(100.5f, 15.5f, 1), Vec3(1)},
        {"scale by", [](Object& o) { Tween::ScaleBy(o, {.scale = Vec3(2, 3, 1), .ease = kLin}); },
         Scale, Vec3(1.5f, 2, 1), Vec3(2, 3, 1)},
        {"scale add", [](Object& o) { Tween::ScaleAdd(o, {.scale = Vec3(2, 3, 1), .ease = kLin}); },
         Scale, Vec3(2, 2.5f, 1.5f), Vec3(3, 4, 2)},
    };
}

}  // namespace

class Tweening : public TweenWorld {};

TEST_F(Tweening, ToFromByAndAddReachTheirPlaces) {
    Object& parent = Make("Parent", Vec3(10, 0, 0));
    std::vector<Object*> objects;
    auto cases = FormCases();
    for (const FormCase& c : cases) {
        Object& o = Make(c.name, Vec3(0), &parent);
        // Set in world space after the parent is in place; the position passed to Make is not the
        // one the cases start from.
        o.GetTransform().SetPosition(kStart);
        o.GetTransform().SetEulerAngles(Vec3(0, 90, 0));
        c.start(o);
        // Kept in the order of the cases, since the loops below pair the two by index.
        objects.push_back(&o);
    }
    Frames(kSecond / 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The half-way check allows ten times the tolerance used at the end.
        EXPECT_VEC_NEAR(cases[i].read(objects[i]->GetTransform()), cases[i].half, kNear * 10);
    }
    Frames(kSecond / 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_VEC_NEAR(cases[i].read(objects[i]->GetTransform()), cases[i].end, kNear);
        // A finished tween no longer counts on its object.
        EXPECT_EQ(Tween::Count(*objects[i]), 0);
    }
}

TEST_F(Tweening, UnscaledTweensRunAtTimeScaleZeroAndCompleteOnce) {
    Object& popup = Make("Popup");
    Object& car = Make("Car");
    int popupDone = 0;
    int carDone = 0;
    Time::SetTimeScale(0);
    Tween::MoveTo(
        popup, {.position = Vec3(1, 0, 0), .unscaled = true, .onComplete = [&] { ++popupDone; }});
    Tween::MoveTo(car, {.position = Vec3(1, 0, 0), .onComplete = [&] { ++carDone; }});
    // Twice the popup's length, so a completion that came again on a later frame would show in the
    // count.
    Frames(2 * kSecond);
    EXPECT_VEC_NEAR(popup.GetTransform().Position(), Vec3(1, 0, 0), kNear);
    EXPECT_EQ(popupDone, 1);
    EXPECT_VEC_NEAR(car.GetTransform().Position(), Vec3(0), kNear);
    EXPECT_EQ(carDone, 0);

    // At double speed a scaled second passes in half a real one.
    Time::SetTimeScale(2);
    // The car has not moved yet and needs a full scaled second. At scale 2 that is 30 frames, so
    // after 29 it must not be done.
    Frames(kSecond / 2 - 1);
    EXPECT_EQ(carDone, 0);
    Frames(1);
    EXPECT_EQ(carDone, 1);
    Frames(kSecond);
    EXPECT_EQ(popupDone, 1);
    EXPECT_EQ(carDone, 1);
}

TEST_F(Tweening, DelayThenStartThenChainedTweensFromWhereTheLastEnded) {
    Object& arrow = Make("Arrow");
    std::vector<int> starts;
    // The pattern of the bouncing arrows: each completion starts the way back.
    std::function<void(Vec3)> go = [&](Vec3 to) {
        // Each completion calls `go` again with the other end as its goal. `to` is captured by
        // value because the parameter is gone by the time the tween completes; `go` and `starts`
        // are captured by reference and must outlive the frames run here.
        Tween::MoveTo(arrow,
                      {.position = to,
                       .time = 0.5f,
                       .delay = 0.5f,
                       .ease = kLin,
                       .onStart = [&] { starts.push_back(static_cast<int>(Time::FrameCount())); },
                       .onComplete = [&, to] { go(to == Vec3(0) ? Vec3(2, 0, 0) : Vec3(0)); }});
    };
    go(Vec3(2, 0, 0));
    // These 30 frames are all delay, so the arrow has not moved. The next 15 take it half way to 1
    // and 15 more to 2.
    Frames(kSecond / 2);
    EXPECT_VEC_NEAR(arrow.GetTransform().Position(), Vec3(0), kNear);
    Frames(kSecond / 4);
    EXPECT_VEC_NEAR(arrow.GetTransform().Position(), Vec3(1, 0, 0), kNear);
    Frames(kSecond / 4);
    EXPECT_VEC_NEAR(arrow.GetTransform().Position(), Vec3(2, 0, 0), kNear);
    Frames(kSecond);  // the way back, after its own delay
    EXPECT_VEC_NEAR(arrow.GetTransform().Position(), Vec3(0), kNear);
    // The third run has been set up by now but is still in its delay, so it has not reported a
    // start.
    ASSERT_EQ(starts.size(), 2u);
    // A run is 30 frames of delay and 30 of movement, so starts lie 60 frames apart.
    EXPECT_EQ(starts[1] - starts[0], kSecond);
}

TEST_F(Tweening, LoopsRestartOrPingPongAndCompleteEachRun) {
    Object& restart = Make("Restart");
    Object& pingPong = Make("PingPong");
    int restartRuns = 0;
    int pingPongRuns = 0;
    Tween::MoveAdd(restart, {.position = Vec3(2, 0, 0),
                             .ease = kLin,
                             .loop = Loop::Restart,
                             .onComplete = [&] { ++restartRuns; }});
    Tween::MoveAdd(pingPong, {.position = Vec3(2, 0, 0),
                              .ease = kLin,
                              .loop = Loop::PingPong,
                              .onComplete = [&] { ++pingPongRuns; }});
    // Frame 90 is half way through the second run. Restart has gone back to 0 and come to 1 again
    // instead of adding to its first 2, while the ping-pong is returning from 2.
    Frames(kSecond * 3 / 2);
    EXPECT_VEC_NEAR(restart.GetTransform().Position(), Vec3(1, 0, 0), kNear);   // not 3
    EXPECT_VEC_NEAR(pingPong.GetTransform().Position(), Vec3(1, 0, 0), kNear);  // on the way back
    Frames(kSecond / 4);
    EXPECT_NEAR(restart.GetTransform().Position().x, 1.5f, kNear);
    EXPECT_NEAR(pingPong.GetTransform().Position().x, 0.5f, kNear);
    EXPECT_EQ(restartRuns, 1);
    EXPECT_EQ(pingPongRuns, 1);
    // Frame 120 ends the second run of both. For the ping-pong the way out and the way back count
    // as one run each.
    Frames(kSecond / 4);
    EXPECT_EQ(restartRuns, 2);
    EXPECT_EQ(pingPongRuns, 2);
    EXPECT_NEAR(pingPong.GetTransform().Position().x, 0, kNear);
}

TEST_F(Tweening, PauseResumeAndStopActOnEveryTweenOfTheObject) {
    Object& platform = Make("Platform");
    Object& other = Make("Other");
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween::MoveTo(platform, {.position = Vec3(1, 0, 0), .ease = kLin, .onComplete = count});
    Tween::ScaleTo(platform, {.scale = Vec3(2), .ease = kLin, .onComplete = count});
    // The id lets this one tween be stopped later, while the scale tween on the same object runs
    // on.
    TweenId otherMove = Tween::MoveTo(other, {.position = Vec3(1, 0, 0), .ease = kLin});
    Tween::ScaleTo(other, {.scale = Vec3(2), .ease = kLin});

    Frames(kSecond / 4);
    Tween::Pause(platform);
    Tween::Stop(otherMove);
    Frames(kSecond);
    EXPECT_NEAR(platform.GetTransform().Position().x, 0.25f, kNear);
    EXPECT_NEAR(platform.GetTransform().LocalScale().x, 1.25f, kNear);
    // Paused tweens still count, unlike stopped ones.
    EXPECT_EQ(Tween::Count(platform), 2);
    Tween::Resume(platform);
    // Takes up where the pause began: 15 frames before it and 15 after make half of the way, and
    // the paused second adds nothing.
    Frames(kSecond / 4);
    EXPECT_NEAR(platform.GetTransform().Position().x, 0.5f, kNear);

    // Stopping leaves things where they are and completes nothing.
    Tween::Stop(platform);
    Frames(kSecond);
    EXPECT_NEAR(platform.GetTransform().Position().x, 0.5f, kNear);
    EXPECT_NEAR(platform.GetTransform().LocalScale().x, 1.5f, kNear);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::Count(platform), 0);
    EXPECT_NEAR(other.GetTransform().Position().x, 0.25f, kNear);
    EXPECT_NEAR(other.GetTransform().LocalScale().x, 2, kNear);  // its scale ran on
}

TEST_F(Tweening, DestroyedOrInactiveTargetsStopQuietly) {
    Object& label = Make("Label");
    Object& hidden = Make("Hidden");
    int completions = 0;
    int updates = 0;
    Tween::MoveTo(label, {.position = Vec3(1, 0, 0), .onComplete = [&] { ++completions; }});
    Tween::Value(label, {.from = 0, .to = 10, .onUpdate = [&](float) { ++updates; }});
    Tween::MoveTo(hidden, {.position = Vec3(1, 0, 0), .ease = kLin});
    Frames(kSecond / 4);
    // Taken before the object is destroyed, so that one further update during the next second
    // would show.
    int updatesBefore = updates;
    World::Get().Destroy(label);
    hidden.SetActive(false);
    Frames(kSecond);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, updatesBefore);
    // An inactive object's tweens wait for it.
    EXPECT_NEAR(hidden.GetTransform().Position().x, 0.25f, kNear);
    hidden.SetActive(true);
    // The move had 45 frames left when it was put on hold, so a second is more than enough to
    // finish it.
    Frames(kSecond);
    EXPECT_NEAR(hidden.GetTransform().Position().x, 1, kNear);
}

TEST_F(Tweening, ShakesStayWithinTheirAmountAndEndWhereTheyBegan) {
    Object& life = Make("Life2", Vec3(4, 5, 6));
    const Vec3 amount(0.1f, 0.05f, 0.1f);
    Tween::ShakePosition(life, {.amount = amount, .time = 1});
    Object& sign = Make("Sign");
    Tween::ShakeRotation(sign, {.amount = Vec3(0, 20, 0), .time = 0.5f});
    float largest = 0;
    // Stops one frame short of the end, so that the last frame can be checked by itself for the
    // return to the start.
    for (int i = 0; i < kSecond - 1; ++i) {
        Frames(1);
        Vec3 offset = glm::abs(life.GetTransform().Position() - Vec3(4, 5, 6));
        // The limit holds for each axis by itself, with a little room for rounding.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(offset, amount + kNear))) << i;
        largest = std::max(largest, offset.x);
    }
    EXPECT_GT(largest, amount.x / 2);  // it did shake
    Frames(1);
    EXPECT_VEC_NEAR(life.GetTransform().Position(), Vec3(4, 5, 6), kNear);
    // This shake ended at half a second. DeltaAngle measures the short way round, so a reading
    // just below 360 also passes as 0.
    EXPECT_NEAR(DeltaAngle(sign.GetTransform().EulerAngles().y, 0), 0, kNear);
}

TEST_F(Tweening, ValueTweensCountToTheirEnd) {
    Object& counter = Make("Counter");
    std::vector<float> seen;
    int done = 0;
    Tween::Value(counter, {.from = 0,
                           .to = 250,
                           .time = 0.5f,
                           .ease = Ease::OutQuad,
                           .onUpdate = [&](float v) { seen.push_back(v); },
                           .onComplete = [&] { ++done; }});
    Frames(kSecond);
    // One update a frame for 30 frames, and none in the 30 frames after the end.
    ASSERT_EQ(seen.size(), static_cast<size_t>(kSecond / 2));
    EXPECT_FLOAT_EQ(seen.back(), 250);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Index 15 is the 16th update, at t = 16/30. Eased out that is 1 - (14/30)^2, about 0.78, or
    // roughly 196 of 250.
    EXPECT_GT(seen[seen.size() / 2], 125);  // eased out: past half way at half time
    EXPECT_EQ(done, 1);
}

TEST_F(Tweening, MovesCanFaceATarget) {
    Object& camera = Make("Camera");
    Object& thief = Make("Thief", Vec3(0, 0, 10));
    Tween::MoveTo(camera, {.position = Vec3(10, 0, 10), .lookAt = &thief});
    Frames(kSecond / 2);
    // Worked out from where the camera is now, so the check holds whatever the ease has made of
    // half the time.
    Vec3 toThief =
        glm::normalize(thief.GetTransform().Position() - camera.GetTransform().Position());
    EXPECT_VEC_NEAR(camera.GetTransform().Forward(), toThief, kNear);
}
