/*
 * Keeps a tween system registered with the shared world while a test runs, so that stepping the
 * world moves the tweens, and gives the tests helpers to create objects and compare vectors.
 */
#pragma once
// A world with the tween system running, for the tween and animator tests.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

inline constexpr float kNear = 1e-3f;

class TweenWorld : public ::testing::Test {
protected:
    TweenWorld() { World::Get().AddSystem(&tweens); }
    ~TweenWorld() override {
        // The world was given a pointer to the member `tweens`, which is destroyed right after
        // this body, so it has to be taken out here.
        World::Get().RemoveSystem(&tweens);
        EXPECT_EQ(World::Get().Faults(), 0);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }
    static Object& Make(const char* name, Vec3 position = Vec3(0), Object* parent = nullptr) {
        Object& o = World::Get().CreateObject(name, parent);
        o.GetTransform().SetLocalPosition(position);
        return o;
    }

    Tweens tweens;
};

}  // namespace engine::testing

// Each argument is evaluated once, into a local copy. The distance must be strictly below the
// tolerance, so a tolerance of 0 fails even for equal vectors.
#define EXPECT_VEC_NEAR(a, b, tolerance)                                                   \
    do {                                                                                   \
        engine::Vec3 va_ = (a), vb_ = (b);                                                 \
        EXPECT_LT(glm::length(va_ - vb_), (tolerance))                                     \
            << "(" << va_.x << ", " << va_.y << ", " << va_.z << ") vs (" << vb_.x << ", " \
            << vb_.y << ", " << vb_.z << ")";                                              \
    } while (0)
