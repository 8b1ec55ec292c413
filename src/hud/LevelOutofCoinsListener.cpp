/*
 * Takes a player who is short of coins to the dashboard scene, for the main menu or for the shop.
 * The way to the shop is looked up by the game state that came before this popup: the table gives
 * the popup to close and the state to enter again first.
 */
#include "hud/LevelOutofCoinsListener.h"

#include <string_view>

#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "hud/DimBackground.h"
#include "hud/PopupLabels.h"
#include "hud/SubMenusNew.h"

namespace {

using GameState = GameManager::GameState;
constexpr const char* kDashboard = "UIDashboard";
constexpr const char* kOwnTag = "LevelOutOfCoins";

struct Return {
    GameState state;
    std::string_view tag;  // what closes before the state is entered again
};

// The screens that may run short of coins and that the shop returns to.
constexpr Return kReturns[] = {
    {GameState::CRASHED, kOwnTag},
    {GameState::TIMEOVER, kOwnTag},
    {GameState::VEHICLESELECTIONMENU, "VehicleSelectionMenu"},
    {GameState::EPISODEMENU, "EpisodeMenu"},
    {GameState::LEVELSELECTIONMENU, "LevelSelectionMenu"},
};

}  // namespace

void LevelOutofCoinsListener::OnEnable() {
    DimBackground::Set(true);
}

void LevelOutofCoinsListener::OnClick(engine::Object& clicked) {
    if (clicked.Name() == "btnHome") {
        popup::Click(GameState::MAINMENU);
        engine::World::Get().LoadSceneAsync(kDashboard);
    } else if (clicked.Name() == "btnStore") {
        Store();
    }
}

void LevelOutofCoinsListener::Store() {
    const GameState previous = GameManager::Instance().previousGameState;
    bool returned = false;
    for (const Return& r : kReturns) {
        if (r.state != previous) continue;
        SubMenusNew::ClosePopupTagged(r.tag);
        // The order matters: entering the earlier state just before STORE makes it the one the
        // shop comes back to. From EPISODEMENU, the steps are to close "EpisodeMenu", enter
        // EPISODEMENU and then enter STORE.
        popup::Click(r.state);
        popup::Click(GameState::STORE);
        returned = true;
        break;
    }
    // A previous state outside the table enters no new state here; this popup closes and the
    // dashboard loads.
    if (!returned) SubMenusNew::ClosePopupTagged(kOwnTag);
    engine::World::Get().LoadSceneAsync(kDashboard);
}
