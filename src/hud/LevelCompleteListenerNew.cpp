/*
 * Pays out a finished level and leads back to the menus. Creation fills the tally, credits the
 * coins and starts the slide-in; the click then chooses the next state and loads the menu scene.
 * Both do this only on the object named btnContinue. The payout rests on the fuel text in
 * UserPrefs and on the balance that MenuManager holds from the level's start, so both must still
 * belong to this ride when the popup is created.
 */
#include "hud/LevelCompleteListenerNew.h"

#include <charconv>
#include <string>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "hud/SubMenusNew.h"
#include "services/bridge/OpalineManager.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

constexpr const char* kContinue = "btnContinue";
// Below this the level is raised on the way out; at it the menus open at the main menu.
constexpr int kLastRaisedLevel = 10;

// Reads the leading digits and stops at the first other character, so "37" gives 37. Empty text,
// or text that does not begin with a number, leaves 0 and the payout is the level bonus alone.
int WholeSeconds(const std::string& text) {
    int seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

}  // namespace

void LevelCompleteListenerNew::OnCreate() {
    if (Name() != kContinue) return;
    Tally();
    SlideIn();
}

void LevelCompleteListenerNew::Tally() {
    const std::string& fuelLeft = UserPrefs::remainingtTimeForCurrentLevel;
    if (auto* l = levelCompleteCash.Get()) l->text = std::to_string(kLevelCompleteCash);
    if (auto* l = earnedCash.Get()) l->text = fuelLeft;
    if (auto* l = riderFare.Get()) l->text = std::to_string(kRiderFare);

    totalEarnecCash = WholeSeconds(fuelLeft) + kLevelCompleteCash;
    // The credit must come before `gained` is worked out. With 1000 coins at the start, 900 paid
    // by the stops and 37 of fuel left, 287 is credited and the balance is 2187: `gained` is 1187
    // and achievements show 1187 - 287 - 800 = 100.
    GameManager::Instance().AddCoins(totalEarnecCash);
    // All the level's gains since it began loading, this credit included; what the stops paid
    // beyond the rider fare shows as achievements, and may be negative. A tally without a fare
    // line (a side mode's) shows what the mode itself paid.
    const int gained = UserPrefs::totalCoins - MenuManager::BK_COINS_AT_LEVEL_START;
    const int fare = riderFare ? kRiderFare : 0;
    if (auto* l = achievementsCash.Get()) l->text = std::to_string(gained - totalEarnecCash - fare);
    if (auto* l = totalCash.Get()) l->text = std::to_string(gained);
}

void LevelCompleteListenerNew::SlideIn() {
    const std::array<engine::Ref<engine::Label>, 5> lines{levelCompleteCash, earnedCash, riderFare,
                                                          achievementsCash, totalCash};
    // The index ties each label to its time, so a missing label is skipped without shifting the
    // times of those after it.
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Label* label = lines[i].Get();
        if (!label) continue;
        engine::Object& line = label->GetObject();
        // The line ends where it stood before the call, and unscaled time lets it move even while
        // the game's time scale is 0.
        engine::Tween::MoveFrom(line, {.x = line.GetTransform().Position().x + kSlideFrom,
                                       .time = kSlideTimes[i],
                                       .ease = engine::Ease::InOutCubic,
                                       .unscaled = true});
    }
}

void LevelCompleteListenerNew::OnClick() {
    if (Name() == kContinue) {
        GameManager::Instance().ChangeState(GameState::SHOWAD);
        if (SoundManager::Exists())
            if (auto* engineSound = SoundManager::Instance().vehicleEngineSoundSource.Get())
                engineSound->volume = 0;
        engine::log::Info("btnContinue Pressed");
        OpalineManager::Instance().ShowInterstitial();
        GoToMenus();
    }
    SoundManager::PlayClick();
}

void LevelCompleteListenerNew::GoToMenus() {
    GameManager& game = GameManager::Instance();
    engine::World& world = engine::World::Get();
    GameState next = GameState::MAINMENU;
    // Level 8 becomes 9 here, while 9 stays 9 and leads to the main menu.
    if (UserPrefs::currentLevel + 1 < kLastRaisedLevel) {
        ++UserPrefs::currentLevel;
        // This branch returns early: the popup is not closed and the HUD not destroyed before the
        // menu scene loads.
        if (MenuManager::Exists() && MenuManager::Instance().isVehicleMenuPresent) {
            game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::VEHICLESELECTIONMENU);
            world.LoadSceneAsync(Constants::SCENE_MENU);
            return;
        }
        next = GameState::VEHICLEUPGRADEMENU;
    }
    SubMenusNew::ClosePopupTagged("LevelComplete");
    if (engine::Object* hud = engine::FindWithTag("Hud")) engine::Destroy(*hud);
    world.UnloadUnusedAssets();
    game.ChangeState(SoundState::BUTTONCLICKSOUND, next);
    world.LoadSceneAsync(Constants::SCENE_MENU);
}
