#pragma once
/// The level-complete popup's Continue button ("btnContinue"). When the popup opens it writes the
/// tally (level bonus, fuel left, rider fare, achievements, total), credits the level bonus and
/// the fuel left, and slides the figures in; on Continue it asks for an interstitial and goes
/// back to the menus, where the garage opens.
///
/// Content sets: levelCompleteCash, earnedCash, riderFare (none where the level carries no
/// riders), achievementsCash, totalCash.

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class LevelCompleteListenerNew : public engine::Behaviour {
public:
    engine::Ref<engine::Label> levelCompleteCash, earnedCash, riderFare, achievementsCash,
        totalCash;

    // State.
    int totalEarnecCash = 0;  // the coins this popup credited

    static constexpr int kLevelCompleteCash = 250;
    /// Shown on the tally only: the stops credit the riders' fares themselves.
    static constexpr int kRiderFare = 800;
    /// Seconds each tally line takes to slide into place, in the order of the fields above.
    static constexpr std::array<float, 5> kSlideTimes{0.5f, 0.9f, 1.3f, 1.7f, 2.5f};
    static constexpr float kSlideFrom = 10;  // units to the right

    void OnClick();

private:
    void OnCreate() override;
    void Tally();
    void SlideIn();
    void GoToMenus();
};
