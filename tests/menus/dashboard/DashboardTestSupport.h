#pragma once
// The dashboard scene as the game builds it, in a running game, with taps through the widget
// system and the tweens running.

#include "content/scenes/Scenes.h"
#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "engine/platform/Links.h"
#include "engine/tween/Tweens.h"
#include "hud/HudTestSupport.h"
#include "menus/dashboard/SceneMenuManagerDashboard.h"

class DashboardTest : public HudTest {
protected:
    DashboardTest() { engine::World::Get().AddSystem(&tweens); }
    ~DashboardTest() override { engine::World::Get().RemoveSystem(&tweens); }

    void SetUp() override {
        HudTest::SetUp();
        engine::Links::SetRecordOnly(true);
        input.SetWindowSize(1280, 720, 1280, 720);
        ui.SetScreenSize({1280, 720});
        engine::World::RegisterScene(Constants::SCENE_MENU, [](engine::World&) {});
        testing_support::StartGame(MenuManager::kNewMenus, {},
                                   [](engine::World& world) { content::BuildDashboard(world); });
    }

    /// The dashboard again, as the game opens it in that state.
    void Reopen(GameManager::GameState state) {
        Game().currentGameState = state;
        engine::World::Get().LoadScene("UIDashboard");
        Frames(2);
    }

    static SceneMenuManagerDashboard& Manager() {
        return *engine::World::Get().FindOfType<SceneMenuManagerDashboard>();
    }
    static bool Showing(eUIMenuDashboard menu) {
        return Manager().FindMenu(menu)->GetObject().ActiveSelf();
    }
    static bool Active(std::string_view name) { return engine::Find(name) != nullptr; }

    engine::Tweens tweens;
};
