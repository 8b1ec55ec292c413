/*
 * Drives the four single-upgrade popups from one table entry each. An UpgradeOffer names the
 * texts, the two states the popup can be shown in, the purchase and the price; the shared listener
 * and view hold a reference to it, which stays valid because the offers are globals. The current
 * game state decides whether the popup speaks of missing coins and leads to the store, or confirms
 * and buys.
 */
#include "menus/garage/UpgradePopups.h"

#include <string>
#include <string_view>

#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"
#include "engine/ui/Localization.h"
#include "menus/garage/GarageStates.h"
#include "menus/garage/VehicleUpgradeMenuListener.h"

namespace {

using GameState = GameManager::GameState;
using Vehicle = VehicleClass::Vehicle;

// Cannot be mistaken for an index or a real price, as prices are not negative.
constexpr int kNoPrice = -1;
constexpr int kTokenPrice = 1;

/// The next price of an upgrade of the current vehicle, or kNoPrice.
template <int Vehicle::*Level, std::vector<int> Vehicle::*Prices>
int NextPrice() {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    Vehicle* vehicle = catalogue ? catalogue->CurrentVehicle() : nullptr;
    if (!vehicle) return kNoPrice;
    // Levels count from 1: level 1 takes the first price, and with four prices level 5 has none
    // left and gives kNoPrice.
    const int index = vehicle->*Level - 1;
    const auto& prices = vehicle->*Prices;
    return index >= 0 && index < static_cast<int>(prices.size())
               ? prices[static_cast<size_t>(index)]
               : kNoPrice;
}

// Wraps the constant in a function, because an offer holds its price as a function pointer.
int TokenPrice() {
    return kTokenPrice;
}

std::string Key(std::string_view stem, const UpgradeOffer& offer) {
    // For the engine, "LblDescription" becomes "LblDescriptionUpgradeEngine"; each stem used below
    // needs a text for each of the four suffixes.
    return std::string(stem) + offer.keySuffix;
}

void Show(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

namespace upgrade_offers {
const UpgradeOffer kBrakes{
    "UpgradeBreaks",
    "LblBreaksTitleUpgradeBreaks",
    "",
    GameState::OUTOFCOINSBRAKESUPGRADE,
    GameState::CONFIRMBRAKESUPGRADE,
    &VehicleUpgradeMenuListener::purchaseBrakeUpgrade,
    &NextPrice<&Vehicle::brakeCurrentUpgradeLevel, &Vehicle::brakeUpgradePrice>};
// The log prefix ends in a space because the log format puts none between it and the message.
const UpgradeOffer kEngine{
    "UpgradeEngine",
    "LblEngineTitleUpgradeEngine",
    "UpgradeEngineListenerNew ",
    GameState::OUTOFCOINSENGINEUPGRADE,
    GameState::CONFIRMENGINEUPGRADE,
    &VehicleUpgradeMenuListener::purchaseEngineUpgrade,
    &NextPrice<&Vehicle::engineCurrentUpgradeLevel, &Vehicle::engineUpgradePrice>};
const UpgradeOffer kSteering{"UpgradeSteering",
                             "LblSteeringTitleUpgradeSteering",
                             "UpgradeSteeringListenerNew ",
                             GameState::OUTOFCOINSSTEERINGUPGRADE,
                             GameState::CONFIRMSTEERINGUPGRADE,
                             &VehicleUpgradeMenuListener::purchaseHandlingUpgrade,
                             &TokenPrice};
const UpgradeOffer kTyres{"UpgradeTyres",
                          "LblTyresTitleUpgradeTyres",
                          "UpgradeTyresListenerNew ",
                          GameState::OUTOFCOINSTYRESUPGRADE,
                          GameState::CONFIRMTYRESUPGRADE,
                          nullptr,
                          &TokenPrice};
}  // namespace upgrade_offers

void UpgradePopupListener::OnClick(engine::Object& clicked) {
    const std::string_view name = clicked.Name();
    if (name == "btnClose") {
        engine::log::Info("{}btnClose Pressed", offer.logPrefix);
        garage::SwitchKeepingPrevious(GameState::VEHICLEUPGRADEMENU);
    } else if (name == "btnUnlock") {
        engine::log::Info("{}btnUnlock Pressed", offer.logPrefix);
        // The same button serves both states, so the state is read at the click, before any
        // switch. In a state that is neither of the offer's two, the click is only logged.
        const GameState state = GameManager::Instance().currentGameState;
        if (state == offer.outOfCoins) {
            garage::SwitchKeepingPrevious(GameState::STORE);
        } else if (state == offer.confirm) {
            // An offer without a purchase, like the tyres, just closes the popup.
            if (offer.purchase) offer.purchase();
            garage::SwitchKeepingPrevious(GameState::VEHICLEUPGRADEMENU);
        }
    }
}

void UpgradePopupLocalize::OnEnable() {
    // Asked once per showing, so the missing amount and the price below come from the same number.
    const int price = offer.price();
    Show(lblBtnUnlockText, engine::Text(Key("LblBtnUnlockText", offer)));
    Show(lblCoinsRequiredText, engine::Text(Key("LblCoinsRequiredText", offer)));
    Show(lblDescription, engine::Text(Key("LblDescription", offer)));
    const GameState state = GameManager::Instance().currentGameState;
    // With a price of 500 and 320 coins the label names 180. In a state that is neither of the
    // two, it keeps its earlier text.
    if (state == offer.outOfCoins)
        Show(lblMoreCoinsRequired, engine::Text(Key("LblEnoughCoinsText", offer)) + " " +
                                       std::to_string(price - UserPrefs::totalCoins) + " " +
                                       engine::Text(Key("LblMoreCoinsRequired", offer)));
    else if (state == offer.confirm)
        Show(lblMoreCoinsRequired, engine::Text("LblEnoughCoinsTextUnlockVehicleMenuLocalize"));
    Show(lblRequiredCoins, std::to_string(price) + " " + engine::Text("Coins"));
    // The title is a reference to the label declared in the derived view, so content sets it there
    // and this shared code fills it.
    Show(title, engine::Text(offer.titleKey));
}
