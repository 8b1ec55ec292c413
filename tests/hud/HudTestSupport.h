#pragma once
// The driving HUD from its real template in a running game, with the widget system taking taps.

#include "content/screens/Hud.h"
#include "core/GameTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

class HudTest : public GameTest {
protected:
    HudTest() : ui(input) {
        engine::World::Get().AddSystem(&input);
        engine::World::Get().AddSystem(&ui);
    }
    ~HudTest() override {
        engine::World::Get().RemoveSystem(&ui);
        engine::World::Get().RemoveSystem(&input);
    }

    /// Starts the game, enters a level at that screen size and drives.
    engine::Object& StartLevel(int width = 1280, int height = 720) {
        input.SetWindowSize(width, height, width, height);
        ui.SetScreenSize(engine::Vec2(width, height));
        testing_support::StartGame(MenuManager::kNewMenus);
        content::RegisterHud();
        engine::Object* hud = engine::World::Get().Instantiate(content::kHudTemplate);
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
        Frames(1);
        return *hud;
    }

    /// A finger down and up on the middle of the named control, and the frames that see it.
    void Tap(std::string_view name) {
        engine::Object* object = engine::Find(name);
        ASSERT_NE(object, nullptr) << name;
        ui.LayOut();
        engine::Vec2 at = engine::Widget::Of(*object)->PixelCenter();
        ASSERT_EQ(ui.ControlAt(at), engine::Widget::Of(*object)) << name << " is covered";
        input.InjectTouch(0, engine::Input::Action::Down, at);
        input.InjectTouch(0, engine::Input::Action::Up, at);
        Frames(2);
    }

    static GameManager& Game() { return GameManager::Instance(); }

    engine::Input input;
    engine::UiSystem ui;
};
