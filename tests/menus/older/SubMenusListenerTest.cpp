// The older popups' button behaviour, on buttons named as the popups name them.

#include <string>

#include "menus/episodes/MenuSceneFixture.h"
#include "menus/older/SubMenusListener.h"

namespace {

class OldPopupButtons : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        testing_support::StartGame(MenuManager::kOlderMenus);
        testing_support::RegisterTaggedTemplate("Menus/Loading");
        for (const char* scene : {Constants::SCENE_MENU, Constants::SCENE_EPISODE1,
                                  Constants::SCENE_EPISODE2, Constants::SCENE_EPISODE3})
            engine::World::RegisterScene(scene, [](engine::World&) {});
        Game().ChangeState(GameState::GAMEPLAY);
    }

    void Press(const char* button) {
        // A scene load takes the popup with it; the next popup brings its own.
        if (!listener)
            listener = &engine::World::Get().CreateObject("Popup").Add<SubMenusListener>();
        listener->OnClick(engine::World::Get().CreateObject(button));
        Frames(3);
    }

    engine::Ref<SubMenusListener> listener;
};

// A bought skip raises the unlocked level by one and goes on through the garage; with every
// level already open it opens nothing above the twelfth.
TEST_F(OldPopupButtons, ABoughtSkipRaisesTheUnlockedLevelButNeverPastTheTwelfth) {
    struct Case {
        int highest, highestAfter;
    };
    for (Case c : {Case{7, 8}, Case{12, 12}}) {
        UserPrefs::currentEpisode = 1;
        UserPrefs::currentLevel = 5;
        UserPrefs::unlockLevelsArrays = {c.highest, 1, 1};
        UserPrefs::totalCoins = 300;
        Press("btnLevelSkipSkip");
        EXPECT_EQ(UserPrefs::unlockLevelsArrays[0], c.highestAfter) << c.highest;
        EXPECT_EQ(UserPrefs::currentLevel, 6);
        EXPECT_EQ(UserPrefs::totalCoins, 200);
        EXPECT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU);
    }
}

// Next after the twelfth level unlocks the next episode, or after the last episode goes to the
// main menu; the level is never taken to 13.
TEST_F(OldPopupButtons, NextAfterTheTwelfthLevelNeverStartsAThirteenth) {
    UserPrefs::currentEpisode = 1;
    UserPrefs::currentLevel = 12;
    Press("btnNext");
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEUNLOCK);
    EXPECT_TRUE(UserPrefs::episodeUnlockArray[1]);
    EXPECT_EQ(UserPrefs::currentLevel, 12);

    UserPrefs::currentEpisode = 3;
    Game().ChangeState(GameState::LEVELCOMPLETE);
    Press("btnNext");
    EXPECT_EQ(Game().currentGameState, GameState::MAINMENU);
    EXPECT_EQ(UserPrefs::currentLevel, 12);
    EXPECT_EQ(engine::World::Get().ActiveScene(), "UIDashboard");

    UserPrefs::currentLevel = 4;
    Press("btnNext");
    EXPECT_EQ(UserPrefs::currentLevel, 5);
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU);
}

// Fuel for 25 coins starts the level over from the loading screen; a price as high as the
// balance is refused.
TEST_F(OldPopupButtons, FuelRestartsTheLevelAndTheRateButtonDoesNothing) {
    UserPrefs::currentEpisode = 1;
    UserPrefs::totalCoins = 200;
    Press("btnFuel25");
    EXPECT_EQ(UserPrefs::totalCoins, 175);
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
    EXPECT_EQ(engine::World::Get().ActiveScene(), Constants::SCENE_EPISODE1);

    UserPrefs::totalCoins = 50;
    Press("btnFuel50");
    EXPECT_EQ(UserPrefs::totalCoins, 50);
    EXPECT_EQ(Game().currentGameState, GameState::OUTOFCOINS);
    Press("btnRateUs");
    EXPECT_EQ(Game().currentGameState, GameState::OUTOFCOINS);
}

}  // namespace
