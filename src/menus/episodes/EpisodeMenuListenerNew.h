#pragma once
/// The episode menu's buttons, one listener on each; a tap is dispatched on the button's name.
/// Each listener asks for an interstitial as the screen opens, and can run the pre-level ad
/// sequence: show an interstitial (loading one first if need be) and start the level once it
/// closes or fails.
///
/// Content sets: secondEpisodeSpotsPanel, thirdEpisodeSpotsPanel (the progress panels of episodes
/// 2 and 3), secondEpisodeCoinsPanel, thirdEpisodeCoinsPanel (their price panels).
/// State: m_wantsToPlay, m_hasShownInterstitial.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Event.h"
#include "engine/ui/Widget.h"

class EpisodeMenuListenerNew : public engine::Behaviour {
public:
    engine::Ref<engine::Widget> secondEpisodeSpotsPanel, thirdEpisodeSpotsPanel;
    engine::Ref<engine::Widget> secondEpisodeCoinsPanel, thirdEpisodeCoinsPanel;

    bool m_wantsToPlay = false;
    bool m_hasShownInterstitial = false;

    void OnClick(engine::Object& clicked);
    /// Shows the progress panel of an open episode and the price panel of a locked one.
    void setepiosdeCoinsPanel();
    void ShowSettingMenu();
    /// Pays for the current episode at the older prices.
    void PurchaseEpisode();
    void ShowPreLevelAd();

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnInterstitialLoaded();
    void OnInterstitialClosed();
    void OnInterstitialFailed();
    void OnInterstitialShown();
    /// Leaves the loading popup and starts the level.
    void StartAfterAd();
    /// Steps on to loading, which starts the chosen level, and closes the banner.
    static void GoToLevel();

    engine::Event<>::Id loadedId = 0, closedId = 0, failedId = 0, shownId = 0;
};
