#include <gtest/gtest.h>

#include "engine/tween/Animator.h"
#include "engine/tween/TweenTestSupport.h"

using namespace engine;
using engine::testing::kNear;
using engine::testing::TweenWorld;

namespace {

constexpr float kWalkSpeed = 1.2f;  // metres a second
constexpr float kHipHeight = 1.0f;

// The clips of a jointed passenger, as content writes them.
PoseClip Walk() {
    return {.length = 1,
            .joints = {
                {.joint = "LeftLeg",
                 .rotation = {{0, {30, 0, 0}}, {0.5f, {-30, 0, 0}}, {1, {30, 0, 0}}}},
                {.joint = "RightLeg",
                 .rotation = {{0, {-30, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {-30, 0, 0}}}},
                // The hips bob twice a stride.
                {.joint = "Hips",
                 .position = {{0, {0, kHipHeight, 0}},
                              {0.25f, {0, kHipHeight + 0.05f, 0}},
                              {0.5f, {0, kHipHeight, 0}},
                              {0.75f, {0, kHipHeight + 0.05f, 0}},
                              {1, {0, kHipHeight, 0}}}},
            }};
}

PoseClip Sit() {
    return {.length = 0.5f,
            .loop = false,
            .joints = {{.joint = "LeftLeg", .rotation = {{0, {0, 0, 0}}, {0.5f, {80, 0, 0}}}},
                       {.joint = "RightLeg", .rotation = {{0, {0, 0, 0}}, {0.5f, {80, 0, 0}}}}}};
}

class Figure : public TweenWorld {
protected:
    Figure() : root(Make("Passenger")) {
        Object& hips = Make("Hips", Vec3(0, kHipHeight, 0), &root);
        leftLeg = &Make("LeftLeg", Vec3(-0.1f, 0, 0), &hips);
        Make("RightLeg", Vec3(0.1f, 0, 0), &hips);
        root.GetTransform().SetEulerAngles(Vec3(0, 90, 0));  // faces +x
        animator = &root.Add<Animator>();
        animator->states = {
            {.name = "sit", .when = {"IsIdle"}, .clip = Sit()},
            {.name = "walk", .when = {"IsWalk"}, .clip = Walk(), .forwardSpeed = kWalkSpeed},
            {.name = "idle"},
        };
    }

    float LeftLegPitch() const { return leftLeg->GetTransform().LocalEulerAngles().x; }
    Vec3 Hips() const { return root.Child("Hips")->GetTransform().LocalPosition(); }

    Object& root;
    Object* leftLeg = nullptr;
    Animator* animator = nullptr;
};

constexpr int kCrossfadeFrames = 15;  // the default quarter second

}  // namespace

TEST_F(Figure, ParametersChooseTheStateAndPosesCrossfade) {
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_FALSE(animator->GetBool("IsWalk"));

    animator->SetBool("IsWalk", true);
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "walk");
    // One frame into the fade the leg is on its way to the stride, not snapped to it.
    float pitch = DeltaAngle(0, LeftLegPitch());
    EXPECT_GT(pitch, 0.5f);
    EXPECT_LT(pitch, 10);

    Frames(29);  // half a stride since the switch: the key at 0.5 s
    EXPECT_NEAR(DeltaAngle(LeftLegPitch(), -30), 0, 0.1f);
    Frames(15);
    EXPECT_NEAR(Hips().y, kHipHeight + 0.05f, kNear);

    // Sitting is listed first, so it wins while both are set; it holds its last pose.
    animator->SetBool("IsIdle", true);
    Frames(2 * 60);
    EXPECT_EQ(animator->CurrentState(), "sit");
    EXPECT_TRUE(animator->GetBool("IsWalk"));
    EXPECT_NEAR(DeltaAngle(LeftLegPitch(), 80), 0, 0.1f);
    // The hips, not keyed by the seated pose, are back where they started.
    EXPECT_NEAR(Hips().y, kHipHeight, kNear);
}

TEST_F(Figure, RootMotionCarriesTheFigureAlongItsForwardAxis) {
    Frames(10);
    EXPECT_VEC_NEAR(root.GetTransform().Position(), Vec3(0), kNear);

    // Speeding up loses as much ground as slowing down gains, so the figure covers the walking
    // speed times the time the parameter was set.
    constexpr int kWalkFrames = 120;
    animator->SetBool("IsWalk", true);
    Frames(kCrossfadeFrames);
    EXPECT_LT(root.GetTransform().Position().x, kWalkSpeed * kCrossfadeFrames / 60.0f);
    Frames(kWalkFrames - kCrossfadeFrames);
    animator->SetBool("IsWalk", false);
    Frames(60);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_VEC_NEAR(root.GetTransform().Position(), Vec3(kWalkSpeed * kWalkFrames / 60.0f, 0, 0),
                    kNear);
}
