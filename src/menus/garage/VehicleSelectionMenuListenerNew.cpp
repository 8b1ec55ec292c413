/*
 * Turns the name of a tapped garage object into an action: moving the vehicle cursor, opening a
 * tab, asking to buy, changing scene or switching the car controls. The cursor,
 * selectedVehicleIndex, is static and 0-based and is shared with the garage view, while
 * UserPrefs::currentVehicle is 1-based, hence the + 1 where the two meet. An arrow tap goes
 * through Cycle to ShowSelectedVehicle, which makes the vehicle current; a list tap goes through
 * ChooseFromList, which does not. BuyRequest only puts the question; purchaseVehicle in the
 * upgrade listener takes the coins.
 */
#include "menus/garage/VehicleSelectionMenuListenerNew.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "core/Constants.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/SocialPages.h"
#include "menus/garage/CarStandController.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"
#include "menus/garage/VehicleUpgradeMenuLocalize.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;
using Garage = VehicleSelectionMenuLocalize;

constexpr const char* kDashboardScene = "UIDashboard";
constexpr int kTiltMode = 1;
constexpr int kButtonsMode = 2;
constexpr const char* kUnlockAllProduct = "com.quorvane.zel.unlockall";
// The stand's model for each entry of a vehicle list, "Car-1" to "Car-7".
constexpr int kListedModels[] = {0, 1, 4, 2, 3, 5, 6};

GameManager& Game() {
    return GameManager::Instance();
}

// The state is set before the load is requested, so the dashboard comes up with STORE or MAINMENU
// already in place.
void ToDashboard(GameState state) {
    Game().ChangeState(SoundState::BUTTONCLICKSOUND, state);
    engine::World::Get().LoadSceneAsync(kDashboardScene);
}

/// Refreshes one page's overlays for the vehicle under the cursor and opens its tab.
void OpenTab(int tab) {
    Garage* garage = Garage::Find();
    VehicleUpgradeMenuLocalize* pages = VehicleUpgradeMenuLocalize::Find();
    const int index = VehicleSelectionMenuListenerNew::selectedVehicleIndex;
    // Only the page about to open is refreshed, and before its tab is shown. Without the upgrade
    // pages the tab still opens.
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
    // The inner % keeps the sign of a negative sum, so n is added before the second one: from 0 a
    // step of -1 gives -1, then 3. An index above 3 left by the vehicle list is folded back as
    // well: 6 with a step of +1 becomes 7 % 4 = 3.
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
    // A stored mode other than 1 or 2 is left as it is, and so is the label.
    if (!shown) return;
    if (engine::Object* label = button.FindInChildren("Label"))
        if (auto* text = label->Get<engine::Label>()) text->text = shown;
}

/// "Car-1" to "Car-7": the vehicle straight from a list, shown without becoming the current one.
void ChooseFromList(std::string_view name) {
    int n = 0;
    // The caller has matched the prefix "Car-", so skipping four characters stays inside the name.
    // A bare "Car-" leaves nothing to parse and is refused, as are "Car-3x" and "Car-8".
    auto [rest, error] = std::from_chars(name.data() + 4, name.data() + name.size(), n);
    if (error != std::errc() || rest != name.data() + name.size() || n < 1 ||
        n > static_cast<int>(std::size(kListedModels)))
        return;
    // "Car-3" sets the cursor to 2 and puts model kListedModels[2] = 4 on the stand. The cursor
    // has to be written before updateNames, which reads it.
    VehicleSelectionMenuListenerNew::selectedVehicleIndex = n - 1;
    if (engine::Object* stand = engine::FindWithTag("CarStand"))
        if (auto* controller = stand->Get<CarStandController>())
            controller->enableCarAt(kListedModels[n - 1]);
    if (Garage* garage = Garage::Find()) {
        garage->updateSpecsWindow(n);
        garage->updateNames();
    }
}

}  // namespace

void VehicleSelectionMenuListenerNew::OnStart() {
    if (Garage* garage = Garage::Find()) garage->updateCoions();
    const std::string_view name = GetObject().Name();
    if (name == "getCoins") engine::log::Info("Tracking vgp");
    // Listeners on objects with other names run OnStart too, but leave the coins panels alone.
    if (name == "Vehicle1") setVehicleCoinsPanel();
}

void VehicleSelectionMenuListenerNew::setVehicleCoinsPanel() {
    auto show = [](engine::Widget* panel, int vehicle) {
        // A panel is hidden by its alpha alone and stays active, so a later call can bring it back
        // by the same route.
        if (panel) panel->alpha = Garage::IsUnlocked(vehicle) ? 0.0f : 1.0f;
    };
    show(secondVehicleCoinsPanel.Get(), 2);
    show(thirdVehicleCoinsPanel.Get(), 3);
}

void VehicleSelectionMenuListenerNew::OnHover(engine::Object& hovered, bool over) {
    const std::string_view name = hovered.Name();
    if (name != "btnFacebook" && name != "GoogleBtn" && name != "btnTwitter") return;
    if (engine::Object* bg = SocialBG.Get())
        if (auto* sprite = bg->GetInChildren<engine::Sprite>())
            sprite->sprite = over ? "social_btn_pressed" : "social_btn_unpressed";
}

void VehicleSelectionMenuListenerNew::ShowFacebook() {
    social_pages::FollowSocialPage();
}

void VehicleSelectionMenuListenerNew::ShowTwitter() {
    social_pages::FollowMicroblog();
}

void VehicleSelectionMenuListenerNew::PurchaseEpisode() {
    const int episode = UserPrefs::currentEpisode;
    // Episodes count from 1 and the price array from 0; this check keeps episode 0 from becoming
    // index -1.
    if (episode < 1 || episode > UserPrefs::kEpisodes) return;
    if (!Game().BuyEpisode(episode, Constants::episodePriceArray[static_cast<size_t>(episode - 1)]))
        return;
    if (Garage* garage = Garage::Find()) garage->updateCoions();
}

void VehicleSelectionMenuListenerNew::getUnawardedCurrency(const std::string& message) {
    double amount = 0;
    const char* end = message.data() + message.size();
    auto [rest, error] = std::from_chars(message.data(), end, amount);
    // The whole message must be a number: "12 coins" or an empty message adds nothing. A fraction
    // is rounded up, so "12.2" adds 13 coins.
    if (error != std::errc() || rest != end) return;
    Game().AddCoins(static_cast<int>(std::ceil(amount)));
    if (Garage* garage = Garage::Find()) garage->updateCoions();
}

void VehicleSelectionMenuListenerNew::onError(const std::string& message) {
    engine::log::Error("{}", message);
}

void VehicleSelectionMenuListenerNew::onZoneAlreadyFulfilled(const std::string& message) {
    engine::log::Error("{}", message);
}

void VehicleSelectionMenuListenerNew::BuyRequest() {
    const int vehicle = UserPrefs::currentVehicle;
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    // Vehicle numbers count from 1 and catalogue indices from 0. A missing catalogue or record
    // ends the request below without a popup.
    VehicleClass::Vehicle* record =
        catalogue ? catalogue->GetVehicleFromIndex(vehicle - 1) : nullptr;
    // Only a vehicle with an unlock flag can be bought.
    if (!record || vehicle > static_cast<int>(UserPrefs::vehicleUnlockArray.size())) return;
    const int price = record->price;
    GameConstants::POPUP_MESSAGE = "Unlock \n Taxi in " + std::to_string(price) + " coins?";
    engine::log::Error("Current V Buybtn {}", vehicle);
    // A balance equal to the price is enough: at a price of 500, 500 coins lead to the
    // confirmation and 499 to the coins popup.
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
            // The choice is copied out before the cursor goes back to 0; in the other order
            // vehicle 1 would be chosen every time.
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
        // The unpainted vehicle has no paint page, so its Paint button leads to the wheels.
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
    } else if (name.starts_with("Car-")) {
        // CarControl and CarInfoBtn have no hyphen after "Car", so this prefix does not overlap
        // with them.
        ChooseFromList(name);
    } else if (name == "btnFacebook") {
        ShowFacebook();
    } else if (name == "btnTwitter") {
        ShowTwitter();
    } else if (name == "UnlockAll") {
        Game().ChangeState(SoundState::BUTTONCLICKSOUND);
        Game().PurchasePackage(kUnlockAllProduct);
    }
    SoundManager::PlayClick();
    // Branches such as the control-mode switch change UserPrefs without saving, and rely on this
    // call to keep the change.
    UserPrefs::Save();
}
