/*
 * Shows the fuel offers and sells them. The labels and the purchases read the same ConstantsNew
 * packages, so a changed price or amount reaches both together. Buy either takes the coins, adds
 * the fuel and returns to the ride, or stops at a request for a coin pack without taking anything.
 * Home, Restart and Skip lead out through SkipOffer.
 */
#include "hud/LevelOutOfFuel.h"

#include <string>

#include "core/ConstantsNew.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "hud/DimBackground.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"
#include "hud/SubMenusNew.h"

namespace {

using GameState = GameManager::GameState;
using C = ConstantsNew;

std::string Amount(int value, const char* unitKey) {
    return std::to_string(value) + " " + engine::Text(unitKey);
}

}  // namespace

void OutOfFuelLocalize::OnEnable() {
    popup::RemoveTraffic();
    popup::SetKey(outOfFuellbl, "outOfFuel");
    popup::SetText(fiveLTRlbl, Amount(C::outOfFuelPackageOneFuel, "LTR"));
    popup::SetText(tenLTRlbl, Amount(C::outOfFuelPackageTwoFuel, "LTR"));
    popup::SetText(twentyLTRlbl, Amount(C::outOfFuelPackageThreeFuel, "LTR"));
    popup::SetText(twentyfiveCoinslbl, Amount(C::outOfFuelPackageOneCoins, "Coins"));
    popup::SetText(fiftyCoinslbl, Amount(C::outOfFuelPackageTwoCoins, "Coins"));
    popup::SetText(seventyFiveCoinslbl, Amount(C::outOfFuelPackageThreeCoins, "Coins"));
    // The crash popup's rule written the other way round: at kLastLevel there is no level to skip
    // to, so the button is hidden.
    popup::SetShown(skipBtn, UserPrefs::currentLevel + 1 <= SkipOffer::kLastLevel);
}

void LevelOutofFuelNew::OnEnable() {
    DimBackground::Set(true);
}

void LevelOutofFuelNew::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    // The names are matched whole and their digits are never read; price and fuel come from the
    // constants, so changing a price needs no renamed button.
    if (name == "btnFuel25") {
        Buy(C::outOfFuelPackageOneCoins, C::outOfFuelPackageOneFuel);
    } else if (name == "btnFuel50") {
        Buy(C::outOfFuelPackageTwoCoins, C::outOfFuelPackageTwoFuel);
    } else if (name == "btnFuel75") {
        Buy(C::outOfFuelPackageThreeCoins, C::outOfFuelPackageThreeFuel);
    } else if (name == "btnHome") {
        popup::Click(GameState::MAINMENU);
        SkipOffer::LoadMenus();
    } else if (name == "btnRestart") {
        SkipOffer::Retry("LevelOutOfFuel", GameState::GAMEPLAY);
    } else if (name == "btnSkip") {
        SkipOffer::Offer(SkipOffer::kOutOfFuelNew);
    }
    SoundManager::PlayClick();
}

void LevelOutofFuelNew::Buy(int price, int fuel) {
    GameManager& game = GameManager::Instance();
    // At a price of 25, a balance of 25 is turned away, while 26 buys and leaves 1.
    if (price >= UserPrefs::totalCoins) {
        game.PurchasePackage(C::PACKAGE_5);
        return;
    }
    game.SubtractCoins(price);
    game.AddTime(static_cast<float>(fuel));
    game.ShowTime(price);
    UserPrefs::Save();
    // Hidden, not destroyed: the popup opens again when the fuel runs out a second time.
    SubMenusNew::ClosePopupTagged("LevelOutOfFuel");
    popup::Click(GameState::GAMEPLAY);
}
