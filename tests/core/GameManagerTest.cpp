/*
 * Drives the game manager through changes of state and checks what follows: the state it ends in,
 * the popup shown, the coins saved and the requests the ad managers recorded. StartGame first
 * brings up the managers and the dashboard; a ChangeState then acts at once, so its checks need no
 * frame in between. UserPrefs is shared by the whole process, so tests set the balance or flag
 * they need after the start. The last tests concern how a manager is found, made or kept single.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "services/bridge/AdsManager.h"
#include "services/bridge/OpalineManager.h"

using testing_support::SavedEntries;
using testing_support::Shown;
using testing_support::StartGame;
using testing_support::WriteSave;
using GameState = GameManager::GameState;

class GameManagerTest : public GameTest {
protected:
    GameManager& Game() { return GameManager::Instance(); }
};

TEST_F(GameManagerTest, EveryThirdCompletionAsksForARatingUntilThePlayerRated) {
    StartGame(MenuManager::kNewMenus, {"LevelComplete", "LevelRateUs"});
    // What each completion opens; after the rate-us popup the player returns to the result.
    const GameState expected[] = {GameState::LEVELCOMPLETE, GameState::LEVELCOMPLETE,
                                  GameState::RATEUS, GameState::LEVELCOMPLETE, GameState::RATEUS};
    for (size_t i = 0; i < std::size(expected); ++i) {
        Game().ChangeState(GameState::GAMEPLAY);
        Game().ChangeState(GameState::LEVELCOMPLETE);
        ASSERT_EQ(Game().currentGameState, expected[i]) << "completion " << i + 1;
        if (expected[i] == GameState::RATEUS) {
            EXPECT_EQ(Game().previousGameState, GameState::LEVELCOMPLETE);
            EXPECT_TRUE(Shown("LevelRateUs"));
            EXPECT_FALSE(Shown("LevelComplete"));
            // This way back counts as well. The expected list fits a count of every change to
            // LEVELCOMPLETE: the third asks, the way back is the fourth, the next completion the
            // fifth, and the one after it, the sixth, asks again.
            Game().ChangeState(GameState::LEVELCOMPLETE);  // the popup's way back
        }
        EXPECT_TRUE(Shown("LevelComplete"));
    }
    // The way back after the second popup was the seventh change, so the three below are the
    // eighth to the tenth, and the ninth would ask if the flag were ignored.
    UserPrefs::isRatesUS = true;
    for (int i = 0; i < 3; ++i) {
        Game().ChangeState(GameState::GAMEPLAY);
        Game().ChangeState(GameState::LEVELCOMPLETE);
        EXPECT_EQ(Game().currentGameState, GameState::LEVELCOMPLETE);
    }
}

// Records the balance a popup sees when it is shown.
class BalanceProbe : public engine::Behaviour {
public:
    int seen = 0;

private:
    // Runs as the popup becomes active, so it catches the balance at that moment; a load that came
    // after the popup was shown would leave an old value here.
    void OnEnable() override { seen = UserPrefs::totalCoins; }
};

TEST_F(GameManagerTest, TheFirstChangeLoadsTheSaveBeforeItsPopupShows) {
    WriteSave("totalCoins : 4321 : System.Int32 ; isAppFirstLaunch : True : System.Boolean\n");
    BalanceProbe* probe = nullptr;
    StartGame(MenuManager::kNewMenus, {}, [&probe](engine::World& world) {
        engine::Object& pause = world.CreateObject("PauseMenuNew");
        probe = &pause.Add<BalanceProbe>();
        pause.SetActive(false);
        SubMenusNew::Instance().m_menus.emplace_back(&pause);
    });
    EXPECT_FALSE(UserPrefs::isAppFirstLaunch);  // cleared when the game manager started
    Game().ChangeState(GameState::PAUSED);
    EXPECT_EQ(probe->seen, 4321);
    EXPECT_TRUE(UserPrefs::isAppFirstLaunch);  // the saved value replaces the unsaved change

    UserPrefs::totalCoins = 1;
    Game().ChangeState(GameState::GAMEPLAY);  // only the first change loads
    EXPECT_EQ(UserPrefs::totalCoins, 1);
}

TEST_F(GameManagerTest, CoinsAreCreditedSpentWithoutFloorAndSaved) {
    StartGame(MenuManager::kNewMenus);
    UserPrefs::totalCoins = 200;
    Game().AddCoins(50);
    EXPECT_EQ(UserPrefs::coinsCollected, 50);
    // 200 + 50 - 550 gives -300, as the balance may go below zero. No flush is called here, so the
    // entry read from disk shows that the manager saves by itself.
    Game().SubtractCoins(550);
    EXPECT_EQ(UserPrefs::totalCoins, -300);
    EXPECT_EQ(std::get<int>(SavedEntries().at("totalCoins")), -300);
}

TEST_F(GameManagerTest, DrivingAsksForAnAdAndTheAdStateForTheInterstitial) {
    StartGame(MenuManager::kNewMenus);
    EXPECT_EQ(OpalineManager::Instance().requests, std::vector<std::string>{"ShowBanner"});
    Game().ChangeState(GameState::GAMEPLAY);
    Game().ChangeState(GameState::SHOWAD);
    EXPECT_EQ(AdsManager::Instance().requests, std::vector<std::string>{"DisplayAd"});
    EXPECT_EQ(OpalineManager::Instance().requests.back(), "ShowInterstitial interstitial");
}

TEST_F(GameManagerTest, ASecondManagerFromAReloadedSceneDestroysItself) {
    StartGame(MenuManager::kNewMenus);
    GameManager* first = &Game();
    first->ChangeState(GameState::EPISODEMENU);
    // Builds a second GameManager beside the first. The state set above marks the first one, so
    // finding it afterwards shows that the survivor kept its progress.
    engine::World::Get().LoadScene("Plugins");
    Frames(3);
    EXPECT_EQ(&Game(), first);
    EXPECT_EQ(engine::World::Get().AllOfType<GameManager>().size(), 1u);
    EXPECT_EQ(first->currentGameState, GameState::EPISODEMENU);
}

TEST_F(GameManagerTest, AManagerNoSceneHoldsIsMadeOnAHiddenObject) {
    BackgroundSoundManager& music = BackgroundSoundManager::Instance();
    EXPECT_TRUE(music.GetObject().hidden);
    EXPECT_EQ(music.backgroundMusicClip, nullptr);
    EXPECT_EQ(&BackgroundSoundManager::Instance(), &music);
}

TEST_F(GameManagerTest, InstanceReadBeforeTheCreationStepKeepsTheSceneObject) {
    SoundManager* early = nullptr;
    engine::World::RegisterScene("Sound", [&early](engine::World& world) {
        world.CreateObject("SoundManager").Add<SoundManager>();
        // Asked for while the scene is still being built. It must find the component just added,
        // or a second manager would stand beside the scene's own.
        early = &SoundManager::Instance();
    });
    engine::World::Get().LoadScene("Sound");
    Frames(2);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->GetObject().Name(), "SoundManager");
    EXPECT_EQ(&SoundManager::Instance(), early);
    EXPECT_FALSE(early->GetObject().IsDestroyed());
}
