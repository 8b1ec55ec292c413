#pragma once
/// The dashboard's menu manager: its menus by name, the coins-changed event the hub listens to,
/// and the start that decides what the dashboard shows: the age gate until the player has
/// passed it, then the main menu or the shop by the game state, or straight on to the menu
/// scene for any other state.

#include <string_view>

#include "engine/ui/Event.h"
#include "menus/dashboard/SceneMenuManager.h"

/// The dashboard's menus; the name of a value is its menu's object name.
enum class eUIMenuDashboard {
    Hub,
    MainMenu,
    Shop,
    Options,
    AgeVerification,
    VehicleSelect,
    LevelSelect,
    Loading,
};

std::string_view MenuName(eUIMenuDashboard menu);

class SceneMenuManagerDashboard : public SceneMenuManager {
public:
    /// Raised after the coin balance changed inside the dashboard.
    engine::Event<> m_currencyUpdated;

    std::string SceneName() const override { return "Dashboard"; }

    UIBase* ShowMenu(eUIMenuDashboard menu);
    UIBase* FindMenu(eUIMenuDashboard menu) const;
    /// Shows the menu of the game state, or leaves for the menu scene.
    void ShowInitMenu();
    /// Raises m_currencyUpdated when anyone listens.
    void CurrencyUpdated();

    using SceneMenuManager::FindMenu;
    using SceneMenuManager::ShowMenu;

protected:
    void OnStart() override;
};
