#pragma once
/// The four single-upgrade popups (brakes, engine, steering, tyres). Each offers one upgrade:
/// short of coins it says how many are missing and its main button leads to the store; able to
/// pay, its main button buys. The four differ only in their UpgradeOffer; each has a listener on
/// its buttons ("btnClose", "btnUnlock") and a view that fills its labels whenever it is shown.
///
/// Fields content sets on a view: lblBtnUnlockText, lblCoinsRequiredText, lblDescription,
/// lblMoreCoinsRequired, lblRequiredCoins and its title label (lblBreaksTitle, lblEngineTitle,
/// lblSteeringTitle, lblTyresTitle).

#include "core/GameManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

/// What sets one popup of the family apart.
struct UpgradeOffer {
    const char* keySuffix;  // ends the names of its texts ("LblDescriptionUpgradeBreaks")
    const char* titleKey;
    const char* logPrefix;  // before "btnClose Pressed" in the log
    GameManager::GameState outOfCoins;
    GameManager::GameState confirm;
    void (*purchase)();  // what the main button buys when confirming; none for the tyres
    int (*price)();      // the price shown
};

class UpgradePopupListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

protected:
    explicit UpgradePopupListener(const UpgradeOffer& offer) : offer(offer) {}

private:
    const UpgradeOffer& offer;
};

class UpgradePopupLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lblBtnUnlockText, lblCoinsRequiredText, lblDescription,
        lblMoreCoinsRequired, lblRequiredCoins;

protected:
    UpgradePopupLocalize(const UpgradeOffer& offer, engine::Ref<engine::Label>& title)
        : offer(offer), title(title) {}

private:
    void OnEnable() override;

    const UpgradeOffer& offer;
    engine::Ref<engine::Label>& title;
};

namespace upgrade_offers {
extern const UpgradeOffer kBrakes, kEngine, kSteering, kTyres;
}

class UpgradeBreaksListenerNew : public UpgradePopupListener {
public:
    UpgradeBreaksListenerNew() : UpgradePopupListener(upgrade_offers::kBrakes) {}
};
class UpgradeEngineListenerNew : public UpgradePopupListener {
public:
    UpgradeEngineListenerNew() : UpgradePopupListener(upgrade_offers::kEngine) {}
};
class UpgradeSteeringListenerNew : public UpgradePopupListener {
public:
    UpgradeSteeringListenerNew() : UpgradePopupListener(upgrade_offers::kSteering) {}
};
class UpgradeTyresListenerNew : public UpgradePopupListener {
public:
    UpgradeTyresListenerNew() : UpgradePopupListener(upgrade_offers::kTyres) {}
};

class UpgradeBreaksLocalize : public UpgradePopupLocalize {
public:
    UpgradeBreaksLocalize() : UpgradePopupLocalize(upgrade_offers::kBrakes, lblBreaksTitle) {}
    engine::Ref<engine::Label> lblBreaksTitle;
};
class UpgradeEngineLocalize : public UpgradePopupLocalize {
public:
    UpgradeEngineLocalize() : UpgradePopupLocalize(upgrade_offers::kEngine, lblEngineTitle) {}
    engine::Ref<engine::Label> lblEngineTitle;
};
class UpgradeSteeringLocalize : public UpgradePopupLocalize {
public:
    UpgradeSteeringLocalize() : UpgradePopupLocalize(upgrade_offers::kSteering, lblSteeringTitle) {}
    engine::Ref<engine::Label> lblSteeringTitle;
};
class UpgradeTyresLocalize : public UpgradePopupLocalize {
public:
    UpgradeTyresLocalize() : UpgradePopupLocalize(upgrade_offers::kTyres, lblTyresTitle) {}
    engine::Ref<engine::Label> lblTyresTitle;
};
