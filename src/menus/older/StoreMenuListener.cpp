/*
 * Runs two store screens that turn a button name into a product identifier, and a purchased
 * identifier back into its effect. A click only requests a purchase through GameManager; the
 * effect comes when Unlock is called with the package. The first store answers by hiding offers,
 * setting flags or redrawing the balance, while the second looks the amount up in its own table
 * and adds the coins. Both leave through CloseStore, which returns to the state before the store.
 */
#include "menus/older/StoreMenuListener.h"

#include <array>
#include <utility>

#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "hud/SubMenusOld.h"
#include "menus/CoinText.h"
#include "menus/older/OlderRules.h"

namespace {

// The identifiers have to match those Unlock tests for: the four unlock products are spelled out
// there again, while the coin packs are compared through this table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kProducts{{
    {"btnPackage1", "com.quorvane.brimtor.coins210000"},
    {"btnPackage2", "com.quorvane.brimtor.coins66000"},
    {"btnPackage3", "com.quorvane.brimtor.coins30000"},
    {"btnPackage4", "com.quorvane.brimtor.coins16000"},
    {"btnUnlockEverything", "com.quorvane.zel.unlockall"},
    {"btnUnlockAllVehicle", "com.quorvane.zel.unlockveh"},
    {"btnUnlockAllEpisodes", "com.quorvane.zel.unlockepi"},
    {"btnRemoveads", "com.quorvane.zel.removeads"},
}};

struct CoinPack {
    std::string_view button, product;
    int coins;
};
// Each row ties a button, its product and its amount together. An amount must not be 0, because
// Unlock takes 0 to mean an unknown package.
constexpr std::array<CoinPack, 5> kCoinPacks{{
    {"CoinsPackage1Btn", "com.quorvane.velmontra.3500coins", 3500},
    {"CoinsPackage2Btn", "com.quorvane.velmontra.11000coins", 11000},
    {"CoinsPackage3Btn", "com.quorvane.velmontra.15000coins", 15000},
    {"CoinsPackage4Btn", "com.quorvane.velmontra.39000coins", 39000},
    {"CoinsPackage5Btn", "com.quorvane.velmontra.68500coins", 68500},
}};

/// Closes the store screen and returns to the state it was opened from.
void CloseStore() {
    GameManager& game = GameManager::Instance();
    older::CloseTagged("StoreMenu");
    engine::World::Get().UnloadUnusedAssets();
    game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND, game.previousGameState);
}

}  // namespace

std::string_view StoreMenuListener::ProductOf(std::string_view button) {
    for (auto [name, product] : kProducts)
        if (name == button) return product;
    // An empty result means the button sells nothing, and the click handler then goes on to its
    // other names.
    return {};
}

void StoreMenuListener::OnStart() {
    // The setup below concerns the whole screen, so only one of the buttons carrying this listener
    // performs it.
    if (GetObject().Name() != "btnStore") return;
    SubMenusOld::Instance().EnableBackground();
    older::RefreshStoreLabel();
    if (UserPrefs::isAllEpisdoesUnlock) older::HideTagged("UnlockAllEpisodes");
    if (UserPrefs::isIgnoreAds) older::HideTagged("Removeads");
    // The bundle offer goes only when all three parts are owned; with episodes and vehicles but no
    // ad removal it stays.
    if (UserPrefs::isAllEpisdoesUnlock && UserPrefs::isAllVehiclesUnlock && UserPrefs::isIgnoreAds)
        older::HideTagged("UnlockAll");
}

void StoreMenuListener::OnClick(engine::Object& clicked) {
    GameManager& game = GameManager::Instance();
    if (std::string_view product = ProductOf(clicked.Name()); !product.empty()) {
        game.PurchasePackage(std::string(product));
    } else if (clicked.Name() == "btnBack") {
        CloseStore();
        // The episode menu and the level grid go when the store opens over them: back they come.
        MenuManager::Instance().ShowCurrentMenu();
    }
}

void StoreMenuListener::Unlock(const std::string& package) {
    engine::log::Info("enter in purchase {}", package);
    if (package == "com.quorvane.zel.unlockepi") {
        UnlockAllEpisodes();
    } else if (package == "com.quorvane.zel.unlockveh") {
        UnlockAllVechicles();
    } else if (package == "com.quorvane.zel.unlockall") {
        UnlockAll();
    } else if (package == "com.quorvane.zel.removeads") {
        Removeads();
    } else if (ProductOf("btnPackage1") == package || ProductOf("btnPackage2") == package ||
               ProductOf("btnPackage3") == package || ProductOf("btnPackage4") == package) {
        if (ProductOf("btnPackage1") == package) engine::log::Info("enter in purchase package 1 ");
        // The argument is ignored by this class: its UpdateCoins only redraws the label from the
        // balance as it stands.
        UpdateCoins(0);
    }
}

void StoreMenuListener::UnlockAllEpisodes() {
    older::HideTagged("UnlockAllEpisodes");
    UserPrefs::isAllEpisdoesUnlock = true;
}

void StoreMenuListener::UnlockAllVechicles() {
    older::HideTagged("UnlockAllVehicle");
    UserPrefs::isAllVehiclesUnlock = true;
}

void StoreMenuListener::UnlockAll() {
    older::HideTagged("UnlockAll");
}

void StoreMenuListener::Removeads() {
    UserPrefs::isIgnoreAds = true;
    older::HideTagged("Removeads");
}

void StoreMenuListener::UpdateCoins(int) {
    older::RefreshStoreLabel();
    engine::log::Info("enter in purchase updated ");
}

int StoreMenuListenerNew::CoinsOf(std::string_view package) {
    // Matches the whole identifier, so the third pack gives 15000 and an unlisted one falls
    // through to 0.
    for (const CoinPack& pack : kCoinPacks)
        if (pack.product == package) return pack.coins;
    return 0;
}

std::string_view StoreMenuListenerNew::ProductOf(std::string_view button) {
    for (const CoinPack& pack : kCoinPacks)
        if (pack.button == button) return pack.product;
    return {};
}

void StoreMenuListenerNew::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "backBtn") {
        CloseStore();
    } else if (std::string_view product = ProductOf(name); !product.empty()) {
        GameManager::Instance().PurchasePackage(std::string(product));
    } else if (name == "settingsBtn") {
        engine::log::Info("settingsBtn");
        ShowSettingMenu();
    }
    // Stands after all branches, so a click on a name none of them handles sounds as well.
    if (UserPrefs::isSound) SoundManager::PlayClick();
}

void StoreMenuListenerNew::ShowSettingMenu() {
    // The settings return to the screen that opened the store, not to the store.
    GameManager& game = GameManager::Instance();
    // Remembered before the state change and written back after it, since the change would leave
    // the store as the previous state. With the store opened from the main menu, the settings lead
    // back to the main menu.
    const GameManager::GameState before = game.previousGameState;
    game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND,
                     GameManager::GameState::LEVELSETTINGS);
    game.previousGameState = before;
}

void StoreMenuListenerNew::Unlock(const std::string& package) {
    const int coins = CoinsOf(package);
    // A package outside the table grants nothing and leaves the label alone.
    if (coins == 0) return;
    // The amount stands in for the identifier here, which works while no two packs give the same
    // number of coins.
    if (coins == kCoinPacks.back().coins) engine::log::Info("enter in purchase package 1 ");
    UpdateCoins(coins);
}

void StoreMenuListenerNew::UpdateCoins(int coins) {
    // Credited before the label is written, because the text is taken from the new total.
    GameManager::Instance().AddCoins(coins);
    if (engine::Object* o = engine::FindWithTag("lblStoreNew"))
        if (auto* label = o->Get<engine::Label>())
            label->text = menus::GroupedCoins(UserPrefs::totalCoins);
    engine::log::Info("enter in purchase updated ");
}

void StoreMenuLocalize::OnStart() {
    if (coinslbl) coinslbl->text = menus::GroupedCoins(UserPrefs::totalCoins);
}

void StoreMenuLocalize::updateCoions() {
    engine::log::Error("Coins updated");
    // OnStart does nothing but write the label, so it can be called again to redraw it.
    OnStart();
}
