#pragma once
// A launch into the game's episodes, as the game builds them: the engine's systems that the
// scenes run on, the texts, every scene and template, the start-up in a menu generation (the
// newer unless a test says otherwise), and the first level of the winter pass.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/Scenes.h"
#include "core/AssetFolder.h"
#include "core/Constants.h"
#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiSystem.h"

class WinterPassTest : public GameTest {
protected:
    explicit WinterPassTest(int menus = MenuManager::kNewMenus) : ui(input), menus(menus) {
        for (engine::System* s : Systems()) engine::World::Get().AddSystem(s);
    }
    ~WinterPassTest() override {
        for (engine::System* s : Systems()) engine::World::Get().RemoveSystem(s);
    }

    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
        content::RegisterAll();
        testing_support::StartGame(menus);
    }

    /// Loads level 1 of the pass and runs until `ready` holds, ten frames at most.
    template <class Ready>
    void LoadFirstLevel(Ready ready) {
        LoadPassLevel(1, ready);
    }
    /// The same for another level of the pass.
    template <class Ready>
    void LoadPassLevel(int level, Ready ready) {
        UserPrefs::currentEpisode = 1;
        UserPrefs::currentLevel = level;
        engine::World::Get().LoadScene(Constants::SCENE_EPISODE1);
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
        GameManager::Instance().RateUsCount = 0;  // no rate-us popup on the way
        for (int i = 0; i < 10 && !ready(); ++i) Frames(1);
        ASSERT_TRUE(ready());
    }

    engine::Input input;
    engine::UiSystem ui;
    engine::Physics physics;
    engine::Tweens tweens;

private:
    std::vector<engine::System*> Systems() { return {&input, &ui, &physics, &tweens}; }
    int menus;
};

/// The same launch drawn at 1280x720: each picture is saved in the tests' shot folder.
class DrawnPassTest : public WinterPassTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    using WinterPassTest::WinterPassTest;

    void SetUp() override {
        WinterPassTest::SetUp();
        drawing = std::make_unique<testing_support::Offscreen>(kWidth, kHeight);
        input.SetWindowSize(kWidth, kHeight, kWidth, kHeight);
        ui.SetScreenSize({kWidth, kHeight});
    }

    engine::Image Draw(const std::string& shot) {
        engine::DrawList2D overlay;
        ui.BuildDrawList(overlay);
        drawing->renderer.Draw(engine::World::Get(), &overlay);
        engine::Image picture = drawing->renderer.Capture();
        EXPECT_TRUE(engine::SavePng(picture, std::string(VELMONTRA_SHOT_DIR) + "/" + shot));
        return picture;
    }

    std::unique_ptr<testing_support::Offscreen> drawing;
};
