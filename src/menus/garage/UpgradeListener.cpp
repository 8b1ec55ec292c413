/*
 * Handles the buttons of the garage's confirmation, coins and information popups by the clicked
 * object's name. One listener serves several popups, so what Yes buys is decided by the game state
 * at the moment of the click. Most ways out keep the previous state intact through
 * SwitchKeepingPrevious; the information popups are closed by tag, with no state change here.
 */
#include "menus/garage/UpgradeListener.h"

#include <string_view>

#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "hud/SubMenusNew.h"
#include "menus/garage/GarageStates.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"
#include "menus/garage/VehicleUpgradeMenuListener.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

/// The purchase that the confirmation in that state is about.
void Purchase(GameState state) {
    using L = VehicleUpgradeMenuListener;
    switch (state) {
        case GameState::CONFIRMENGINEUPGRADE: L::purchaseEngineUpgrade(); break;
        case GameState::CONFIRMSTEERINGUPGRADE: L::purchaseHandlingUpgrade(); break;
        case GameState::CONFIRMBRAKESUPGRADE: L::purchaseBrakeUpgrade(); break;
        case GameState::CONFIRMCOLORUPGRADE: L::purchaseColor(); break;
        case GameState::CONFIRMWHEELUPGRADE: L::purchaseWheel(); break;
        case GameState::VEHICLEUNLOCK: L::purchaseVehicle(); break;
        // Any other state buys nothing, though Yes still goes on to play the sound and return to
        // the upgrade menu.
        default: break;
    }
}

}  // namespace

void UpgradeListener::OnEnable() {
    // Copied each time the popup is shown, so POPUP_MESSAGE must be set before the state change
    // that shows it.
    if (engine::Label* label = msgLabel.Get()) label->text = GameConstants::POPUP_MESSAGE;
}

void UpgradeListener::OnClick(engine::Object& clicked) {
    const std::string_view name = clicked.Name();
    GameManager& game = GameManager::Instance();
    if (name == "YesBtn") {
        // The purchase has to come first: it is chosen by the current state, which the switch
        // below replaces.
        Purchase(game.currentGameState);
        game.ChangeState(SoundState::IAPORUPGRADESUCCESSSOUND);
        garage::SwitchKeepingPrevious(GameState::VEHICLEUPGRADEMENU);
        // The garage's balance and message are refreshed only after the purchase, so that they
        // show what is left; without a garage menu this is skipped.
        if (auto* garage = VehicleSelectionMenuLocalize::Find()) {
            garage->updateCoions();
            garage->checkEnoughCoinMsg();
        }
    } else if (name == "Nobtn") {
        garage::SwitchKeepingPrevious(GameState::VEHICLEUPGRADEMENU);
    } else if (name == "YesBtnOnBuyCoin") {
        garage::SwitchKeepingPrevious(GameState::STORE);
    } else if (name == "NoBtnOnBuyCoin") {
        // Goes back to the state before the popup, which need not be the upgrade menu.
        game.ChangeState(SoundState::BUTTONCLICKSOUND, game.previousGameState);
    } else if (name == "YesBtnOnCarInfo") {
        SubMenusNew::ClosePopupTagged("CarInfoPopup");
    } else if (name == "TryBtn") {
        SubMenusNew::ClosePopupTagged("PaintTutorialUpgrade");
    }
}
