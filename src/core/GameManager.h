#pragma once
/// The game's one state machine: every phase (menus, driving, each popup, loading, ads) is a
/// GameState, and every change of phase goes through ChangeState, which records the state left,
/// loads the saved game on the first change after launch, sends every third level completion to
/// the rate-us popup while the player has not rated, hands the state to the popup switcher and
/// starts the ads that two states ask for. It also credits and spends coins for the whole game.

#include <optional>
#include <string>
#include <string_view>

#include "core/SingeltonBase.h"
#include "engine/scene/Object.h"

class GameManager : public SingeltonBase<GameManager> {
public:
    enum class GameState {
        INTRO,
        MAINMENU,
        EPISODEMENU,
        LEVELSELECTIONMENU,
        VEHICLESELECTIONMENU,
        CAMERAROTATION,
        CRASHED,
        TIMEOVER,
        PAUSED,
        GAMEPLAY,
        RATEUS,
        OUTOFCOINS,
        STORE,
        LEVELCOMPLETE,
        LEVELSKIP,
        LEVELSETTINGS,
        LEVELSHOP,
        LEVELEXIT,
        THANKYOU,
        EPISODEUNLOCK,
        LOADING,
        REWARDMENU,
        UNLOCKALLLEVELS,
        LOCKEDLEVELUNLOCK,
        VEHICLEUPGRADEMENU,
        OUTOFCOINSENGINEUPGRADE,
        OUTOFCOINSSTEERINGUPGRADE,
        OUTOFCOINSBRAKESUPGRADE,
        OUTOFCOINSTYRESUPGRADE,
        OUTOFCOINSWHEELUPGRADE,
        OUTOFCOINSHANDLINGUPGRADE,
        CONFIRMENGINEUPGRADE,
        CONFIRMSTEERINGUPGRADE,
        CONFIRMBRAKESUPGRADE,
        CONFIRMTYRESUPGRADE,
        CONFIRMCOLORUPGRADE,
        CONFIRMWHEELUPGRADE,
        CONFIRMHANDLINGUPGRADE,
        VEHICLEUNLOCK,
        PARKED,
        WAIT,
        TUTORIAL,
        PICKPASSENGERINSTRUCTIONS,
        DROPPASSENGERINSTRUCTIONS,
        DROPPASSENGERINSTRUCTIONS2,
        THIEFESCAPED,
        DUMMYSTATE,
        DISABLEHUD,
        COUNTER,
        SHOWAD,
        PASSENGRS,
        COPTAKINGPOSITION,
        LOADAD,
    };
    static constexpr int kGameStateCount = static_cast<int>(GameState::LOADAD) + 1;

    enum class SoundState {
        BUTTONCLICKSOUND,
        LEVELFAILSOUND,
        LEVELSUCCESSSOUND,
        POPUPSOUND,
        VEHICLECRASHSOUND,
        VEHICLESTARTSOUND,
        MUTESOUND,
        UNMUTESOUND,
        IAPSUCCESSSOUND,
        APPLAUSESOUND,
        WATERSPLASHSOUND,
        IAPORUPGRADESUCCESSSOUND,
        COINSADD,
        COINSDEDUCT,
        KILL,
        SHOUTSOUND,
        EXPLODE,
        POLICESIREN,
        NONE,
    };

    enum class TutorialState {
        STOPONFISTPARKINGLOT,
        STOPONFIRSTTICKETCHECKER,
        STONONFIRSTSIGNAL,
        NONE
    };

    /// The enumeration's own name of a state ("GAMEPLAY").
    static std::string_view StateName(GameState state);
    /// The state of that exact name, if there is one.
    static std::optional<GameState> ParseState(std::string_view name);

    // State.
    bool gameLaunch = true;  // no state change yet since launch
    GameState previousGameState = GameState::INTRO;
    GameState currentGameState = GameState::INTRO;
    SoundState currentSoundState = SoundState::BUTTONCLICKSOUND;
    int RateUsCount = 0;  // completions counted towards the rate-us popup; not saved
    engine::Ref<engine::Object> m_player;

    engine::Object* CurrentPlayer() const { return m_player.Get(); }
    void CurrentPlayer(engine::Object* player) { m_player = player; }

    /// The sound change, then the state change: the music rule sees the state being left.
    void ChangeState(SoundState soundState, GameState gameState);
    void ChangeState(GameState state);
    void ChangeState(SoundState soundState);

    void AddCoins(int coins);
    /// No lower bound: callers test the balance first.
    void SubtractCoins(int coins);
    /// Pays `price` for episode `episode` (from 1) and opens it; nothing for an episode out of
    /// range or already open, or with too few coins. Whether it was bought.
    bool BuyEpisode(int episode, int price);
    /// Adds seconds of fuel to the level's fuel timer (the object tagged "timeLabel").
    void AddTime(float time);
    /// Older menus only: shows on the HUD the fuel that a price buys.
    void ShowTime(int price);
    /// The newer menus and popups are in use (the menu manager's menu type is 2).
    static bool isNewMenu();

    // Store and games-service requests; the services answer them later.
    void PurchasePackage(const std::string& package);
    void SubmitScore(long vehiclesParked, long coinsCollected);
    void SubmitAchievement() {}
    void Restore() {}
    void GoogleSignIn() {}
    void ShowLeaderBoard() {}
    void ShowAchievements() {}

private:
    void OnStart() override;
    void OnFrame() override;

    static constexpr int kRateUsEvery = 2;  // completions shown before the rate-us popup
};
