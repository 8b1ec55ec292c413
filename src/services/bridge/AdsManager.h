#pragma once
/// The older ad manager: every change to driving still asks it for an ad, and in this game it
/// shows none; the ads come through OpalineManager. Its other operations are there for scenes
/// and store handlers to bind, and do nothing.

#include <string>
#include <vector>

#include "core/SingeltonBase.h"

class AdsManager : public SingeltonBase<AdsManager> {
public:
    static constexpr float kAdmobDelay = 0.2f;
    static constexpr float kGameplayWait = 2;
    static constexpr float kMainMenuWait = 1;

    void DisplayAd();
    /// Removes the ads for good (the player bought it); saves once.
    void removeAds();

    void ShowAdmobAd() {}
    void ShowMopubAdOnLevelEnd() {}
    void ShowMopubAdOnMainMenuScreen() {}
    void ShowMopubAdOnMainMenu();
    void PlayHavenOnMoreGames() {}
    void CreateBannerAds() {}
    void DestroyBannerAds() {}
    void hideBannerAds() {}
    void showBannnerAds() {}
    void HandleOnAdFailedToLoad();
    void HandleOnAdOpening();
    void HandleOnAdClosed();

    /// The first DisplayAd since creation has not run yet.
    bool gameLaunch = true;
    /// What was asked since launch, oldest first.
    std::vector<std::string> requests;
};

/// The analytics manager of an earlier release; kept so that scenes holding it still load.
class GAManager : public SingeltonBase<GAManager> {};

/// The install-tracking manager of an earlier release: it only survives scene loads.
class TapStreamManager : public engine::Behaviour {
private:
    void OnCreate() override { GetObject().Root().DontDestroyOnLoad(); }
};
