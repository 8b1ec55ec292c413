/*
 * Sets the game state to vehicle selection before it has the menu manager start its menus.
 */
#include "core/SwitchScene.h"

#include "core/GameManager.h"
#include "core/MenuManager.h"

void SwitchScene::OnStart() {
    GameManager::Instance().ChangeState(GameManager::SoundState::BUTTONCLICKSOUND,
                                        GameManager::GameState::VEHICLESELECTIONMENU);
    MenuManager::Instance().StartNewMenus();
}
