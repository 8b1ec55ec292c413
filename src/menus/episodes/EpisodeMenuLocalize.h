#pragma once
/// The episode menu's labels, on its root (tagged "EpisodeMenu"): the coin balance, the
/// episodes' names, progress and prices, the hint of how many levels open the second episode,
/// and the message that the balance is enough to unlock one.
///
/// Content sets every label; enoughCoinsMsg and playToUnlock are shown and hidden by code.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class EpisodeMenuLocalize : public engine::Behaviour {
public:
    /// The level of the first episode whose completion opens the second.
    static constexpr int kSecondEpisodeOpensAfter = 10;

    engine::Ref<engine::Label> coinslbl, enoughCoinsMsg, firstepisodeNamelbl, secondepisodeNamelbl,
        thirdepisodeNamelbl, firstepisodeSpotWordlbl, secondepisodeSpotWordlbl,
        thirdepisodeSpotWordlbl, firstEpisodeCompletedlbl, secondEpisodeCompletedlbl,
        thirdEpisodeCompletedlbl, secondepisodeunlockCoinslbl, thirdepisodeunlockCoinslbl,
        playToUnlock;

    void updateCoions();
    void checkEnoughCoinMsg();

private:
    void OnStart() override;
    void OnFrame() override;
};
