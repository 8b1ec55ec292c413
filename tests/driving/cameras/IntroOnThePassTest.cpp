// Pictures of the winter pass's intro flights, in the real scene, to be looked at: the first
// level's and the one into the tunnel. That every level's flight keeps clear of what is drawn is
// checked with the scenes' tests.

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "driving/cameras/LevelCameraControl.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/CameraPathAnimator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::World;

class IntroOnThePass : public ::testing::Test {
protected:
    IntroOnThePass() : ui(input) {
        World& w = World::Get();
        w.AddSystem(&input);
        w.AddSystem(&ui);
        w.AddSystem(&physics);
        w.AddSystem(&tweens);
        content::RegisterAll();
    }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    /// Loads the level and runs until its intro camera has started; null if it has none.
    LevelCameraControl* Load(int level) {
        UserPrefs::currentEpisode = 1;
        UserPrefs::currentLevel = level;
        World::Get().LoadScene(Constants::SCENE_EPISODE1);
        for (int i = 0; i < 5; ++i) {
            World::Get().Step();
            if (auto* intro = World::Get().FindOfType<LevelCameraControl>())
                if (intro->animator) return intro;
        }
        return nullptr;
    }

    engine::Input input;
    engine::UiSystem ui;
    engine::Physics physics;
    engine::Tweens tweens;
};

// Not a check: the first level's flight and the one into the tunnel at its start, middle and end,
// and the chase camera after it and six seconds later, to be looked at.
TEST_F(IntroOnThePass, PicturesOfTheFirstLevelsFlight) {
    testing_support::Offscreen drawing;
    engine::Renderer& renderer = drawing.renderer;
    struct Flight {
        int level;
        const char* name;
    };
    for (Flight flight : {Flight{1, "level1"}, Flight{9, "tunnel"}}) {
        LevelCameraControl* intro = Load(flight.level);
        ASSERT_NE(intro, nullptr);
        engine::CameraPathAnimator& path = *intro->animator.Get();
        auto shot = [&](const std::string& when) {
            renderer.Draw(World::Get(), nullptr);
            EXPECT_TRUE(engine::SavePng(
                renderer.Capture(),
                std::string(VELMONTRA_SHOT_DIR) + "/intro-" + flight.name + "-" + when + ".png"));
        };
        shot("start");
        while (path.Progress() < 0.5f) World::Get().Step();
        shot("middle");
        while (path.Progress() < 0.97f) World::Get().Step();
        shot("end");
        for (int i = 0; i < 60 && !intro->isAnimationEnded; ++i) World::Get().Step();
        for (int i = 0; i < 30; ++i) World::Get().Step();
        shot("after");
        for (int i = 0; i < 6 * 60; ++i) World::Get().Step();
        shot("after-six-seconds");
    }
}

}  // namespace
