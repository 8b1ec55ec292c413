// A person walks forward at about its walking speed while its legs swing, and stands still
// otherwise.

#include "content/models/PersonModel.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kFramesPerSecond = 60;

TEST(Person, WalksForwardSwingingItsLegsAndStandsWhenIdle) {
    engine::Tweens tweens;
    auto& world = engine::World::Get();
    world.AddSystem(&tweens);
    engine::Object& walker = content::BuildPerson(world, content::PassengerLook(2));
    engine::Object& stander = content::BuildPerson(world, content::InspectorLook());
    stander.GetTransform().SetPosition({3, 0, 0});
    // People face +z when unturned, so after this the walk should show in x and leave z near 0.
    walker.GetTransform().SetEulerAngles({0, 90, 0});  // facing +x
    walker.Get<engine::Animator>()->SetBool("IsWalk", true);
    // Lets the animator take up IsWalk before the legs are sampled. The walker moves for this one
    // frame too, well within the tolerance below.
    world.Step();

    engine::Object* leg = walker.FindInChildren("UpperLegLeft");
    ASSERT_NE(leg, nullptr);
    // Both start outside the range of -180 to 180 that DeltaAngle gives, so the first sample
    // replaces them.
    float lowest = 360, highest = -360;
    constexpr float kSeconds = 3;
    for (int i = 0; i < int(kSeconds * kFramesPerSecond); ++i) {
        world.Step();
        // Brings the angle to a signed one: 350 becomes -10. Read raw, a leg crossing zero would
        // seem to swing almost a full turn.
        float pitch = engine::DeltaAngle(0, leg->GetTransform().LocalEulerAngles().x);
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    engine::Vec3 walked = walker.GetTransform().Position();
    // The tolerance is a quarter of a second's walking either way.
    EXPECT_NEAR(walked.x, content::kWalkSpeed * kSeconds, 0.25f * content::kWalkSpeed)
        << "walked " << walked.x << " m";
    EXPECT_NEAR(walked.z, 0, 0.05f) << "did not walk where it faces";
    EXPECT_GT(highest - lowest, 40.0f) << "the legs do not swing";
    EXPECT_EQ(walker.Get<engine::Animator>()->CurrentState(), "walk");

    EXPECT_LT(glm::distance(stander.GetTransform().Position(), engine::Vec3(3, 0, 0)), 0.01f);
    EXPECT_EQ(stander.Get<engine::Animator>()->CurrentState(), "idle");
}

}  // namespace
