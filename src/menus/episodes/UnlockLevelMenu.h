#pragma once
/// The episode-unlock popup "UnlockLevelMenuNew", which the popup switcher shows in
/// EPISODEUNLOCK: `UnlockLevelMenuLocalize` writes the price of the episode in front of the
/// carousel each time it shows, and `UnlockLevelMenuListenerNew` pays for it ("btnUnlock") or
/// returns ("btnClose").
///
/// Content sets: UnlockLevelMenuLocalize::lblBtnUnlockText, lblRequiredCoins; content puts the
/// listener on the popup's root and sends it every click of the popup's buttons.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class UnlockLevelMenuListenerNew : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};

class UnlockLevelMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lblBtnUnlockText, lblRequiredCoins;

private:
    void OnEnable() override;
};
