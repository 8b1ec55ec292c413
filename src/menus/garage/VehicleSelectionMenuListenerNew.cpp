#include "menus/garage/VehicleSelectionMenuListenerNew.h"

#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"
#include "menus/garage/VehicleUpgradeMenuLocalize.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;
using Garage = VehicleSelectionMenuLocalize;

constexpr const char* kDashboardScene = "UIDashboard";
constexpr int kTiltMode = 1;
constexpr int kButtonsMode = 2;

GameManager& Game() {
    return GameManager::Instance();
}

void ToDashboard(GameState state) {
    Game().ChangeState(SoundState::BUTTONCLICKSOUND, state);
    engine::World::Get().LoadSceneAsync(kDashboardScene);
}

/// Refreshes one page's overlays for the vehicle under the cursor and opens its tab.
void OpenTab(int tab) {
    Garage* garage = Garage::Find();
    VehicleUpgradeMenuLocalize* pages = VehicleUpgradeMenuLocalize::Find();
    const int index = VehicleSelectionMenuListenerNew::selectedVehicleIndex;
    if (pages) {
        if (tab == Garage::kUpgradesTab) pages->setUpgradesOverlays(index);
        if (tab == Garage::kPaintTab) pages->setPaintOverlays(index);
        if (tab == Garage::kWheelsTab) pages->setWheelsOverlays(index);
    }
    if (garage) garage->VehicleCustomBtnAction(tab);
    Game().ChangeState(SoundState::BUTTONCLICKSOUND);
}

void Cycle(int step) {
    constexpr int n = VehicleSelectionMenuListenerNew::kCycledVehicles;
    int& index = VehicleSelectionMenuListenerNew::selectedVehicleIndex;
    index = ((index + step) % n + n) % n;
    if (Garage* garage = Garage::Find()) garage->ShowSelectedVehicle();
}

void SwitchControlMode(engine::Object& button) {
    const char* shown = nullptr;
    if (UserPrefs::accelerometerFactor == kButtonsMode) {
        UserPrefs::accelerometerFactor = kTiltMode;
        shown = "Car Control: Accelerometer";
    } else if (UserPrefs::accelerometerFactor == kTiltMode) {
        UserPrefs::accelerometerFactor = kButtonsMode;
        shown = "Car Control: Buttons";
    }
    if (!shown) return;
    if (engine::Object* label = button.FindInChildren("Label"))
        if (auto* text = label->Get<engine::Label>()) text->text = shown;
}

}  // namespace

void VehicleSelectionMenuListenerNew::OnStart() {
    if (Garage* garage = Garage::Find()) garage->updateCoions();
}

void VehicleSelectionMenuListenerNew::BuyRequest() {
    const int vehicle = UserPrefs::currentVehicle;
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    VehicleClass::Vehicle* record =
        catalogue ? catalogue->GetVehicleFromIndex(vehicle - 1) : nullptr;
    // Only a vehicle with an unlock flag can be bought.
    if (!record || vehicle > static_cast<int>(UserPrefs::vehicleUnlockArray.size())) return;
    const int price = record->price;
    GameConstants::POPUP_MESSAGE = "Unlock \n Taxi in " + std::to_string(price) + " coins?";
    engine::log::Error("Current V Buybtn {}", vehicle);
    Game().ChangeState(UserPrefs::totalCoins < price ? GameState::OUTOFCOINSWHEELUPGRADE
                                                     : GameState::VEHICLEUNLOCK);
}

void VehicleSelectionMenuListenerNew::ShowSettingMenu() {
    Game().ChangeState(SoundState::BUTTONCLICKSOUND, GameState::LEVELSETTINGS);
}

void VehicleSelectionMenuListenerNew::OnClick(engine::Object& clicked) {
    const std::string_view name = clicked.Name();
    if (name == "RightBtn") {
        Cycle(+1);
    } else if (name == "LeftBtn") {
        Cycle(-1);
    } else if (name == "nextBtnFromSelection") {
        Game().ChangeState(SoundState::BUTTONCLICKSOUND);
        if (Garage::IsUnlocked(selectedVehicleIndex + 1)) {
            UserPrefs::currentVehicle = selectedVehicleIndex + 1;
            selectedVehicleIndex = 0;
            MenuManager::Instance().SwitchNextMenu();
        } else {
            BuyRequest();
        }
    } else if (name == "car_buy") {
        BuyRequest();
    } else if (name == "nextBtn") {
        MenuManager::Instance().SwitchNextMenu();
    } else if (name == "UpgradeBtn") {
        engine::log::Info("UpgradeBtn clicked");
        OpenTab(Garage::kUpgradesTab);
    } else if (name == "PaintBtn") {
        if (UserPrefs::currentVehicle == Garage::kUnpaintedVehicle) {
            OpenTab(Garage::kWheelsTab);
        } else {
            engine::log::Info("PaintBtn clicked");
            OpenTab(Garage::kPaintTab);
        }
    } else if (name == "WheelsBtn") {
        engine::log::Info("WheelsBtn clicked");
        OpenTab(Garage::kWheelsTab);
    } else if (name == "getCoins" || name == "btnCoinsUpLeft") {
        ToDashboard(GameState::STORE);
    } else if (name == "settingsBtn") {
        ShowSettingMenu();
    } else if (name == "backBtn") {
        ToDashboard(GameState::MAINMENU);
    } else if (name == "CarControl") {
        SwitchControlMode(clicked);
    } else if (name == "CarInfoBtn") {
        engine::Instantiate("SubMenusNew/CarInfoPopup");
    } else if (name == "BigLockBtn") {
        if (!Garage::IsUnlocked(selectedVehicleIndex + 1))
            engine::Instantiate("SubMenus/LevelThankyou");
    }
    SoundManager::PlayClick();
    UserPrefs::Save();
}
