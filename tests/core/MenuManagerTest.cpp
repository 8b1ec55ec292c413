/*
 * Presses the back key and steps through the menus, then checks the game state, the open menu and
 * the scene that result. The menu manager and the game manager work as a pair here: a press or
 * step on the first shows up at once as a state of the second, while a change of scene needs some
 * frames more. currentMenu, the position in the list of menu templates, ties a step to its menu: 0
 * is the main menu, 1 the garage, 2 the episode menu and 3 loading.
 */
#include "core/MenuManager.h"

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/GameTestSupport.h"
#include "core/LoadingScreen.h"
#include "core/SwitchScene.h"
#include "core/UserPrefs.h"

using testing_support::RegisterTaggedTemplate;
using testing_support::Shown;
using testing_support::StartGame;
using GameState = GameManager::GameState;

class MenuManagerTest : public GameTest {
protected:
    static GameManager& Game() { return GameManager::Instance(); }
    static MenuManager& Menus() { return MenuManager::Instance(); }
    static engine::Object& Tagged(const std::string& tag) {
        engine::Object& object = engine::World::Get().CreateObject(tag);
        object.AddTag(tag);
        return object;
    }
};

TEST_F(MenuManagerTest, TheBackKeyAnswersEachState) {
    struct Case {
        const char* name;
        int menuType;
        GameState state;
        const char* taggedObject;  // made before the key, or null
        GameState expected;
        // Whether the popup outlives the press; without a tagged object it is not looked at.
        bool taggedRemains;
    };
    const Case cases[] = {
        {"driving pauses", MenuManager::kNewMenus, GameState::GAMEPLAY, nullptr, GameState::PAUSED,
         false},
        {"older driving asks to leave", MenuManager::kOlderMenus, GameState::GAMEPLAY, nullptr,
         GameState::LEVELEXIT, false},
        {"thank-you closes first", MenuManager::kNewMenus, GameState::GAMEPLAY, "LevelThankyou",
         GameState::GAMEPLAY, false},
        {"out of coins without popup", MenuManager::kNewMenus, GameState::OUTOFCOINS, nullptr,
         GameState::OUTOFCOINS, false},
        {"out of coins returns", MenuManager::kNewMenus, GameState::OUTOFCOINS, "LevelOutOfCoins",
         GameState::EPISODEMENU, false},
        {"leave-level popup returns", MenuManager::kOlderMenus, GameState::LEVELEXIT, "LevelEnd",
         GameState::EPISODEMENU, false},
        {"settings return to their screen", MenuManager::kNewMenus, GameState::LEVELSETTINGS,
         "LevelSettings", GameState::EPISODEMENU, false},
        {"older settings go to the main menu", MenuManager::kOlderMenus, GameState::LEVELSETTINGS,
         "LevelSettings", GameState::MAINMENU, false},
        {"an unlisted state does nothing", MenuManager::kNewMenus, GameState::TUTORIAL,
         "LevelOutOfCoins", GameState::TUTORIAL, true},
    };
    StartGame(MenuManager::kNewMenus);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menus().menuType = c.menuType;
        // Gives each case the same past. The state entered next then has the episode menu before
        // it, which is where the cases that return are expected to land: the newer settings go
        // back to it, while the older ones go to the main menu all the same.
        Game().ChangeState(GameState::EPISODEMENU);
        Game().ChangeState(c.state);
        engine::Object* tagged = c.taggedObject ? &Tagged(c.taggedObject) : nullptr;
        Menus().BackButtonHandling();
        EXPECT_EQ(Game().currentGameState, c.expected);
        if (tagged) {
            EXPECT_EQ(!tagged->IsDestroyed(), c.taggedRemains);
            // A popup left standing could be found by a later case's press, so each case removes
            // its own.
            engine::Destroy(*tagged);
        }
        Frames(1);
    }
    EXPECT_FALSE(engine::World::Get().QuitRequested());
}

TEST_F(MenuManagerTest, BackInTheMainMenuQuitsWithTheNewerMenus) {
    StartGame(MenuManager::kNewMenus);
    Game().ChangeState(GameState::MAINMENU);
    Menus().BackButtonHandling();
    EXPECT_TRUE(engine::World::Get().QuitRequested());
}

TEST_F(MenuManagerTest, TheOlderMainMenuAsksBeforeTheBackKeyQuits) {
    StartGame(MenuManager::kOlderMenus);
    RegisterTaggedTemplate("SubMenus/LevelRewardMenu");
    Game().ChangeState(GameState::MAINMENU);
    Menus().BackButtonHandling();
    EXPECT_EQ(Game().currentGameState, GameState::REWARDMENU);
    EXPECT_FALSE(engine::World::Get().QuitRequested());
    Frames(1);
    Tagged("RewardMenu");
    Menus().BackButtonHandling();
    EXPECT_TRUE(engine::World::Get().QuitRequested());
}

TEST_F(MenuManagerTest, SteppingOntoTheLoadingMenuStartsTheLevelInTheSameFrame) {
    StartGame(MenuManager::kNewMenus);
    engine::World::RegisterScene(Constants::SCENE_EPISODE2,
                                 [](engine::World& world) { world.CreateObject("Level"); });
    UserPrefs::currentEpisode = 2;
    UserPrefs::totalCoins = 1234;
    // Puts the manager on the episode menu, index 2, without stepping there, so the menu itself
    // has to be made by hand on the next line. The step then goes to index 3, loading.
    Menus().currentMenu = 2;
    engine::Instantiate("MenusNew/EpisodeMenu");
    Menus().SwitchNextMenu();

    // No frame has run since the step, so the state has gone through LOADING to GAMEPLAY within
    // that one call.
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
    EXPECT_EQ(Game().previousGameState, GameState::LOADING);
    EXPECT_EQ(Menus().currentMenu, 3);
    EXPECT_EQ(MenuManager::BK_COINS_AT_LEVEL_START, 1234);
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_FALSE(Shown("EpisodeMenu"));
    ASSERT_NE(Menus().async, nullptr);

    // The scene itself loads over later frames; the limit of ten makes a load that never ends fail
    // the checks below instead of hanging the test.
    for (int frame = 0; frame < 10 && !Menus().async->IsDone(); ++frame) Frames(1);
    EXPECT_EQ(engine::World::Get().ActiveScene(), Constants::SCENE_EPISODE2);
    EXPECT_TRUE(Shown("Level"));
    EXPECT_FALSE(Shown("Loading"));  // the loading screen went with the menu scene
}

TEST_F(MenuManagerTest, SteppingBackFromTheGarageOpensTheDashboardsMainMenu) {
    StartGame(MenuManager::kNewMenus);
    engine::World::RegisterScene(
        "MenusScene", [](engine::World& world) { world.CreateObject("Menus").Add<SwitchScene>(); });
    engine::World::Get().LoadScene("MenusScene");
    Frames(2);
    ASSERT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU);
    ASSERT_TRUE(Shown("VehicleSelectionMenu"));
    EXPECT_EQ(Menus().currentMenu, 1);

    // Goes from index 1 to 2. The first press then returns to 1, and the second leaves this scene
    // for the dashboard.
    Menus().SwitchNextMenu();
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    Menus().BackButtonHandling();  // episode menu back to the garage
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU);
    Frames(1);
    Menus().BackButtonHandling();  // and the garage back to the dashboard
    EXPECT_EQ(Game().currentGameState, GameState::MAINMENU);
    Frames(3);
    EXPECT_EQ(engine::World::Get().ActiveScene(), "UIDashboard");
    EXPECT_FALSE(Shown("VehicleSelectionMenu"));
}

TEST_F(MenuManagerTest, TheLoadingScreenStaysSilentWhileTheLevelLoads) {
    StartGame(MenuManager::kNewMenus);
    Game().ChangeState(GameState::GAMEPLAY);
    engine::Object& screen = engine::World::Get().CreateObject("Loading");
    engine::Object& panel = engine::World::Get().CreateObject("AdPanel", &screen);
    UserPrefs::isIgnoreAds = true;
    screen.Add<loadingsc>().panl = &panel;
    // Checked after every frame, not just the first, so that anything turning the sound back on
    // during the load is caught.
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
        EXPECT_TRUE(engine::AudioListener::Paused());
    }
    EXPECT_FALSE(panel.ActiveSelf());
    engine::Destroy(screen);
    // Volume and pause belong to the whole game and not to the screen, so its going must give both
    // back.
    Frames(2);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::Paused());
}
