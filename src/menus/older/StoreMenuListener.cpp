#include "menus/older/StoreMenuListener.h"

#include <array>
#include <utility>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "hud/SubMenusOld.h"
#include "menus/older/OlderRules.h"

namespace {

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

}  // namespace

std::string_view StoreMenuListener::ProductOf(std::string_view button) {
    for (auto [name, product] : kProducts)
        if (name == button) return product;
    return {};
}

void StoreMenuListener::OnStart() {
    if (GetObject().Name() != "btnStore") return;
    SubMenusOld::Instance().EnableBackground();
    older::RefreshStoreLabel();
    if (UserPrefs::isAllEpisdoesUnlock) older::HideTagged("UnlockAllEpisodes");
    if (UserPrefs::isIgnoreAds) older::HideTagged("Removeads");
    if (UserPrefs::isAllEpisdoesUnlock && UserPrefs::isAllVehiclesUnlock && UserPrefs::isIgnoreAds)
        older::HideTagged("UnlockAll");
}

void StoreMenuListener::OnClick(engine::Object& clicked) {
    GameManager& game = GameManager::Instance();
    if (std::string_view product = ProductOf(clicked.Name()); !product.empty()) {
        game.PurchasePackage(std::string(product));
    } else if (clicked.Name() == "btnBack") {
        older::CloseTagged("StoreMenu");
        engine::World::Get().UnloadUnusedAssets();
        game.ChangeState(GameManager::SoundState::BUTTONCLICKSOUND, game.previousGameState);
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
