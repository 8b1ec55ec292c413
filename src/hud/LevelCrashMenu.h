#pragma once
/// The crash popup ("LevelCrashMenuNew", tagged "LevelCrash"): how the ride ended, how far the
/// episode has come, and Retry, a skip to the next level and Continue to the garage.
///
/// LevelCrashMenuLocalize, on the root, writes the texts each time the popup opens.
/// Content sets: the labels below, skipBtn and continueBtn.
/// LevelCrashMenuLintenerNew, on the root, takes the taps of "btnRetry", "btnContinue" and
/// "btnSkip".

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class LevelCrashMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lblCrashedTitle, lblEarnedCoins, lblMilesCleared, lblMilestext,
        lblMilesWithSlash, lblProgress, lblSpotsPassed, lblSpotsPassedText, lblSpotsPassed2Text,
        lblTotaloutOfMiles, lblBtnContinue, lblCoinsText;
    engine::Ref<engine::Object> skipBtn, continueBtn;

private:
    void OnCreate() override;
    void OnEnable() override;

    // Where Continue stands beside the skip button, and where it stands alone, in the middle, on
    // the episode's last level, which has nothing to skip to.
    engine::Vec3 continueWithSkip{0}, continueAlone{0};
};

class LevelCrashMenuLintenerNew : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};
