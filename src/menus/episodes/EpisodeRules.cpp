/*
 * Answers the episode questions from the saved arrays and prices, and makes the state changes that
 * follow a choice. Episodes count from 1 and the arrays from 0, so each lookup checks the range
 * before it subtracts 1; outside it an episode is locked, at level 1 and priced 0.
 */
#include "menus/episodes/EpisodeRules.h"

#include "core/ConstantsNew.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/ui/Localization.h"

namespace episodes {

namespace {

bool InRange(int episode) {
    return episode >= 1 && episode <= UserPrefs::kEpisodes;
}

}  // namespace

bool IsUnlocked(int episode) {
    return InRange(episode) && UserPrefs::episodeUnlockArray[size_t(episode - 1)];
}

int HighestLevel(int episode) {
    return InRange(episode) ? UserPrefs::unlockLevelsArrays[size_t(episode - 1)] : 1;
}

int Price(int episode) {
    return InRange(episode) ? ConstantsNew::episodePriceArray[size_t(episode - 1)] : 0;
}

void Choose(int episode) {
    UserPrefs::currentEpisode = episode;
    UserPrefs::currentLevel = HighestLevel(episode);
}

void NotEnoughCoins(int logged) {
    // The message is set before the state changes, because a popup may copy it as soon as it is
    // shown, as UpgradeListener::OnEnable does.
    GameConstants::POPUP_MESSAGE = engine::Text("NotEnoughCoinsEpisode");
    engine::log::Info("start purchase for Car:{}", logged);
    GameManager::Instance().ChangeState(GameManager::GameState::OUTOFCOINSWHEELUPGRADE);
}

void AskToUnlock() {
    GameConstants::POPUP_MESSAGE = engine::Text("UnlockThisEpisode");
    GameManager::Instance().ChangeState(GameManager::SoundState::BUTTONCLICKSOUND,
                                        GameManager::GameState::EPISODEUNLOCK);
}

}  // namespace episodes
