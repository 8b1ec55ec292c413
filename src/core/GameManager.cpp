/*
 * Carries out state changes, sound changes and coin movements for the rest of the game. A state
 * change first updates the recorded states, then may be redirected to the rate-us popup, then
 * reaches SubMenuManagerPrent, and last triggers the ad or the completion count. Coin changes go
 * straight into the static UserPrefs fields and are saved at once. The HUD timers are reached by
 * tag and message, so those calls do nothing in a scene without the tagged object.
 */
#include "core/GameManager.h"

#include <array>

#include "core/MenuManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/ui/Localization.h"
#include "hud/SubMenuManagerPrent.h"
#include "services/bridge/AdsManager.h"
#include "services/bridge/OpalineManager.h"

namespace {

constexpr int kNewMenuType = 2;

// Indexed by the numeric value of GameState, so the order must match the enumeration exactly. A
// state added in the middle there needs its name at the same place here, or StateName and
// ParseState shift for all states after it.
constexpr std::array<std::string_view, GameManager::kGameStateCount> kStateNames{
    "INTRO",
    "MAINMENU",
    "EPISODEMENU",
    "LEVELSELECTIONMENU",
    "VEHICLESELECTIONMENU",
    "CAMERAROTATION",
    "CRASHED",
    "TIMEOVER",
    "PAUSED",
    "GAMEPLAY",
    "RATEUS",
    "OUTOFCOINS",
    "STORE",
    "LEVELCOMPLETE",
    "LEVELSKIP",
    "LEVELSETTINGS",
    "LEVELSHOP",
    "LEVELEXIT",
    "THANKYOU",
    "EPISODEUNLOCK",
    "LOADING",
    "REWARDMENU",
    "UNLOCKALLLEVELS",
    "LOCKEDLEVELUNLOCK",
    "VEHICLEUPGRADEMENU",
    "OUTOFCOINSENGINEUPGRADE",
    "OUTOFCOINSSTEERINGUPGRADE",
    "OUTOFCOINSBRAKESUPGRADE",
    "OUTOFCOINSTYRESUPGRADE",
    "OUTOFCOINSWHEELUPGRADE",
    "OUTOFCOINSHANDLINGUPGRADE",
    "CONFIRMENGINEUPGRADE",
    "CONFIRMSTEERINGUPGRADE",
    "CONFIRMBRAKESUPGRADE",
    "CONFIRMTYRESUPGRADE",
    "CONFIRMCOLORUPGRADE",
    "CONFIRMWHEELUPGRADE",
    "CONFIRMHANDLINGUPGRADE",
    "VEHICLEUNLOCK",
    "PARKED",
    "WAIT",
    "TUTORIAL",
    "PICKPASSENGERINSTRUCTIONS",
    "DROPPASSENGERINSTRUCTIONS",
    "DROPPASSENGERINSTRUCTIONS2",
    "THIEFESCAPED",
    "DUMMYSTATE",
    "DISABLEHUD",
    "COUNTER",
    "SHOWAD",
    "PASSENGRS",
    "COPTAKINGPOSITION",
    "LOADAD",
};

}  // namespace

std::string_view GameManager::StateName(GameState state) {
    auto index = static_cast<size_t>(state);
    return index < kStateNames.size() ? kStateNames[index] : std::string_view("UNKNOWN");
}

// The match is exact and case-sensitive, which is why MenuManager puts template names into upper
// case before asking.
std::optional<GameManager::GameState> GameManager::ParseState(std::string_view name) {
    for (size_t i = 0; i < kStateNames.size(); ++i)
        if (kStateNames[i] == name) return static_cast<GameState>(i);
    return std::nullopt;
}

void GameManager::ChangeState(SoundState soundState, GameState gameState) {
    ChangeState(soundState);
    ChangeState(gameState);
}

void GameManager::ChangeState(GameState state) {
    previousGameState = currentGameState;
    currentGameState = state;
    // The load has to come before the rate-us test below, which reads isRatesUS, and before the
    // popup switcher runs.
    if (gameLaunch) {
        gameLaunch = false;
        UserPrefs::Load();
    }
    GameState passedOn = state;
    // The count starts at 0 and the first two completions raise it to 2, so the third is turned
    // into RATEUS and the count restarts at 0. previousGameState becomes LEVELCOMPLETE so that
    // stepping back from the popup leads to the completion screen.
    if (state == GameState::LEVELCOMPLETE && RateUsCount == kRateUsEvery && !UserPrefs::isRatesUS) {
        RateUsCount = 0;
        previousGameState = GameState::LEVELCOMPLETE;
        currentGameState = GameState::RATEUS;
        passedOn = GameState::RATEUS;
    }
    SubMenuManagerPrent::Instance().SwitchMenu(passedOn);
    // Tests currentGameState and not the argument, so a completion that was redirected to RATEUS
    // is not counted at this point.
    switch (currentGameState) {
        case GameState::GAMEPLAY: AdsManager::Instance().DisplayAd(); break;
        case GameState::LEVELCOMPLETE:
            engine::log::Info("Rate us before:{}", RateUsCount);
            ++RateUsCount;
            engine::log::Info("Rate us after:{}", RateUsCount);
            break;
        case GameState::SHOWAD: OpalineManager::Instance().ShowInterstitial(); break;
        default: break;
    }
}

// The new sound state must be stored first, because PlaySound takes no argument.
void GameManager::ChangeState(SoundState soundState) {
    currentSoundState = soundState;
    SoundManager::Instance().PlaySound();
}

// Raises both the balance and coinsCollected; SubtractCoins lowers only the balance, so spending
// does not reduce the collected total.
void GameManager::AddCoins(int coins) {
    engine::log::Info("coins being added {}", coins);
    UserPrefs::totalCoins += coins;
    UserPrefs::coinsCollected += coins;
    UserPrefs::Save();
}

void GameManager::SubtractCoins(int coins) {
    UserPrefs::totalCoins -= coins;
    engine::log::Info(
        "UserPrefs.totalCoinsUserPrefs.totalCoinsUserPrefs.totalCoinsUserPrefs.totalCoins{}",
        UserPrefs::totalCoins);
    UserPrefs::Save();
}

bool GameManager::BuyEpisode(int episode, int price) {
    if (episode < 1 || episode > UserPrefs::kEpisodes) return false;
    // Episodes count from 1 and the array from 0: episode 2 is slot 1. The range test above must
    // stay ahead of this access.
    bool& open = UserPrefs::episodeUnlockArray[size_t(episode - 1)];
    // A balance equal to the price is enough: 5200 coins buy an episode priced 5200 and leave 0.
    if (open || UserPrefs::totalCoins < price) return false;
    SubtractCoins(price);
    open = true;
    return true;
}

void GameManager::AddTime(float time) {
    if (engine::Object* label = engine::FindWithTag("timeLabel"))
        engine::World::Get().SendMessage(*label, "AddTime", time, true);
}

void GameManager::ShowTime(int price) {
    if (isNewMenu()) return;
    if (engine::Object* text = engine::FindWithTag("TimerText"))
        engine::World::Get().SendMessage(*text, "ScaledTimerText", price, true);
}

// Looks the menu manager up by object name on each call. Without that object or its component the
// answer is false, so callers then behave as with the older menus.
bool GameManager::isNewMenu() {
    engine::Object* holder = engine::Find("MenuManager");
    MenuManager* menus = holder ? holder->Get<MenuManager>() : nullptr;
    return menus && menus->menuType == kNewMenuType;
}

void GameManager::PurchasePackage(const std::string& package) {
    engine::log::Info("Purchase asked for {}", package);
}

void GameManager::SubmitScore(long vehiclesParked, long coinsCollected) {
    engine::log::Info("Score submitted: {} vehicles parked, {} coins", vehiclesParked,
                      coinsCollected);
}

void GameManager::OnStart() {
    // Cleared, not saved: the next save writes it.
    if (UserPrefs::isAppFirstLaunch) UserPrefs::isAppFirstLaunch = false;
    // Only the two languages the game has texts for; any other leaves the toolkit as it is.
    std::string language = engine::DeviceInfo::SystemLanguage();
    if (language == "French" || language == "English") engine::Localization::SetLanguage(language);
}

void GameManager::OnFrame() {
    // Undoes the loading screen's silence once the level runs.
    if (currentGameState == GameState::GAMEPLAY) {
        engine::AudioListener::SetPause(false);
        engine::AudioListener::SetVolume(1);
    }
}
