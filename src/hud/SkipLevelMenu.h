#pragma once
/// The skip popup ("SkipLevelNew", tagged "LevelSkip"): the next level for coins, and Close back
/// to the popup that offered it.
///
/// SkipLevelMenuLocalize, on the root, writes the price and whether the balance is enough each
/// time the popup opens.
/// Content sets: lblBtnUnlockText, lblCoinsRequiredText, lblDescription, lblRequiredCoins,
/// lblTitle, lblEnoughCoinsText.
/// SkipLevelMenuListenerNew, on the root, takes the taps of "btnClose" and "btnUnlock".

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class SkipLevelMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lblBtnUnlockText, lblCoinsRequiredText, lblDescription,
        lblRequiredCoins, lblTitle, lblEnoughCoinsText;

private:
    void OnEnable() override;
};

class SkipLevelMenuListenerNew : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnEnable() override;
};
