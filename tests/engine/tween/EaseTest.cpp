/*
 * Checks the easing curves by value alone, with no world or frames. One test walks the whole enum
 * for the end values and the clamping, one compares each in, out and in-out family with a single
 * hand-worked number and with its mirror images, and one samples the two curves that swing past
 * their mark.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-5f;

// One number is enough for a family, because the out and in-out curves are built from the in
// curve.
struct Family {
    const char* name;
    Ease in, out, inOut;
    float inAtHalf;  // the "in" curve at t = 0.5, worked out by hand from its formula
};

const Family kFamilies[] = {
    {"quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, 0.25f},
    {"cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, 0.125f},
    {"quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, 0.0625f},
    {"quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, 0.03125f},
    {"sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, 1 - std::sqrt(0.5f)},
    {"expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, 0.03125f},
    {"circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, 1 - std::sqrt(0.75f)},
    {"bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, 0.234375f},
    {"back", Ease::InBack, Ease::OutBack, Ease::InOutBack, -0.0876975f},
    {"elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, -0.015625f},
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enum's values running from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(EaseValue(ease, 0), 0, kTolerance);
        // A punch is a knock that rings back to where it started.
        EXPECT_NEAR(EaseValue(ease, 1), ease == Ease::Punch ? 0 : 1, kTolerance);
        // Outside [0, 1] a curve holds its ends.
        EXPECT_EQ(EaseValue(ease, -0.5f), EaseValue(ease, 0));
        // Compared exactly, as a clamped input gives the very same result as the end itself.
        EXPECT_EQ(EaseValue(ease, 1.5f), EaseValue(ease, 1));
    }
    EXPECT_NEAR(EaseValue(Ease::Linear, 0.3f), 0.3f, kTolerance);
}

TEST(Ease, FamiliesMatchTheirFormulasAndMirrorEachOther) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(EaseValue(f.in, 0.5f), f.inAtHalf, kTolerance);
        // Out is the in curve turned about the middle: for quad, 1 - 0.25 = 0.75.
        EXPECT_NEAR(EaseValue(f.out, 0.5f), 1 - f.inAtHalf, kTolerance);
        EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, kTolerance);
        // The first half of in-out is the in curve at double speed and half height: for quad at
        // 0.25, that is 0.25 / 2 = 0.125.
        EXPECT_NEAR(EaseValue(f.inOut, 0.25f), f.inAtHalf / 2, kTolerance);
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            EXPECT_NEAR(EaseValue(f.out, t), 1 - EaseValue(f.in, 1 - t), kTolerance);
            EXPECT_NEAR(EaseValue(f.inOut, t), 1 - EaseValue(f.inOut, 1 - t), kTolerance);
        }
    }
}

TEST(Ease, SpringAndPunchOvershoot) {
    float springPeak = 0;
    float punchPeak = 0;
    // Samples 0.01 to 0.99 and leaves out the ends, which are fixed by the first test.
    for (int i = 1; i < 100; ++i) {
        float t = static_cast<float>(i) / 100;
        springPeak = std::max(springPeak, EaseValue(Ease::Spring, t));
        punchPeak = std::max(punchPeak, EaseValue(Ease::Punch, t));
    }
    EXPECT_GT(springPeak, 1.01f);
    EXPECT_GT(punchPeak, 0.95f);  // the knock goes out to about the full amount
    EXPECT_LT(punchPeak, 1.1f);
}
