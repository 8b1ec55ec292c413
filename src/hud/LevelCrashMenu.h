#pragma once
/// The crash popup ("LevelCrashMenuNew", tagged "LevelCrash"): how the ride ended, how far the
/// episode has come, and Retry, a skip to the next level and Continue to the garage.
///
/// LevelCrashMenuLocalize, on the root, writes the texts each time the popup opens.
/// Content sets: the labels below, skipBtn and continueBtn (side by side in a row; on the
/// episode's last level, with nothing to skip to, Continue takes the middle alone).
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
    void OnEnable() override;
};

class LevelCrashMenuLintenerNew : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};
