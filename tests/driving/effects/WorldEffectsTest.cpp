// The scenery's small behaviours: effects that clear themselves away, tree lights that blink
// once a second, a barrier that rises for the vehicle and stays up, and the rain's loop, which
// plays only in play and outlives the level.

#include "driving/effects/WorldEffects.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::World;
using GameState = GameManager::GameState;

// The tests build small scenes by hand and count frames to check when each behaviour acts, sixty
// frames standing for a second. Where the game's state matters, a test sets it before the frames
// that depend on it.
class WorldEffects : public GameTest {};

TEST_F(WorldEffects, ADestroyEffectGoesOnItsNinetiethFrame) {
    Object& puff = World::Get().CreateObject("Puff");
    puff.Add<Destroy>();
    Frames(89);
    EXPECT_NE(World::Get().Find("Puff"), nullptr);
    // Frame 91 in all, one past the ninetieth, so the object is gone by the time it is looked up.
    Frames(2);
    EXPECT_EQ(World::Get().Find("Puff"), nullptr);
}

TEST_F(WorldEffects, TreeLightsAreOffInTheFirstSecondAndOnInTheNext) {
    for (bool snow : {false, true}) {
        Object& tree = World::Get().CreateObject("Tree");
        auto& renderer = tree.Add<engine::MeshRenderer>();
        renderer.material = std::make_shared<engine::Material>();
        auto& lights = tree.Add<SetTreeTexture>();
        lights.isSnow = snow;
        // Four separate textures, compared by pointer, so showing the green one in snow, or on for
        // off, fails the test.
        for (auto* t : {&lights.greenTextureOff, &lights.greenTextureOn, &lights.snowTextureOff,
                        &lights.snowTextureOn})
            *t = std::make_shared<engine::Texture>();
        const auto& off = snow ? lights.snowTextureOff : lights.greenTextureOff;
        const auto& on = snow ? lights.snowTextureOn : lights.greenTextureOn;
        Frames(1);
        EXPECT_EQ(renderer.material->texture, off);
        // Frame 59, still inside the first second; the later checks fall on frame 62, in the
        // second one, and frame 122, in the third.
        Frames(58);
        EXPECT_EQ(renderer.material->texture, off);
        Frames(3);  // a frame's slack for the sum of frame times
        EXPECT_EQ(renderer.material->texture, on);
        Frames(60);
        EXPECT_EQ(renderer.material->texture, off);
        World::Get().Destroy(tree);
    }
}

TEST_F(WorldEffects, ABarrierRisesThirtyDegreesForWhatDrivesInDuringPlayAndStaysUp) {
    // The world is given a pointer to this local, so it has to be removed again before the test
    // returns.
    engine::Physics physics;
    World& w = World::Get();
    w.AddSystem(&physics);
    GameManager::Instance().ChangeState(GameState::GAMEPLAY);
    Object& gate = w.CreateObject("Gate");
    auto& trigger = gate.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {4, 2, 4};
    auto& opener = gate.Add<BarrierOpener>();
    Object& boom = w.CreateObject("Boom", &gate);
    boom.GetTransform().SetLocalEulerAngles({359, 0, 0});
    opener.barrier = &boom;
    Frames(30);
    EXPECT_NEAR(boom.GetTransform().LocalEulerAngles().x, 359, 0.01f) << "nothing came";

    Object& car = w.CreateObject("Car");
    car.GetTransform().SetPosition({0, 0, 0});
    // Kinematic, so gravity does not pull the car out of the trigger while the barrier rises.
    car.Add<engine::RigidBody>().isKinematic = true;
    car.Add<engine::BoxCollider>();
    Frames(2);
    EXPECT_TRUE(opener.isBarrierOpened);
    Frames(60 * 4);
    float pitch = boom.GetTransform().LocalEulerAngles().x;
    // The pitch must end at or just below kOpenPitch; the half degree leaves room for the last
    // step to overshoot.
    EXPECT_LE(pitch, BarrierOpener::kOpenPitch);
    EXPECT_GT(pitch, BarrierOpener::kOpenPitch - 0.5f);
    // The flag is true while the barrier is rising and false once it has arrived, so it does not
    // tell whether the barrier stands open.
    EXPECT_FALSE(opener.isBarrierOpened);
    // Taking the car away empties the trigger, and the pitch must stay the same for a second after
    // that.
    w.Destroy(car);
    Frames(60);
    EXPECT_NEAR(boom.GetTransform().LocalEulerAngles().x, pitch, 0.01f) << "it never closes";
    w.RemoveSystem(&physics);
}

TEST_F(WorldEffects, TheRainPlaysInPlayAndOutlivesTheLevelInSilence) {
    World::RegisterScene("Wet", [](World& w) {
        Object& rain = w.CreateObject("Rain");
        rain.Add<engine::AudioSource>().loop = true;
        rain.Add<RainSound>().backgroundMusicClip = testing_support::SilentClip("rain");
    });
    // This scene makes no rain of its own, so whatever is found under that name after the load
    // came from the level before.
    World::RegisterScene("Menus", [](World& w) { w.CreateObject("Menu"); });
    UserPrefs::isSound = true;
    GameManager::Instance().ChangeState(GameState::GAMEPLAY);
    World::Get().LoadScene("Wet");
    Frames(3);
    Object* rain = World::Get().Find("Rain");
    ASSERT_NE(rain, nullptr);
    auto* sound = rain->Get<RainSound>();
    EXPECT_TRUE(sound->isalreadyplaying);
    EXPECT_TRUE(rain->Get<engine::AudioSource>()->IsPlaying());

    // Play ends before the menus load, and the rain object has to survive that load yet fall
    // silent.
    GameManager::Instance().ChangeState(GameState::LEVELCOMPLETE);
    World::Get().LoadScene("Menus");
    Frames(3);
    // This has to come before the checks below: sound points into the rain object and would dangle
    // if the load had destroyed it.
    ASSERT_EQ(World::Get().Find("Rain"), rain) << "kept across the load";
    EXPECT_FALSE(sound->isalreadyplaying);
    EXPECT_FALSE(rain->Get<engine::AudioSource>()->IsPlaying());
}

}  // namespace
