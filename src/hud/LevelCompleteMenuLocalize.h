#pragma once
/// The level-complete popup's root: when the popup first opens it plays the jingle (not when it
/// opens after the rate-us popup), clears the road of traffic, writes its texts, unlocks the
/// next episode at the episode's end and shows either the reward panel or the episode-complete
/// panel.
///
/// Content sets: lblCompleteTitle, lblyouEarned, lblEarnedCoins, lblBtnContinue, lblCoinsText,
/// lblEpisodeEnd, levelComplePanel, episodeCompletePanel; the root carries an AudioSource with
/// the jingle.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class LevelCompleteMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lblCompleteTitle, lblyouEarned, lblEarnedCoins, lblBtnContinue,
        lblCoinsText, lblEpisodeEnd;
    engine::Ref<engine::Object> levelComplePanel, episodeCompletePanel;

    /// The level reward that the popup announces, in coins.
    static constexpr int kLevelReward = 250;
    /// With currentLevel (the finished level plus one) at this or above, the episode's last
    /// level is behind the player and the episode is over.
    static constexpr int kEpisodeEndLevel = 13;

private:
    void OnCreate() override;
    void UnlockNextEpisode();
    void ShowEpisodeEnd();
    void ShowReward();
};
