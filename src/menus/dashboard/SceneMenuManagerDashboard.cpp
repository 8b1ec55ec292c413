/*
 * Opens the dashboard on the menu that fits the player and the game state, turning enum values
 * into the object names the base class searches by. An unconfirmed age comes before every other
 * choice.
 */
#include "menus/dashboard/SceneMenuManagerDashboard.h"

#include <array>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"

namespace {

// Indexed by the enum's value, so the order must match eUIMenuDashboard, and each string must
// equal its menu object's name.
constexpr std::array<std::string_view, 8> kMenuNames{
    "Hub",           "MainMenu",    "Shop",   "Options", "AgeVerification",
    "VehicleSelect", "LevelSelect", "Loading"};

}  // namespace

std::string_view MenuName(eUIMenuDashboard menu) {
    return kMenuNames[static_cast<size_t>(menu)];
}

UIBase* SceneMenuManagerDashboard::ShowMenu(eUIMenuDashboard menu) {
    return ShowMenu(MenuName(menu), true);
}

UIBase* SceneMenuManagerDashboard::FindMenu(eUIMenuDashboard menu) const {
    return FindMenu(MenuName(menu));
}

// States with no dashboard menu of their own load the menu scene instead of showing one.
void SceneMenuManagerDashboard::ShowInitMenu() {
    using GameState = GameManager::GameState;
    switch (GameManager::Instance().currentGameState) {
        case GameState::INTRO:
        case GameState::MAINMENU:
        case GameState::LOADING: ShowMenu(eUIMenuDashboard::MainMenu); break;
        case GameState::STORE: ShowMenu(eUIMenuDashboard::Shop); break;
        default: engine::World::Get().LoadSceneAsync(Constants::SCENE_MENU); break;
    }
}

void SceneMenuManagerDashboard::CurrencyUpdated() {
    if (!m_currencyUpdated.Empty()) m_currencyUpdated.Fire(*this, "m_currencyUpdated");
}

void SceneMenuManagerDashboard::OnStart() {
    // Loaded first because the age check on the next line reads a saved preference.
    UserPrefs::Load();
    if (!UserPrefs::isValidAge) {
        ShowMenu(eUIMenuDashboard::AgeVerification);
        return;
    }
    ShowInitMenu();
}
