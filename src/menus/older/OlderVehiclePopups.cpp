/*
 * Sells one fixed vehicle from a popup and serves the older coin labels and upgrade buttons. Yes
 * with enough coins pays and unlocks at once. With too few it sets a flag, asks for a coin pack
 * and leaves the popup up, until OnFrame sees the success flag and finishes through
 * purchaseHummer. Both ways end in Unlock, which saves and hides the panel.
 */
#include "menus/older/OlderVehiclePopups.h"

#include <string>

#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/SaveandLoad.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"
#include "menus/CoinText.h"

int BuyHummer::Price() {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    VehicleClass::Vehicle* vehicle = catalogue ? catalogue->GetVehicleFromIndex(kVehicle) : nullptr;
    return vehicle ? vehicle->price : 0;
}

void BuyHummer::OnClick(engine::Object& clicked) {
    if (clicked.Name() == "btnYes") {
        // Already bought: nothing more to pay, the popup just goes.
        if (UserPrefs::vehicleUnlockArray[kVehicle]) {
            if (panel) panel->SetActive(false);
            return;
        }
        const int price = Price();
        if (UserPrefs::totalCoins < price) {
            // Raised before the request, so it is already set if the purchase is answered during
            // the call.
            UserPrefs::isTryHummerPurchase = true;
            GameManager::Instance().PurchasePackage(kCoinsPack);
            return;
        }
        GameManager::Instance().SubtractCoins(price);
        Unlock();
    } else if (clicked.Name() == "btnNo") {
        if (panel) panel->SetActive(false);
    }
}

void BuyHummer::OnFrame() {
    if (!UserPrefs::isTryHummerPurchaseSucceed) return;
    // Cleared and saved before the purchase is completed, so one success is charged once and not
    // again on every following frame.
    UserPrefs::isTryHummerPurchaseSucceed = false;
    UserPrefs::Save();
    purchaseHummer();
}

void BuyHummer::purchaseHummer() {
    engine::log::Info("+++ purchaseHummer public method called");
    GameManager::Instance().SubtractCoins(Price());
    Unlock();
}

void BuyHummer::Unlock() {
    UserPrefs::vehicleUnlockArray[kVehicle] = true;
    // Comes after the coins were deducted on both paths, so one save covers the payment and the
    // unlock.
    UserPrefs::Save();
    if (panel) panel->SetActive(false);
}

void UpdateCoins::OnStart() {
    if (auto* label = GetObject().Get<engine::Label>())
        label->text = menus::GroupedCoins(UserPrefs::totalCoins);
}

void UpgradeMenuListener::OnClick(engine::Object& clicked) {
    engine::log::Info("UpgradeMenuListener {}", clicked.Name());
    if (clicked.Name() == "btBack")
        MenuManager::Instance().SwitchPreviousMenu();
    else if (clicked.Name() == "btnNext")
        MenuManager::Instance().SwitchNextMenu();
}

void UpgradeMenuLocalize::OnStart() {
    SaveandLoad::Load();
}

void UpgradeMenuLocalize::updateCoions() {
    engine::log::Error("Coins updated");
    if (lbCoins) lbCoins->text = menus::GroupedCoins(UserPrefs::totalCoins);
}
