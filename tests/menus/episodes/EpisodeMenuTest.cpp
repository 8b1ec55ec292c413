// The episode menu from its real template over the menu scene's real popups.

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "menus/episodes/CarouselEventListenerNew.h"
#include "menus/episodes/EpisodeMenuListenerNew.h"
#include "menus/episodes/EpisodeMenuLocalize.h"
#include "menus/episodes/MenuSceneFixture.h"

namespace {

using engine::Object;

class EpisodeMenu : public MenuSceneTest {
protected:
    static CarouselEventListenerNew& Carousel() {
        return *engine::FindWithTag("CarouselMenu")->Get<CarouselEventListenerNew>();
    }
    static float CardX(const char* card) {
        return engine::Widget::Of(*engine::Find(card))->Position().x;
    }
    static int Depth(const char* card) { return engine::Widget::Of(*engine::Find(card))->depth; }
    static engine::Label& Label(const char* card, std::string_view name) {
        return *engine::Find(card)->FindInChildren(name)->Get<engine::Label>();
    }
};

// Episode 3's card, on the left of episode 1, comes to the front on the first tap and the back
// card goes under the others at once; only the second tap selects it, and with too few coins
// that is the buy-coins popup's state with its question.
TEST_F(EpisodeMenu, ASideCardComesToTheFrontBeforeItIsSelected) {
    UserPrefs::totalCoins = 1000;
    OpenEpisodeMenu();
    const float front = CardX("Episode1"), right = CardX("Episode2");

    Tap("Episode3");
    EXPECT_EQ(Carousel().i, 1);
    EXPECT_EQ(UserPrefs::currentFontEpisode, 1);
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_EQ(Depth("Episode2"), CarouselEventListenerNew::kBackDepth);
    EXPECT_EQ(Depth("Episode3"), CarouselEventListenerNew::kFrontDepth);
    Frames(70);
    EXPECT_NEAR(CardX("Episode3"), front, 0.5f);
    EXPECT_NEAR(CardX("Episode1"), right, 0.5f);

    Tap("Episode3");
    EXPECT_EQ(Game().currentGameState, GameState::OUTOFCOINSWHEELUPGRADE);
    EXPECT_EQ(GameConstants::POPUP_MESSAGE, "You don't have enough coins\nto unlock this episode");
    EXPECT_EQ(UserPrefs::totalCoins, 1000);
}

// The second episode's button asks without turning the carousel; the play button afterwards
// checks episode 2's card, which is not in front, and so slides it there.
TEST_F(EpisodeMenu, PlayAfterAClosedUnlockQuestionBringsThatEpisodeToTheFront) {
    UserPrefs::totalCoins = 6000;
    OpenEpisodeMenu();
    Tap("Episode2");
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEUNLOCK);
    EXPECT_EQ(GameConstants::POPUP_MESSAGE, "Unlock this episode?");
    EXPECT_TRUE(Active("UnlockLevelMenuNew"));
    EXPECT_EQ(Carousel().i, 0);

    Tap("btnClose");
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_FALSE(Active("UnlockLevelMenuNew"));
    Tap("nextBtn");
    EXPECT_EQ(Carousel().i, 2);
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_EQ(UserPrefs::totalCoins, 6000);
}

// The balance fell after the question was asked: the unlock sends the player to the shop, which
// returns to the episode menu, and nothing is paid.
TEST_F(EpisodeMenu, UnlockingWithTooFewCoinsLeftOpensTheShopAndPaysNothing) {
    UserPrefs::totalCoins = 5200;
    OpenEpisodeMenu();
    Tap("Episode2");
    UserPrefs::totalCoins = 100;
    Tap("btnUnlock");
    EXPECT_EQ(Game().currentGameState, GameState::STORE);
    EXPECT_EQ(Game().previousGameState, GameState::EPISODEMENU);
    EXPECT_EQ(UserPrefs::totalCoins, 100);
    EXPECT_FALSE(UserPrefs::episodeUnlockArray[1]);
}

// The last locked episode bought: everything is open, the unlock-all offer goes, the card shows
// its progress instead of its price, and the save has it.
TEST_F(EpisodeMenu, BuyingTheLastEpisodeOpensThemAll) {
    UserPrefs::episodeUnlockArray = {true, true, false};
    UserPrefs::totalCoins = 8600;
    OpenEpisodeMenu();
    Object& offer = engine::World::Get().CreateObject("UnlockAll", &Menu());
    offer.AddTag("UnlockAllEpisodes");
    auto& first = *engine::Find("Episode1")->Get<EpisodeMenuListenerNew>();
    EXPECT_EQ(first.thirdEpisodeCoinsPanel->alpha, 1);

    Tap("Episode3");
    Frames(70);
    Tap("Episode3");
    ASSERT_EQ(Game().currentGameState, GameState::EPISODEUNLOCK);
    EXPECT_EQ(engine::Find("RequiredCoins")->Get<engine::Label>()->text.substr(0, 4), "8500");
    Tap("btnUnlock");

    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_EQ(UserPrefs::totalCoins, 100);
    EXPECT_TRUE(UserPrefs::isAllEpisdoesUnlock);
    EXPECT_FALSE(offer.ActiveSelf());
    EXPECT_FALSE(Carousel().episode3LockedSprite->ActiveSelf());
    EXPECT_EQ(first.thirdEpisodeCoinsPanel->alpha, 0);
    EXPECT_EQ(first.thirdEpisodeSpotsPanel->alpha, 1);
    EXPECT_EQ(Menu().FindInChildren("Balance")->Get<engine::Label>()->text, "100");
    auto saved = testing_support::SavedEntries();
    EXPECT_EQ(saved.at("episodeUnlockArray2"), PrefsStore::Value(true));
    EXPECT_EQ(saved.at("totalCoins"), PrefsStore::Value(100));
}

// The message that the balance can buy an episode names the cheapest one still locked.
TEST_F(EpisodeMenu, TheEnoughCoinsMessageFollowsTheCheapestLockedEpisode) {
    OpenEpisodeMenu();
    struct Case {
        bool second, third;
        int coins;
        bool shown;
    };
    const Case cases[] = {
        {false, false, 5199, false}, {false, false, 5200, true}, {true, false, 6000, false},
        {true, false, 8500, true},   {true, true, 90000, false}, {false, true, 5200, true},
    };
    auto& labels = *Menu().Get<EpisodeMenuLocalize>();
    for (const Case& c : cases) {
        UserPrefs::episodeUnlockArray = {true, c.second, c.third};
        UserPrefs::totalCoins = c.coins;
        labels.checkEnoughCoinMsg();
        EXPECT_EQ(labels.enoughCoinsMsg->GetObject().ActiveSelf(), c.shown)
            << c.second << c.third << " " << c.coins;
    }
}

// How many levels of the first episode are left before the second opens by itself.
TEST_F(EpisodeMenu, TheHintCountsTheLevelsLeftToOpenTheSecondEpisode) {
    struct Case {
        int reached;
        const char* words;
    };
    const Case cases[] = {
        {1, "play 10 levels in"}, {4, "play 7 more levels in"}, {10, "play 1 more level in"}};
    OpenEpisodeMenu();
    for (const Case& c : cases) {
        engine::Destroy(Menu());
        Frames(1);
        UserPrefs::unlockLevelsArrays[0] = c.reached;
        engine::Instantiate("MenusNew/EpisodeMenu");
        Frames(2);
        const std::string& hint = Label("Episode2", "Hint").text;
        EXPECT_NE(hint.find(c.words), std::string::npos) << hint;
        EXPECT_EQ(Label("Episode1", "Completed").text, std::to_string(c.reached) + "/12");
    }
    UserPrefs::episodeUnlockArray[1] = true;
    Frames(1);
    EXPECT_FALSE(engine::Find("Episode2")->FindInChildren("Hint")->ActiveSelf());
}

// Every button asks for an interstitial as the screen opens, and lets go of the services'
// events when the screen goes; an interstitial shown closes the banner.
TEST_F(EpisodeMenu, ButtonsAskForAnInterstitialAndLetTheEventsGo) {
    OpenEpisodeMenu();
    std::vector<EpisodeMenuListenerNew*> listeners;
    Menu().GetAllInChildren(listeners);
    ASSERT_GE(listeners.size(), 8u);
    EXPECT_EQ(Requests("ShowInterstitial interstitial"), int(listeners.size()));
    OpalineManager& services = OpalineManager::Instance();
    services.OnInterstitialAdShownEvent.Fire(services, "shown");
    EXPECT_EQ(Requests("CloseBanner"), int(listeners.size()));

    Tap("vehicleBtn");
    EXPECT_EQ(Game().currentGameState, GameState::VEHICLESELECTIONMENU);
    Frames(1);
    EXPECT_TRUE(services.OnInterstitialAdLoadedEvent.Empty());
    EXPECT_TRUE(services.OnInterstitialAdShownEvent.Empty());
    EXPECT_TRUE(services.OnInterstitialAdClosedEvent.Empty());
    EXPECT_TRUE(services.OnInterstitialAdFailedEvent.Empty());
}

// The pre-level ad: loading first, the level starting once the ad closes, and only once.
TEST_F(EpisodeMenu, ThePreLevelAdStartsTheLevelWhenItCloses) {
    OpenEpisodeMenu();
    auto& listener = *engine::Find("nextBtn")->Get<EpisodeMenuListenerNew>();
    listener.ShowPreLevelAd();
    EXPECT_EQ(Game().currentGameState, GameState::LOADAD);
    EXPECT_EQ(Requests("LoadInterstitial"), 1);
    OpalineManager& services = OpalineManager::Instance();
    const int asked = Requests("ShowInterstitial interstitial");
    services.OnInterstitialAdLoadedEvent.Fire(services, "loaded");
    EXPECT_EQ(Requests("ShowInterstitial interstitial"), asked + 1);

    services.OnInterstitialAdClosedEvent.Fire(services, "closed");
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
    EXPECT_EQ(MenuManager::Instance().currentMenu, 3);
    EXPECT_TRUE(listener.m_hasShownInterstitial);
}

}  // namespace
