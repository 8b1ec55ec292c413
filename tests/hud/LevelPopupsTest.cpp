// The level's popups as the level scenes build them, opened by the popup switcher and tapped
// through the widget system.

#include <algorithm>
#include <string>

#include "PopupTestSupport.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/platform/Links.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "hud/SkipOffer.h"

namespace {

using engine::Object;
using engine::World;

class LevelPopups : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::Links::SetRecordOnly(true);
    }

    void Enter(GameState state) {
        Game().ChangeState(state);
        Frames(1);
    }

    static bool Open(std::string_view popup) { return testing_support::Shown(popup); }
    static std::string LabelText(std::string_view name) {
        Object* o = engine::Find(name);
        return o && o->Get<engine::Label>() ? o->Get<engine::Label>()->text : std::string("?");
    }
    /// The fuel the HUD shows, "mm:ss", in seconds.
    static int FuelSeconds() {
        const std::string shown = LabelText("time");
        return std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
    }
    static int SavedCoins() {
        return std::get<int>(testing_support::SavedEntries().at("totalCoins"));
    }
};

// The skip's three ways on, from the crash popup: free when the next level is already open,
// else the skip popup (whatever the balance); bought, it takes 100 coins and raises the highest
// level; at an episode's end it unlocks the next episode, or leaves for the episode menu.
TEST_F(LevelPopups, SkipFromTheCrashPopupAdvancesBuysOrUnlocks) {
    struct Case {
        const char* what;
        int episode, level, highest, coins;
        bool nextEpisodeOpen;
        bool offered;  // the skip popup opens (and Skip is tapped)
        GameState end;
        int levelAfter, highestAfter, coinsAfter;
        bool nextEpisodeAfter;
    } const cases[] = {
        {"next level open", 1, 4, 7, 500, false, false, GameState::GAMEPLAY, 5, 7, 500, false},
        {"bought", 1, 4, 4, 500, false, true, GameState::GAMEPLAY, 5, 5, 400, false},
        {"exactly enough", 1, 4, 4, 100, false, true, GameState::GAMEPLAY, 5, 5, 0, false},
        {"too few", 1, 4, 4, 99, false, true, GameState::STORE, 4, 4, 99, false},
        {"last level", 1, 12, 12, 500, false, true, GameState::EPISODEUNLOCK, 12, 12, 400, true},
        {"last episode", 3, 12, 12, 500, true, false, GameState::MAINMENU, 12, 12, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserPrefs::unlockLevelsArrays = {1, 1, 1};
        UserPrefs::unlockLevelsArrays[static_cast<size_t>(c.episode - 1)] = c.highest;
        UserPrefs::episodeUnlockArray = {true, c.nextEpisodeOpen, c.nextEpisodeOpen};
        UserPrefs::totalCoins = c.coins;
        UserPrefs::Save();
        OpenLevel(c.episode, c.level);
        Enter(GameState::CRASHED);
        // The crash on the episode's last level has no skip button: the fuel popup's is used.
        if (c.level == SkipOffer::kLastLevel) {
            SkipOffer::Offer(SkipOffer::kOutOfFuelNew);
            Frames(1);
        } else {
            Tap("btnSkip");
        }
        if (c.offered) {
            ASSERT_EQ(Game().currentGameState, GameState::LEVELSKIP);
            Tap("btnUnlock");
        }
        EXPECT_EQ(Game().currentGameState, c.end);
        EXPECT_EQ(UserPrefs::currentLevel, c.levelAfter);
        EXPECT_EQ(UserPrefs::unlockLevelsArrays[static_cast<size_t>(c.episode - 1)],
                  c.highestAfter);
        EXPECT_EQ(UserPrefs::totalCoins, c.coinsAfter);
        EXPECT_EQ(SavedCoins(), c.coinsAfter);
        if (c.episode < 3) {
            EXPECT_EQ(UserPrefs::episodeUnlockArray[static_cast<size_t>(c.episode)],
                      c.nextEpisodeAfter);
        }
        if (c.end == GameState::EPISODEUNLOCK) {
            EXPECT_TRUE(Open("UnlockLevelMenuNew"));
            EXPECT_FALSE(Open("SkipLevelNew"));
            EXPECT_TRUE(std::get<bool>(testing_support::SavedEntries().at("episodeUnlockArray1")));
            Tap("btnEpisodes");
            EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
            EXPECT_EQ(World::Get().ActiveScene(), Constants::SCENE_MENU);
        }
    }
}

// Level 12 of episode 3: the skip bought leads to the episode menu.
TEST_F(LevelPopups, SkipBoughtOnTheLastLevelOfTheLastEpisodeGoesToTheEpisodeMenu) {
    UserPrefs::totalCoins = 300;
    OpenLevel(3, 12);
    Enter(GameState::LEVELSKIP);
    Tap("btnUnlock");
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_EQ(UserPrefs::totalCoins, 200);
    Frames(2);
    EXPECT_EQ(World::Get().ActiveScene(), Constants::SCENE_MENU);
}

// The skip popup tells what the balance lacks, and is written again when it opens again.
TEST_F(LevelPopups, SkipPopupSaysHowManyCoinsAreMissing) {
    OpenLevel();
    for (auto [coins, text] :
         {std::pair{40, "You need 60 more coins"}, std::pair{100, "You have enough coins"}}) {
        UserPrefs::totalCoins = coins;
        Enter(GameState::CRASHED);
        Tap("btnSkip");
        EXPECT_EQ(LabelText("EnoughCoinsLbl"), text);
        Tap("btnClose");
        EXPECT_EQ(Game().currentGameState, GameState::CRASHED);
        EXPECT_TRUE(Open("LevelCrashMenuNew"));
    }
}

// A refill takes the price, adds the fuel and drives on; with a price equal to the balance
// nothing is bought and the popup stays. Each time the fuel runs out the popup opens again.
TEST_F(LevelPopups, FuelRefillsAsOftenAsTheFuelRunsOut) {
    OpenLevel();
    UserPrefs::totalCoins = 300;
    Enter(GameState::TIMEOVER);
    Tap("btnFuel50");
    EXPECT_EQ(Game().currentGameState, GameState::TIMEOVER);
    EXPECT_TRUE(Open("LevelOutOfFuel"));
    EXPECT_EQ(UserPrefs::totalCoins, 300);

    UserPrefs::totalCoins = 1000;
    for (int refill = 0; refill < 2; ++refill) {
        SCOPED_TRACE(refill);
        Enter(GameState::TIMEOVER);
        ASSERT_TRUE(Open("LevelOutOfFuel"));
        const int before = FuelSeconds();
        Tap("btnFuel25");
        EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
        EXPECT_FALSE(Open("LevelOutOfFuel"));
        EXPECT_EQ(FuelSeconds(), before + 20);
    }
    EXPECT_EQ(UserPrefs::totalCoins, 700);
    EXPECT_EQ(SavedCoins(), 700);
}

// The crash popup writes its texts each time it opens: who got hurt (once), why, and no skip
// on the episode's last level, where Continue stands alone in the middle.
TEST_F(LevelPopups, CrashPopupWritesWhatHappenedEachTimeItOpens) {
    OpenLevel();
    UserPrefs::PersonKilled = true;
    UserPrefs::crashCause = 2;
    Enter(GameState::CRASHED);
    EXPECT_EQ(LabelText("Title"), engine::Text("LblKilledTitleLevelCrashMenuNew"));
    EXPECT_EQ(LabelText("Progress"), engine::Text("LblProgressLevelCrashMenuNew2"));
    EXPECT_FALSE(UserPrefs::PersonKilled);
    Object& next = *engine::Find("btnContinue");
    const float besideSkip = next.GetTransform().LocalPosition().x;
    EXPECT_NE(besideSkip, 0);

    Enter(GameState::GAMEPLAY);
    UserPrefs::crashCause = 1;
    UserPrefs::currentLevel = 12;
    Enter(GameState::CRASHED);
    EXPECT_EQ(LabelText("Title"), engine::Text("LblCrashedTitleLevelCrashMenuNew"));
    EXPECT_EQ(LabelText("Progress"), engine::Text("LblProgressLevelCrashMenuNew"));
    EXPECT_EQ(engine::Find("btnSkip"), nullptr);
    EXPECT_EQ(next.GetTransform().LocalPosition().x, 0);
}

// Pausing stops the clock however it comes, the second time through the back key too, and
// Resume starts it again.
TEST_F(LevelPopups, EveryPauseStopsTime) {
    OpenLevel();
    for (int pause = 0; pause < 2; ++pause) {
        SCOPED_TRACE(pause);
        input.InjectKey("Escape", true);
        input.InjectKey("Escape", false);
        Frames(2);
        ASSERT_EQ(Game().currentGameState, GameState::PAUSED);
        EXPECT_TRUE(Open("PauseMenuNew"));
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        Tap("btnResume");
        EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
        EXPECT_EQ(engine::Time::TimeScale(), 1);
    }
}

// Restart reloads the level; the loading state it once entered two seconds later never reaches
// the level that is running by then.
TEST_F(LevelPopups, RestartLeavesTheReloadedLevelRunning) {
    OpenLevel();
    Tap("btnHome");
    ASSERT_EQ(Game().currentGameState, GameState::PAUSED);
    Tap("btnRestart");
    Frames(60 * 3);
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
    EXPECT_FALSE(Open("PauseMenuNew"));
}

// Store from the out-of-coins popup after a crash: the crash popup's state is entered again,
// so the shop comes back to it.
TEST_F(LevelPopups, OutOfCoinsStoreReturnsThroughTheCrash) {
    OpenLevel();
    Enter(GameState::CRASHED);
    Enter(GameState::OUTOFCOINS);
    Tap("btnStore");
    EXPECT_EQ(Game().currentGameState, GameState::STORE);
    EXPECT_EQ(Game().previousGameState, GameState::CRASHED);
}

// Rate us: the question first; a third star fills three and rates half a second later, back to
// the level-complete popup. Later leaves the question for another time, and the popup comes
// back to its first page.
TEST_F(LevelPopups, RateUsRatesWithStarsOrAsksAgainLater) {
    UserPrefs::isRatesUS = false;
    OpenLevel();
    Enter(GameState::LEVELCOMPLETE);
    Enter(GameState::RATEUS);
    EXPECT_TRUE(Open("Question"));
    Tap("Yes");
    EXPECT_FALSE(Open("Question"));
    Tap("btnSkip");
    EXPECT_EQ(Game().currentGameState, GameState::LEVELCOMPLETE);
    EXPECT_FALSE(UserPrefs::isRatesUS);

    Enter(GameState::RATEUS);
    EXPECT_TRUE(Open("Question"));
    Tap("Yes");
    Tap("Star03");
    auto* fourth = engine::Find("Star04")->Child("Icon")->Get<engine::Sprite>();
    auto* third = engine::Find("Star03")->Child("Icon")->Get<engine::Sprite>();
    EXPECT_NE(third->sprite, fourth->sprite);
    EXPECT_EQ(Game().currentGameState, GameState::RATEUS);
    Frames(30);
    EXPECT_EQ(Game().currentGameState, GameState::LEVELCOMPLETE);
    EXPECT_TRUE(UserPrefs::isRatesUS);
    EXPECT_EQ(engine::Links::Opened().size(), 1u);
    EXPECT_FALSE(Open("LevelRateUs"));
}

// The thief-escaped description by how far off he got, written each time it opens.
TEST_F(LevelPopups, ThiefEscapedSaysHowCloseHeWas) {
    OpenLevel();
    Object& thief = World::Get().CreateObject("Thief");
    thief.AddTag("Thief");
    Object& player = World::Get().CreateObject("Player");
    player.AddTag("Player");
    for (auto [apart, key] : {std::pair{14.9f, "LblEscapedCloseDescription"},
                              std::pair{15.0f, "LblEscapedFarDescription"}}) {
        thief.GetTransform().SetPosition({apart, 0, 0});
        Enter(GameState::THIEFESCAPED);
        EXPECT_EQ(LabelText("Description"), engine::Text(key));
        SubMenusNew::ClosePopup(*engine::Find("ThiefEscapedMenu"));
        Enter(GameState::GAMEPLAY);
    }
}

// The instructions by state and level; in a state of another episode the text stays as it was.
TEST_F(LevelPopups, InstructionsFollowTheState) {
    struct Case {
        int episode, level;
        GameState state;
        const char* key;
    } const cases[] = {
        {1, 1, GameState::PICKPASSENGERINSTRUCTIONS, "EPISODE1LEVEL1INSTRUCTIONS"},
        {1, 11, GameState::DROPPASSENGERINSTRUCTIONS, "EPISODE1LEVEL11INSTRUCTIONS"},
        {3, 2, GameState::WAIT, "EPISODE3LEVEL21INSTRUCTIONS"},
        {2, 2, GameState::WAIT, "EPISODE3LEVEL21INSTRUCTIONS"},
    };
    OpenLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        UserPrefs::currentEpisode = c.episode;
        UserPrefs::currentLevel = c.level;
        Enter(c.state);
        Frames(60 * 8);  // typed out, in the lines it fills
        std::string typed = LabelText("Description");
        std::replace(typed.begin(), typed.end(), '\n', ' ');
        EXPECT_EQ(typed, engine::Text(c.key));
        Tap("btnContinue");
        EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
        EXPECT_FALSE(Open("LevelInstructions"));
    }
}

// The out-of-missiles panel stops the game while it is open. A purchase needs more coins than
// its price, the nitro refill at least its price; short of coins the panel says so, and only
// "cancel" lets the game go on.
TEST_F(LevelPopups, OutOfMissilesSellsOnlyWhatTheBalanceCovers) {
    struct Case {
        const char* button;
        int coins;
        bool bought;
        int coinsAfter, missilesAfter;
    } const cases[] = {
        {"5", 50, false, 50, 3},      {"5", 51, true, 1, 8},      {"2", 30, true, 10, 5},
        {"Refill", 29, false, 29, 3}, {"Refill", 30, true, 0, 3},
    };
    OpenLevel();
    Object& panel = *World::Get().Find("Popups")->Child("OutOfMissile");
    auto* bar = engine::Find("btnNitro")->Get<SteerNew>()->boostSprite.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " with " << c.coins);
        UserPrefs::totalCoins = c.coins;
        UserPrefs::totalmissile = 3;
        bar->size.y = 0;
        panel.SetActive(true);
        Frames(1);
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        Tap(c.button);
        EXPECT_EQ(UserPrefs::totalCoins, c.coinsAfter);
        EXPECT_EQ(UserPrefs::totalmissile, c.missilesAfter);
        EXPECT_EQ(panel.ActiveSelf(), !c.bought);
        EXPECT_EQ(engine::Time::TimeScale(), c.bought ? 1 : 0);
        if (std::string(c.button) == "Refill") {
            EXPECT_EQ(bar->size.y > 0, c.bought);
        }
        if (!c.bought) {
            EXPECT_TRUE(Open("OutOfCoinPanel"));
            EXPECT_FALSE(Open("missilePanel"));
            Tap("cancel");
            EXPECT_FALSE(panel.ActiveSelf());
            EXPECT_EQ(engine::Time::TimeScale(), 1);
        }
    }
}

}  // namespace
