/*
 * Sets the stage for tests of the episode menu. SetUp loads the real texts, makes links record
 * only and fixes the screen size; a test then calls OpenEpisodeMenu, which goes from launch
 * through the garage's state to the menu. Menu and Requests read the running game afterwards, and
 * Menu needs an episode menu to exist because it dereferences what it finds.
 */
#pragma once
// The menu scene with its real popups and the episode menu from its real template, in a running
// game whose widget system takes taps and whose tweens run.

#include <algorithm>
#include <string>

#include "content/screens/EpisodeMenu.h"
#include "content/screens/LevelPopups.h"
#include "content/screens/SettingsScreens.h"
#include "core/AssetFolder.h"
#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "engine/platform/Links.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "hud/HudTestSupport.h"
#include "services/bridge/OpalineManager.h"

class MenuSceneTest : public HudTest {
protected:
    using GameState = GameManager::GameState;

    MenuSceneTest() { engine::World::Get().AddSystem(&tweens); }
    // The world holds a pointer to the tweens member, so it is withdrawn here, before the members
    // are destroyed.
    ~MenuSceneTest() override { engine::World::Get().RemoveSystem(&tweens); }

    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
        engine::Links::SetRecordOnly(true);
        input.SetWindowSize(1280, 720, 1280, 720);
        ui.SetScreenSize({1280, 720});
    }

    /// Launches, enters the menu scene and opens the episode menu as the garage's next does.
    void OpenEpisodeMenu() {
        using engine::World;
        testing_support::StartGame(MenuManager::kNewMenus);
        content::RegisterEpisodeMenu();
        content::RegisterSettingsScreens();
        World::RegisterScene(Constants::SCENE_MENU,
                             [](World& world) { content::BuildMenuPopups(world); });
        // Registered empty, so entering an episode's scene builds no level.
        for (const char* scene :
             {Constants::SCENE_EPISODE1, Constants::SCENE_EPISODE2, Constants::SCENE_EPISODE3})
            World::RegisterScene(scene, [](World&) {});
        World::Get().LoadScene(Constants::SCENE_MENU);
        Frames(1);
        Game().ChangeState(GameState::VEHICLESELECTIONMENU);
        MenuManager::Instance().currentMenu = 1;
        MenuManager::Instance().SwitchNextMenu();
        Frames(2);
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    }

    static engine::Object& Menu() { return *engine::FindWithTag("EpisodeMenu"); }
    static bool Active(std::string_view name) { return engine::Find(name) != nullptr; }
    // Counts exact matches in everything asked so far, so a test for one new request compares with
    // an earlier count.
    static int Requests(const std::string& request) {
        const auto& asked = OpalineManager::Instance().requests;
        return int(std::count(asked.begin(), asked.end(), request));
    }

    engine::Tweens tweens;
};
