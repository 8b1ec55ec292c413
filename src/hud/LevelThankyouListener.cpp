/*
 * Closes the thank-you popup on a tap of btnOk and ignores other taps.
 */
#include "hud/LevelThankyouListener.h"

#include "core/SoundManager.h"
#include "hud/SubMenusNew.h"

void LevelThankyouListener::OnClick(engine::Object& clicked) {
    if (clicked.Name() != "btnOk") return;
    SubMenusNew::ClosePopupTagged("LevelThankyou");
    SoundManager::PlayClick();
}
