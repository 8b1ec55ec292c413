#pragma once
// Popups as the scenes build them, opened by the popup switcher and tapped through the widget
// system: a running game at 1280x720 with its texts and tweens, whose level scenes hold the HUD
// and the level's popups. The menu scene is empty unless a test registers its own.

#include "HudTestSupport.h"
#include "content/screens/LevelPopups.h"
#include "core/AssetFolder.h"
#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"

class PopupTest : public HudTest {
protected:
    using GameState = GameManager::GameState;

    PopupTest() { engine::World::Get().AddSystem(&tweens); }
    ~PopupTest() override { engine::World::Get().RemoveSystem(&tweens); }

    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
        input.SetWindowSize(1280, 720, 1280, 720);
        ui.SetScreenSize({1280, 720});
        testing_support::StartGame(MenuManager::kNewMenus);
        content::RegisterHud();
        auto level = [](engine::World& world) {
            world.Instantiate(content::kHudTemplate);
            content::BuildLevelPopups(world);
        };
        for (const char* scene :
             {Constants::SCENE_EPISODE1, Constants::SCENE_EPISODE2, Constants::SCENE_EPISODE3})
            engine::World::RegisterScene(scene, level);
        engine::World::RegisterScene(Constants::SCENE_MENU, [](engine::World&) {});
        UserPrefs::isRatesUS = true;  // no rate-us popup in between, unless a test wants one
    }

    /// A fresh level scene with its popups, driving.
    void OpenLevel(int episode = 1, int level = 2) {
        UserPrefs::currentEpisode = episode;
        UserPrefs::currentLevel = level;
        engine::World::Get().LoadScene(Constants::SCENE_EPISODE1);
        Frames(2);
        Game().ChangeState(GameState::GAMEPLAY);
        Frames(1);
    }

    engine::Tweens tweens;
};
