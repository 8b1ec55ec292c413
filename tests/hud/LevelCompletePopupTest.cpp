// The level-complete popup as the level scenes build it, opened by the popup switcher.

#include <array>
#include <string>

#include "PopupTestSupport.h"
#include "content/modes/ModeKinds.h"
#include "engine/ui/Localization.h"
#include "hud/LevelCompleteListenerNew.h"
#include "services/bridge/OpalineManager.h"

namespace {

using engine::Object;
using engine::World;

class LevelCompletePopup : public PopupTest {
protected:
    /// The level is finished: the controller has raised the level; the popup opens.
    void Finish(int levelAfter) {
        UserPrefs::currentLevel = levelAfter;
        Game().ChangeState(GameState::LEVELCOMPLETE);
        Frames(1);
    }

    static Object& Popup() { return *SubMenusNew::Instance().m_menus.front().Get(); }
    static engine::Label& Value(const char* row) {
        return *Popup().FindInChildren(row)->Child("Value")->Get<engine::Label>();
    }
    static bool PanelShown(const char* panel) {
        return Popup().FindInChildren(panel)->ActiveSelf();
    }
};

// 37 seconds of fuel left after stops that paid 800 and the controller's 250: the popup adds 250
// and the 37 seconds, shows what the rest of the level's gains were, slides the figures in, and
// credits only once however often it opens.
TEST_F(LevelCompletePopup, TallyOfALevelFinishedWithThirtySevenSecondsLeft) {
    OpenLevel(1, 1);
    MenuManager::BK_COINS_AT_LEVEL_START = 1000;
    UserPrefs::totalCoins = 1000 + 800 + 250;
    UserPrefs::remainingtTimeForCurrentLevel = "37";
    const float rest = Value("Total").GetTransform().Position().x;
    Finish(2);

    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_TRUE(PanelShown("levelComplePanel"));
    EXPECT_FALSE(PanelShown("episodeCompletePanel"));
    const std::pair<const char*, const char*> shown[] = {
        {"LevelBonus", "250"},   {"FuelLeft", "37"}, {"RiderFare", "800"},
        {"Achievements", "250"}, {"Total", "1337"},
    };
    for (auto [row, text] : shown) EXPECT_EQ(Value(row).text, text) << row;
    EXPECT_EQ(UserPrefs::totalCoins, 1000 + 800 + 250 + 287);
    EXPECT_EQ(std::get<int>(testing_support::SavedEntries().at("totalCoins")),
              UserPrefs::totalCoins);

    EXPECT_NEAR(Value("Total").GetTransform().Position().x, rest + 10, 0.5f);
    Frames(60 * 3);
    EXPECT_NEAR(Value("Total").GetTransform().Position().x, rest, 1e-3f);

    Game().ChangeState(GameState::GAMEPLAY);
    EXPECT_FALSE(Popup().ActiveSelf());
    Game().ChangeState(GameState::LEVELCOMPLETE);
    EXPECT_TRUE(Popup().ActiveSelf());
    EXPECT_EQ(UserPrefs::totalCoins, 1000 + 800 + 250 + 287);
}

// The ring course of the pass carries nobody: no rider fare, and the achievements are what the
// course paid (the controller's 250), not a fare taken off it.
TEST_F(LevelCompletePopup, ASideModeTallyHasNoRiderFare) {
    content::SetCurrentLevelKind(content::RingsLevelKind());
    OpenLevel(1, 4);
    MenuManager::BK_COINS_AT_LEVEL_START = 1000;
    UserPrefs::totalCoins = 1000 + 250;
    UserPrefs::remainingtTimeForCurrentLevel = "20";
    Finish(5);
    EXPECT_EQ(Popup().FindInChildren("RiderFare"), nullptr);
    EXPECT_EQ(Value("Achievements").text, "250");
    EXPECT_EQ(Value("Total").text, "520");
}

// The tenth level of an episode opens the next, and so do the two after it; only the twelfth
// ends the episode with its own panel (the eleventh still has one to go); the last episode
// opens nothing.
TEST_F(LevelCompletePopup, EpisodeEndsShowTheirPanelAndUnlockTheNextEpisode) {
    struct Case {
        int episode;
        int levelAfter;  // the finished level plus one
        bool reward;     // the reward panel, else the episode's
        std::array<bool, 3> unlocked;
    } const cases[] = {
        {1, 5, true, {true, false, false}},  {1, 11, true, {true, true, false}},
        {1, 12, true, {true, true, false}},  {1, 13, false, {true, true, false}},
        {2, 11, true, {true, false, true}},  {2, 13, false, {true, false, true}},
        {3, 12, true, {true, false, false}}, {3, 13, false, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "episode " << c.episode << " level " << c.levelAfter);
        UserPrefs::episodeUnlockArray = {true, false, false};
        OpenLevel(c.episode, 1);
        Finish(c.levelAfter);
        EXPECT_EQ(PanelShown("levelComplePanel"), c.reward);
        EXPECT_EQ(PanelShown("episodeCompletePanel"), !c.reward);
        EXPECT_EQ(UserPrefs::episodeUnlockArray, c.unlocked);
        if (!c.reward) {
            const std::string message =
                Popup().FindInChildren("EpisodeEnd")->Get<engine::Label>()->text;
            const std::string name = engine::Text("Episode_" + std::to_string(c.episode) + "_Name");
            EXPECT_NE(message.find(name), std::string::npos) << message;
            // Only the last episode's end says that the game is over.
            EXPECT_EQ(message.find(engine::Text("gameEndMessage")) != std::string::npos,
                      c.episode == 3)
                << message;
        }
    }
}

// The jingle plays as the popup opens, but not when it opens on the way back from the rate-us
// popup, which took a completion in between; the credit is the same.
TEST_F(LevelCompletePopup, NoJingleWhenItOpensAfterTheRateUsPopup) {
    UserPrefs::isRatesUS = false;
    for (bool afterRateUs : {false, true}) {
        SCOPED_TRACE(afterRateUs ? "after rate-us" : "straight");
        OpenLevel(1, 1);
        Game().RateUsCount = afterRateUs ? 2 : 0;
        const int before = UserPrefs::totalCoins;
        UserPrefs::remainingtTimeForCurrentLevel = "10";
        Finish(3);
        if (afterRateUs) {
            EXPECT_EQ(Game().currentGameState, GameState::RATEUS);
            EXPECT_FALSE(Popup().ActiveSelf());
            Game().ChangeState(GameState::LEVELCOMPLETE);  // the rate-us popup's way back
        }
        ASSERT_TRUE(Popup().ActiveSelf());
        EXPECT_EQ(Popup().Get<engine::AudioSource>()->IsPlaying(), !afterRateUs);
        EXPECT_EQ(UserPrefs::totalCoins, before + 260);
    }
}

// Continue asks for an interstitial (the state's request and the button's own) and leaves for
// the menus: to the garage's upgrades, or its vehicle selection when the menus have one, or the
// main menu from the tenth level on.
TEST_F(LevelCompletePopup, ContinueShowsAnAdAndGoesBackToTheMenus) {
    struct Case {
        int levelAfter;
        bool vehicleMenu;
        GameState state;
        int levelAfterContinue;
    } const cases[] = {
        {2, false, GameState::VEHICLEUPGRADEMENU, 3},
        {2, true, GameState::VEHICLESELECTIONMENU, 3},
        {9, false, GameState::MAINMENU, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelAfter);
        MenuManager::Instance().isVehicleMenuPresent = c.vehicleMenu;
        OpenLevel(1, 1);
        Finish(c.levelAfter);
        const size_t asked = OpalineManager::Instance().requests.size();
        Tap("btnContinue");
        EXPECT_EQ(World::Get().ActiveScene(), Constants::SCENE_MENU);
        EXPECT_EQ(Game().currentGameState, c.state);
        EXPECT_EQ(UserPrefs::currentLevel, c.levelAfterContinue);
        EXPECT_EQ(OpalineManager::Instance().requests.size(), asked + 2);
    }
}

}  // namespace
