#include "menus/garage/VehicleUpgradeMenuListener.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/SaveandLoad.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "menus/garage/VehicleSelectionMenuLocalize.h"
#include "menus/garage/VehicleUpgradeMenuLocalize.h"
#include "menus/older/MainMenuListener.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;
using Vehicle = VehicleClass::Vehicle;
using Garage = VehicleSelectionMenuLocalize;
using Pages = VehicleUpgradeMenuLocalize;

constexpr const char* kDashboardScene = "UIDashboard";

/// One of the three upgrades: its level and prices in the record, the question that offers it,
/// the state that confirms it and the spec bar it raises.
struct Upgrade {
    int Vehicle::*level;
    std::vector<int> Vehicle::*prices;
    const char* question;
    GameState confirm;
    int bar;  // for scaleOnUpgrade
};
// Each question names what it buys (the handling upgrade is not offered as nitrous, nor the
// brakes as handling).
constexpr Upgrade kEngine{&Vehicle::engineCurrentUpgradeLevel, &Vehicle::engineUpgradePrice,
                          "Upgrade engine for ", GameState::CONFIRMENGINEUPGRADE, 3};
constexpr Upgrade kHandling{&Vehicle::handlingCurrentUpgradeLevel, &Vehicle::handlingUpgradePrice,
                            "Upgrade handling for ", GameState::CONFIRMSTEERINGUPGRADE, 2};
constexpr Upgrade kBrakes{&Vehicle::brakeCurrentUpgradeLevel, &Vehicle::brakeUpgradePrice,
                          "Upgrade brakes for ", GameState::CONFIRMBRAKESUPGRADE, 1};

/// A colour or a wheel: its unlock flags, prices and the current choice in the record, the
/// question, the confirming state, the selection it is bought by and how the stand fits it.
struct Choice {
    std::vector<bool> Vehicle::*unlocked;
    std::vector<int> Vehicle::*prices;
    int Vehicle::*current;
    const char* question;
    GameState confirm;
    int* selected;
    void (Pages::*fit)(int);
    const char* askLine;  // logged before the question, or none
};
const Choice kColour{&Vehicle::colorUnlocked,
                     &Vehicle::colorUnlockPrice,
                     &Vehicle::currentColor,
                     "Upgrade paint for ",
                     GameState::CONFIRMCOLORUPGRADE,
                     &VehicleUpgradeMenuListener::selectedColor,
                     &Pages::setCarColor,
                     "Upgrading color"};
const Choice kWheel{&Vehicle::wheelUnlocked,        &Vehicle::wheelUnlockPrice,
                    &Vehicle::currentWheel,         "Upgrade wheels for ",
                    GameState::CONFIRMWHEELUPGRADE, &VehicleUpgradeMenuListener::selectedWheel,
                    &Pages::setTruckWheels,         nullptr};

Vehicle* Current() {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    return catalogue ? catalogue->CurrentVehicle() : nullptr;
}

/// The current vehicle, when it is owned: a locked vehicle is neither upgraded nor dressed.
Vehicle* Owned() {
    Vehicle* vehicle = Current();
    return vehicle && Garage::IsUnlocked(UserPrefs::currentVehicle) ? vehicle : nullptr;
}

/// Pays for a purchase and shows the new balance on the older screens' top bar, if one is up.
void Pay(int price) {
    GameManager::Instance().SubtractCoins(price);
    if (engine::Object* bar = engine::FindWithTag("TopBar"))
        if (auto* coins = bar->Get<MainMenuLocalize>()) coins->setCoinsText();
}

/// The price of the next level, or nothing once the upgrade is at the top.
const int* NextPrice(const Vehicle& vehicle, const Upgrade& upgrade) {
    const int level = vehicle.*upgrade.level;
    const auto& prices = vehicle.*upgrade.prices;
    if (level < 1 || level >= VehicleClass::kMaxUpgradeLevel) return nullptr;
    if (static_cast<size_t>(level - 1) >= prices.size()) return nullptr;
    return &prices[static_cast<size_t>(level - 1)];
}

/// The index of a 1-based colour or wheel in the record, or -1 when it offers no such one.
int EntryOf(const Vehicle& vehicle, const Choice& choice, int n) {
    const auto& flags = vehicle.*choice.unlocked;
    return n >= 1 && n <= static_cast<int>(flags.size()) ? n - 1 : -1;
}

/// The question first, then the confirmation, or the coins popup when the balance is short.
void Ask(const char* question, int price, GameState confirm) {
    GameConstants::POPUP_MESSAGE = question + std::to_string(price) + " coins ?";
    GameManager::Instance().ChangeState(
        UserPrefs::totalCoins < price ? GameState::OUTOFCOINSWHEELUPGRADE : confirm);
}

void AskUpgrade(const Upgrade& upgrade) {
    Vehicle* vehicle = Owned();
    if (!vehicle) return;
    if (const int* price = NextPrice(*vehicle, upgrade))
        Ask(upgrade.question, *price, upgrade.confirm);
}

void ChooseOrAsk(const Choice& choice, int n) {
    Vehicle* vehicle = Owned();
    if (!vehicle) return;
    const int entry = EntryOf(*vehicle, choice, n);
    if (entry < 0) {
        engine::log::Info("No item {} to choose", n);
        return;
    }
    if ((vehicle->*choice.unlocked)[static_cast<size_t>(entry)]) {
        vehicle->*choice.current = n;
        if (Pages* pages = Pages::Find()) (pages->*choice.fit)(n);
        SaveandLoad::Save();
        return;
    }
    if (choice.askLine) engine::log::Info("{}", choice.askLine);
    Ask(choice.question, (vehicle->*choice.prices)[static_cast<size_t>(entry)], choice.confirm);
}

void BuyUpgrade(const Upgrade& upgrade) {
    Vehicle* vehicle = Current();
    if (!vehicle) return;
    const int* price = NextPrice(*vehicle, upgrade);
    if (!price) return;
    Pay(*price);
    ++(vehicle->*upgrade.level);
    if (Garage* garage = Garage::Find()) garage->scaleOnUpgrade(upgrade.bar);
    VehicleUpgradeMenuListener::Refresh();
    SaveandLoad::Save();
}

void BuyChoice(const Choice& choice) {
    Vehicle* vehicle = Current();
    if (!vehicle) return;
    const int entry = EntryOf(*vehicle, choice, *choice.selected);
    if (entry < 0) return;
    const auto at = static_cast<size_t>(entry);
    Pay((vehicle->*choice.prices)[at]);
    (vehicle->*choice.unlocked)[at] = true;
    vehicle->*choice.current = *choice.selected;
    VehicleUpgradeMenuListener::Refresh();
    if (Pages* pages = Pages::Find()) (pages->*choice.fit)(vehicle->*choice.current);
    SaveandLoad::Save();
}

/// The number after a name's stem ("Color3" is 3), or nothing if the name has another stem.
std::optional<int> Numbered(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem)) return std::nullopt;
    int n = 0;
    const char* first = name.data() + stem.size();
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return n;
}

}  // namespace

void VehicleUpgradeMenuListener::OnStart() {
    SaveandLoad::Load();
    Refresh();
}

void VehicleUpgradeMenuListener::Refresh() {
    const int index = UserPrefs::currentVehicle - 1;
    if (Pages* pages = Pages::Find()) {
        pages->setPaintOverlays(index);
        pages->setWheelsOverlays(index);
        pages->setUpgradesOverlays(index);
    }
    selectedColor = -1;
    selectedWheel = -1;
    if (Garage* garage = Garage::Find()) garage->updateSpecsWindow(UserPrefs::currentVehicle);
}

void VehicleUpgradeMenuListener::purchaseEngineUpgrade() {
    BuyUpgrade(kEngine);
}
void VehicleUpgradeMenuListener::purchaseHandlingUpgrade() {
    BuyUpgrade(kHandling);
}
void VehicleUpgradeMenuListener::purchaseBrakeUpgrade() {
    BuyUpgrade(kBrakes);
}
void VehicleUpgradeMenuListener::purchaseColor() {
    BuyChoice(kColour);
}
void VehicleUpgradeMenuListener::purchaseWheel() {
    BuyChoice(kWheel);
}

void VehicleUpgradeMenuListener::purchaseVehicle() {
    const int vehicle = UserPrefs::currentVehicle;
    // Only a vehicle with an unlock flag can be bought, and only once.
    if (vehicle < 1 || vehicle > static_cast<int>(UserPrefs::vehicleUnlockArray.size()) ||
        Garage::IsUnlocked(vehicle))
        return;
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    Vehicle* record = catalogue ? catalogue->GetVehicleFromIndex(vehicle - 1) : nullptr;
    if (!record) return;
    Pay(record->price);
    UserPrefs::vehicleUnlockArray[static_cast<size_t>(vehicle - 1)] = true;
    UserPrefs::Save();
    if (Garage* garage = Garage::Find()) {
        garage->ResetLock();
        garage->updateLockPanel();
    }
}

void VehicleUpgradeMenuListener::OnClick(engine::Object& clicked) {
    const std::string_view name = clicked.Name();
    GameManager& game = GameManager::Instance();
    engine::log::Info("Current Vehicle {} Current Episode {}", UserPrefs::currentVehicle,
                      UserPrefs::currentEpisode);
    game.ChangeState(SoundState::BUTTONCLICKSOUND);
    if (name == "SpeedBtn") {
        AskUpgrade(kEngine);
    } else if (name == "SteeringBtn") {
        AskUpgrade(kHandling);
    } else if (name == "BrakingBtn") {
        AskUpgrade(kBrakes);
    } else if (auto colour = Numbered(name, "Color")) {
        engine::log::Info("clicked :{}", name);
        selectedColor = *colour;
        ChooseOrAsk(kColour, *colour);
    } else if (auto wheel = Numbered(name, "Wheel")) {
        engine::log::Info("clicked :{}", name);
        selectedWheel = *wheel;
        engine::log::Info("Upgrading wheel");
        ChooseOrAsk(kWheel, *wheel);
    } else if (Numbered(name, "UpgradeBtn")) {
        engine::log::Info("clicked :{}", name);
    } else if (name == "btnGetCoins") {
        engine::log::Info("getCoins");
        game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::STORE);
    } else if (name == "btnCoinsUpLeft") {
        game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::STORE);
        engine::World::Get().LoadSceneAsync(kDashboardScene);
    } else if (name == "btnBack") {
        engine::log::Info("backBtn");
        game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::MAINMENU);
        engine::World::Get().LoadSceneAsync(kDashboardScene);
    } else if (name == "btnNext") {
        engine::log::Info("nextBtn");
        MenuManager::Instance().SwitchNextMenu();
    } else if (name == "btnSettings") {
        engine::log::Info("settingsBtn");
        game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::LEVELSETTINGS);
    }
    SoundManager::PlayClick();
}
