/*
 * Handles the two buttons of the main menu: one changes scene, the other opens a menu in this
 * scene.
 */
#include "menus/dashboard/UIMainMenu.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "menus/dashboard/SceneMenuManagerDashboard.h"

void UIMainMenu::OnPlay() {
    // Set before the load is requested, so the state is in place when the scene arrives.
    GameManager::Instance().ChangeState(GameManager::GameState::VEHICLESELECTIONMENU);
    engine::World::Get().LoadSceneAsync(Constants::SCENE_MENU);
}

void UIMainMenu::OnSettings() {
    if (SceneMenuManagerDashboard* manager = MenuManagerDashboard())
        manager->ShowMenu(eUIMenuDashboard::Options);
}
