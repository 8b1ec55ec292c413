/*
 * Notes each DisplayAd call and starts timers that end in empty functions, so no ad appears from
 * here. What does last is the ad-free flag saved by removeAds and, on the Amazon build, the
 * settings loaded by the first DisplayAd.
 */
#include "services/bridge/AdsManager.h"

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/Routine.h"

namespace {

// Only lets time pass: nothing follows the wait, and the callers do not wait for it.
engine::Routine Wait(float seconds) {
    co_await engine::Seconds{seconds};
}

}  // namespace

void AdsManager::DisplayAd() {
    requests.emplace_back("DisplayAd");
    if (!UserPrefs::isAmazonBuild) {
        Invoke(kAdmobDelay, [this] { ShowAdmobAd(); });
        if (GameManager::Exists() &&
            GameManager::Instance().currentGameState == GameManager::GameState::GAMEPLAY)
            StartRoutine(Wait(kGameplayWait));
        return;
    }
    // Reached only on the Amazon build; the flag keeps later calls from loading the settings
    // again.
    if (gameLaunch) {
        gameLaunch = false;
        UserPrefs::Load();
    }
}

void AdsManager::removeAds() {
    if (UserPrefs::isIgnoreAds) return;
    UserPrefs::isIgnoreAds = true;
    UserPrefs::Save();
}

void AdsManager::ShowMopubAdOnMainMenu() {
    StartRoutine(Wait(kMainMenuWait));
}

void AdsManager::HandleOnAdFailedToLoad() {
    engine::log::Info("AdsManagerGoogle:: Interstitial Failed to load: ");
}

void AdsManager::HandleOnAdOpening() {
    engine::log::Info("AdsManagerGoogle:: Ad opening: ");
}

void AdsManager::HandleOnAdClosed() {
    engine::log::Info("AdsManagerGoogle:: Ad closed: ");
}
