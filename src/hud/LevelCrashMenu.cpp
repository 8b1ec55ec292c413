/*
 * Fills the crash popup and answers its buttons. Each time the root is enabled, one class quiets
 * the ride, lays out the buttons and picks the texts from what UserPrefs holds about the crash.
 * The other turns a tap into a skip offer, a return to the menus or a retry, matching on the
 * tapped object's name. They share no fields; both lean on SkipOffer, whose last level decides
 * whether the skip button appears.
 */
#include "hud/LevelCrashMenu.h"

#include <string>

#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"
#include "hud/SubMenusNew.h"

namespace {

using GameState = GameManager::GameState;

constexpr int kKilledByTraffic = 2;
constexpr int kFellOff = 3;

// A missing parent or child is passed over, so the popup still opens when there is no player, no
// camera or no spawner.
void Deactivate(engine::Object* parent, std::string_view child) {
    if (!parent) return;
    if (engine::Object* o = parent->Child(child)) o->SetActive(false);
}

}  // namespace

void LevelCrashMenuLocalize::OnEnable() {
    // The crash is silent from here on: the vehicle's sounds and the traffic stop.
    Deactivate(GameManager::Instance().CurrentPlayer(), "Audio");
    if (engine::Camera* camera = engine::Camera::Main())
        Deactivate(&camera->GetObject(), "TrafficSpawner");

    const bool lastLevel = UserPrefs::currentLevel >= SkipOffer::kLastLevel;
    popup::SetShown(skipBtn, !lastLevel);
    // Continue stands opposite the skip button in their row, or alone in the middle of it.
    engine::Object* next = continueBtn.Get();
    engine::Object* skip = skipBtn.Get();
    if (next && skip) {
        engine::Vec3 at = next->GetTransform().LocalPosition();
        // Both positions are local, so the mirroring relies on the two buttons sharing a parent
        // centred on the row. Continue takes its x from the skip button and not from its own last
        // place: with skip at 120 it lands on -120 however often the popup opens.
        at.x = lastLevel ? 0 : -skip->GetTransform().LocalPosition().x;
        next->GetTransform().SetLocalPosition(at);
    }

    if (UserPrefs::PersonKilled) {
        // The flag is used up here; left set, it would give the next crash the killed title as
        // well.
        UserPrefs::PersonKilled = false;
        popup::SetKey(lblCrashedTitle, "LblKilledTitleLevelCrashMenuNew");
    } else {
        popup::SetKey(lblCrashedTitle, "LblCrashedTitleLevelCrashMenuNew");
    }
    // A cause other than 2 or 3 falls back to the general text.
    popup::SetKey(lblProgress,
                  UserPrefs::crashCause == kKilledByTraffic ? "LblProgressLevelCrashMenuNew2"
                  : UserPrefs::crashCause == kFellOff       ? "LblProgressLevelCrashMenuNew3"
                                                            : "LblProgressLevelCrashMenuNew");
    // Episodes count from 1 and the array from 0, so episode 1 reads entry 0; currentEpisode must
    // be at least 1.
    popup::SetText(
        lblSpotsPassed,
        std::to_string(
            UserPrefs::unlockLevelsArrays[static_cast<size_t>(UserPrefs::currentEpisode - 1)]));
    popup::SetKey(lblEarnedCoins, "LblEarnedCoinsLevelCrashMenuNew");
    popup::SetKey(lblMilesCleared, "LblMilesClearedLevelCrashMenuNew");
    popup::SetKey(lblMilestext, "LblMilestextLevelCrashMenuNew");
    popup::SetKey(lblMilesWithSlash, "LblMilesWithSlashLevelCrashMenuNew");
    popup::SetKey(lblSpotsPassedText, "LblSpotsPassedTextLevelCrashMenuNew");
    popup::SetKey(lblSpotsPassed2Text, "LblSpotsPassed2TextLevelCrashMenuNew");
    popup::SetKey(lblTotaloutOfMiles, "LblTotaloutOfMilesLevelCrashMenuNew");
    popup::SetKey(lblBtnContinue, "LblBtnContinueLevelCrashMenuNew");
    popup::SetKey(lblCoinsText, "LblCoinsTextLevelCrashMenuNew");
}

void LevelCrashMenuLintenerNew::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnSkip") {
        SkipOffer::Offer(SkipOffer::kCrashNew);
        return;
    }
    if (name == "btnContinue") {
        popup::ShowAd();
        engine::log::Info("btnContinue Pressed");
        popup::MuteEngine();
        SubMenusNew::ClosePopupTagged("LevelCrash");
        popup::Click(GameState::VEHICLEUPGRADEMENU);
        SkipOffer::LoadMenus();
    } else if (name == "btnRetry") {
        popup::ShowAd();
        SkipOffer::Retry("LevelCrash", GameState::LOADING);
    }
}
