#include "hud/SkipOffer.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/ConstantsNew.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "hud/PopupLabels.h"
#include "hud/SubMenusNew.h"

namespace SkipOffer {

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

void Click(GameState state) {
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, state);
}

size_t EpisodeIndex() {
    return static_cast<size_t>(UserPrefs::currentEpisode - 1);
}

int& HighestUnlocked() {
    return UserPrefs::unlockLevelsArrays[EpisodeIndex()];
}

bool NextEpisodeOpen() {
    return UserPrefs::currentEpisode >= kLastEpisode ||
           UserPrefs::episodeUnlockArray[static_cast<size_t>(UserPrefs::currentEpisode)];
}

void UnlockNextEpisode() {
    Click(GameState::EPISODEUNLOCK);
    UserPrefs::episodeUnlockArray[static_cast<size_t>(UserPrefs::currentEpisode)] = true;
    UserPrefs::Save();
}

bool VehicleMenuPresent() {
    return MenuManager::Exists() && MenuManager::Instance().isVehicleMenuPresent;
}

}  // namespace

void LoadMenus() {
    engine::World::Get().LoadSceneAsync(Constants::SCENE_MENU);
}

void Reload() {
    MenuManager& menus = MenuManager::Instance();
    menus.StartRoutine(menus.LoadScene(0));
}

void Retry(std::string_view popupTag, GameState via) {
    if (VehicleMenuPresent()) {
        Click(GameState::VEHICLESELECTIONMENU);
        LoadMenus();
        return;
    }
    if (!popupTag.empty()) SubMenusNew::ClosePopupTagged(popupTag);
    popup::DestroyHud();
    Click(via);
    Reload();
}

void Advance(const SkipVariant& variant) {
    const int next = UserPrefs::currentLevel + 1;
    if (variant.bump && HighestUnlocked() == UserPrefs::currentLevel) ++HighestUnlocked();
    if (next <= kLastLevel) {
        UserPrefs::currentLevel = next;
        if (variant.viaGarage || VehicleMenuPresent()) {
            Click(GameState::VEHICLESELECTIONMENU);
            LoadMenus();
            return;
        }
        SubMenusNew::ClosePopupTagged(variant.advanceTag);
        popup::DestroyHud();
        Click(GameState::GAMEPLAY);
        Reload();
        return;
    }
    if (UserPrefs::currentEpisode < kLastEpisode) {
        UnlockNextEpisode();
        return;
    }
    Click(GameState::MAINMENU);
    LoadMenus();
}

void Offer(const SkipVariant& variant) {
    const int next = UserPrefs::currentLevel + 1;
    if (next <= kLastLevel) {
        if (HighestUnlocked() >= next) {
            Advance(variant);
            return;
        }
        SubMenusNew::ClosePopupTagged(variant.offerTag);
        const bool short_ = UserPrefs::totalCoins < ConstantsNew::SKIP_LEVEL_COINS;
        Click(short_ && variant.offerWhenShort != GameState::GAMEPLAY ? variant.offerWhenShort
                                                                      : GameState::LEVELSKIP);
        return;
    }
    if (NextEpisodeOpen()) {
        Click(GameState::MAINMENU);
        LoadMenus();
        return;
    }
    Click(GameState::LEVELSKIP);
}

void Buy(const SkipVariant& variant) {
    if (UserPrefs::totalCoins < ConstantsNew::SKIP_LEVEL_COINS) {
        // Nothing bought: neither the balance nor the save changes.
        Click(variant.buyWhenShort);
        return;
    }
    UserPrefs::totalCoins -= ConstantsNew::SKIP_LEVEL_COINS;
    if (UserPrefs::currentLevel + 1 <= kLastLevel) {
        if (variant.raiseOnBuy) HighestUnlocked() = std::min(HighestUnlocked() + 1, kLastLevel);
        Advance(variant);
    } else if (NextEpisodeOpen()) {
        GameManager::Instance().ChangeState(GameState::EPISODEMENU);
        LoadMenus();
    } else {
        UnlockNextEpisode();
    }
    UserPrefs::Save();
}

}  // namespace SkipOffer
