/*
 * Handles the taps on the older level popups: complete, crashed, out of fuel, skip, exit and part
 * completed. Each listener dims the background when it starts and then picks an action by the name
 * of the tapped button. Most actions close the popup by its tag and request a new game state,
 * while retrying, skipping and loading scenes are handed to SkipOffer. Progress and coins live in
 * UserPrefs, so they carry over from one scene to the next.
 */
#include "hud/older/OldPopups.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "hud/DimBackground.h"
#include "hud/PopupLabels.h"
#include "hud/SkipOffer.h"
#include "hud/SubMenusNew.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

// Local x positions; WithoutThird leaves y and z alone.
constexpr float kHomeX = -95, kRetryX = 110;  // where the two buttons go without a third

void Click(GameState state) {
    GameManager::Instance().ChangeState(SoundState::BUTTONCLICKSOUND, state);
}

// Ignores the result, so it does no harm when no active popup has the tag.
void Close(std::string_view tag) {
    SubMenusNew::ClosePopupTagged(tag);
}

void ToMainMenu() {
    Click(GameState::MAINMENU);
    SkipOffer::LoadMenus();
}

bool VehicleMenuPresent() {
    // Exists is asked first so that Instance is not used without a manager.
    return MenuManager::Exists() && MenuManager::Instance().isVehicleMenuPresent;
}

// Returns a reference, so callers change the stored progress directly. Episodes count from 1 and
// the array from 0: episode 2 uses entry 1, and the clamp keeps an episode outside 1 to 3 from
// indexing past the array.
int& HighestUnlocked() {
    return UserPrefs::unlockLevelsArrays[size_t(std::clamp(UserPrefs::currentEpisode, 1, 3) - 1)];
}

/// Without a way on, the remaining two buttons move apart to fill the row.
void WithoutThird(engine::Object& popup, const char* hidden, const char* home, const char* other) {
    if (engine::Object* b = popup.FindInChildren(hidden)) b->SetActive(false);
    auto moveX = [&](const char* name, float x) {
        // A button the popup lacks is passed over.
        if (engine::Object* b = popup.FindInChildren(name)) {
            engine::Vec3 p = b->GetTransform().LocalPosition();
            b->GetTransform().SetLocalPosition({x, p.y, p.z});
        }
    };
    moveX(home, kHomeX);
    engine::log::Info("---------------skip called. ");
    moveX(other, kRetryX);
}

}  // namespace

void LevelCompleteListener::OnStart() {
    engine::log::Info("escaped clicked.intialize ");
    // Progress moves only when the level just finished is the highest one unlocked. With level 5
    // as the highest, finishing 5 unlocks 6, while replaying 3 changes nothing. The cap stops it
    // at kLastLevel.
    if (HighestUnlocked() == UserPrefs::currentLevel)
        HighestUnlocked() = std::min(HighestUnlocked() + 1, SkipOffer::kLastLevel);
    UserPrefs::Save();
    DimBackground::Set(true);
}

void LevelCompleteListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnHome") {
        Close("LevelComplete");
        engine::World::Get().UnloadUnusedAssets();
        ToMainMenu();
    } else if (name == "btnRetry") {
        SkipOffer::Retry("LevelComplete", GameState::LOADING);
    } else if (name == "btnNext") {
        // Twelve levels an episode: after the last, the main menu.
        if (UserPrefs::currentLevel >= SkipOffer::kLastLevel) {
            ToMainMenu();
            return;
        }
        // Raised before the paths split, so both the vehicle menu and the direct reload go on to
        // the next level.
        ++UserPrefs::currentLevel;
        // With a vehicle menu the player picks a vehicle first, and the menus are loaded instead
        // of the level.
        if (VehicleMenuPresent()) {
            Click(GameState::VEHICLESELECTIONMENU);
            SkipOffer::LoadMenus();
            return;
        }
        Close("LevelComplete");
        popup::DestroyHud();
        Click(GameState::GAMEPLAY);
        SkipOffer::Reload();
    }
}

void LevelCrashListener::OnStart() {
    DimBackground::Set(true);
    // On the last level there is nothing to skip to, so the skip button goes.
    if (UserPrefs::currentLevel + 1 > SkipOffer::kLastLevel)
        WithoutThird(GetObject(), "btnSkip", "btnHome", "btnRestart");
}

void LevelCrashListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnHome")
        ToMainMenu();
    else if (name == "btnRestart")
        SkipOffer::Retry("LevelCrash", GameState::LOADING);
    else if (name == "btnSkip")
        SkipOffer::Offer(SkipOffer::kCrashOld);
}

void LevelOutofFuel::OnStart() {
    DimBackground::Set(true);
}

// Trades coins for more time. The price is also the percentage of the level's time that is added,
// so one number drives the charge, the time and the display.
void LevelOutofFuel::Buy(int price) {
    if (price >= UserPrefs::totalCoins) {
        // Nothing has been charged or closed at this point.
        Click(GameState::OUTOFCOINS);
        return;
    }
    GameManager& game = GameManager::Instance();
    game.SubtractCoins(price);
    // Turns the 1-based episode and level into table indexes, so episode 2, level 3 reads [1][2];
    // the clamps keep both inside the table.
    const int e = std::clamp(UserPrefs::currentEpisode, 1, 3) - 1;
    const int l = std::clamp(UserPrefs::currentLevel, 1, 12) - 1;
    // For a level of 120, a price of 25 adds 120 * 25 / 100 = 30.
    game.AddTime(Constants::timePerLevel[size_t(e)][size_t(l)] * float(price) / 100);
    game.ShowTime(price);
    UserPrefs::Save();
    // The popup is closed before GAMEPLAY is requested.
    Close("LevelOutOfFuel");
    Click(GameState::GAMEPLAY);
}

void LevelOutofFuel::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnFuel25" || name == "btnFuel50" || name == "btnFuel75")
        Buy(std::stoi(name.substr(7)));
    else if (name == "btnHome")
        ToMainMenu();
    else if (name == "btnRestart")
        SkipOffer::Retry("LevelCrash", GameState::GAMEPLAY);
    else if (name == "btnSkip")
        SkipOffer::Offer(SkipOffer::kOutOfFuelOld);
}

void LevelSkipListener::OnStart() {
    DimBackground::Set(true);
}

void LevelSkipListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnCancel") {
        Close("LevelSkip");
        // Cancelling returns to the state that was left for this popup.
        Click(GameManager::Instance().previousGameState);
    } else if (name == "btnSkip") {
        // The popup isn't closed here; the purchase and what follows are left to SkipOffer.
        SkipOffer::Buy(SkipOffer::kSkipOld);
    }
}

void LevelExitListener::OnStart() {
    DimBackground::Set(true);
}

void LevelExitListener::OnClick(engine::Object& clicked) {
    const std::string& name = clicked.Name();
    if (name == "btnCancel") {
        Close("LevelExit");
        Click(GameManager::Instance().previousGameState);
    } else if (name == "btnOk") {
        Close("LevelExit");
        SkipOffer::LoadMenus();
        Click(GameState::MAINMENU);
    }
}

void LevelPartCompleted::OnStart() {
    DimBackground::Set(true);
}

void LevelPartCompleted::OnClick(engine::Object& clicked) {
    // Taps on anything but the OK button are ignored.
    if (clicked.Name() != "btnOk") return;
    Close("ParkingAchieved");
    Click(GameManager::Instance().previousGameState);
}
