/*
 * Runs the older popups by the name of the clicked button, closing a popup, switching the game
 * state, loading the dashboard scene or handing over to SkipOffer. A dismissed popup goes back to
 * previousGameState, so that value must still name the screen under it when the button is pressed.
 * Fuel is paid for here, while a skip is offered and bought through SkipOffer. A name that matches
 * no branch does nothing.
 */
#include "menus/older/SubMenusListener.h"

#include <string>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"
#include "menus/older/OlderRules.h"

namespace {

using GameState = GameManager::GameState;
constexpr const char* kDashboard = "UIDashboard";

void Destroy(std::string_view tag) {
    if (engine::Object* o = engine::FindWithTag(tag)) engine::Destroy(*o);
}

// The state is switched before the scene is asked for. The load is asynchronous, so callers cannot
// count on the dashboard being there when this returns.
void ToDashboard(GameState state) {
    older::SwitchWithClick(state);
    engine::World::Get().LoadSceneAsync(kDashboard);
}

void Back(std::string_view tag) {
    Destroy(tag);
    older::SwitchWithClick(GameManager::Instance().previousGameState);
}

}  // namespace

void SubMenusListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnHome" || name == "btnLevelUnlockEpisodeOk") {
        ToDashboard(GameState::MAINMENU);
    } else if (name == "btnRestart") {
        older::SwitchWithClick(GameState::VEHICLESELECTIONMENU);
        SkipOffer::LoadMenus();
    } else if (name == "btnSkip") {
        SkipOffer::Offer(SkipOffer::kOldPopups);
    } else if (name == "btnLevelSkipCancel") {
        Back("LevelSkip");
    } else if (name == "btnLevelSkipSkip") {
        SkipOffer::Buy(SkipOffer::kOldPopups);
    } else if (name == "btnLevelEndCancel") {
        Back("LevelEnd");
    } else if (name == "btnLevelEndOk") {
        Destroy("LevelEnd");
        ToDashboard(GameState::MAINMENU);
    } else if (name == "btnLevelThankyouOk") {
        Destroy("btnLevelThankyouOk");
    } else if (name == "btnFuel25" || name == "btnFuel50" || name == "btnFuel75") {
        // Cutting off the seven characters of "btnFuel" leaves the price, so "btnFuel25" costs 25.
        // The exact names tested above guarantee that stoi is given digits.
        purchaseFuel(std::stoi(name.substr(7)));
    } else if (name == "btnNext") {
        // After the last level of the last episode, the main menu: no level 13 is started.
        if (UserPrefs::currentLevel >= SkipOffer::kLastLevel &&
            UserPrefs::currentEpisode >= SkipOffer::kLastEpisode)
            ToDashboard(GameState::MAINMENU);
        else
            SkipOffer::Advance(SkipOffer::kOldPopups);
    } else if (name == "btnStore") {
        Destroy("LevelOutOfCoins");
        ToDashboard(GameState::STORE);
    } else if (name == "btnRateUsMenuSkip") {
        older::SwitchWithClick(GameManager::Instance().previousGameState);
    }
}

// A refused purchase returns before anything is taken or closed.
void SubMenusListener::purchaseFuel(int price) {
    if (price >= UserPrefs::totalCoins) {
        older::SwitchWithClick(GameState::OUTOFCOINS);
        return;
    }
    // The payment is taken and saved before the level is reloaded, so the stored balance already
    // reflects it when play starts over.
    GameManager::Instance().SubtractCoins(price);
    UserPrefs::Save();
    Destroy("LevelOutOfFuel");
    popup::DestroyHud();
    older::SwitchWithClick(GameState::GAMEPLAY);
    SkipOffer::Reload();
}
