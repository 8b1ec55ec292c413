#include "hud/SkipLevelMenu.h"

#include <string>

#include "core/ConstantsNew.h"
#include "core/UserPrefs.h"
#include "hud/DimBackground.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"
#include "hud/SubMenusNew.h"

void SkipLevelMenuLocalize::OnEnable() {
    constexpr int kPrice = ConstantsNew::SKIP_LEVEL_COINS;
    popup::SetKey(lblBtnUnlockText, "LblBtnUnlockTextUnlockLevelMenuLocalize");
    popup::SetKey(lblCoinsRequiredText, "LblCoinsRequiredTextUnlockLevelMenuLocalize");
    popup::SetKey(lblDescription, "SkipLevelDescription");
    popup::SetText(lblRequiredCoins, std::to_string(kPrice) + " " + engine::Text("Coins"));
    popup::SetKey(lblTitle, "SkipLevelTitle");
    if (UserPrefs::totalCoins >= kPrice)
        popup::SetKey(lblEnoughCoinsText, "LblEnoughCoinsTextUnlockLevelMenuLocalize");
    else
        popup::SetText(lblEnoughCoinsText, engine::Text("LblEnoughCoinsTextSkipLevel") + " " +
                                               std::to_string(kPrice - UserPrefs::totalCoins) +
                                               " " + engine::Text("LblMoreCoinsRequiredSkipLevel"));
}

void SkipLevelMenuListenerNew::OnEnable() {
    DimBackground::Set(true);
}

void SkipLevelMenuListenerNew::OnClick(engine::Object& clicked) {
    if (clicked.Name() == "btnClose") {
        SubMenusNew::ClosePopupTagged("LevelSkip");
        popup::ClickBack();
    } else if (clicked.Name() == "btnUnlock") {
        popup::ShowAd();
        SkipOffer::Buy(SkipOffer::kSkipLevelNew);
    }
}
