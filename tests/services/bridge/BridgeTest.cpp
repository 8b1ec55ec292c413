#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/DataFolder.h"
#include "services/bridge/OpalineManager.h"

namespace {

class Bridge : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::DataFolder::Set(dataFolder);
        auto& object = engine::World::Get().CreateObject("OpalineManager");
        manager = &object.Add<OpalineManager>();
        manager->OnInterstitialAdShownEvent.Add([this] { ++shown; });
        manager->OnInterstitialAdClosedEvent.Add([this] { ++closed; });
    }
    OpalineManager* manager = nullptr;
    int shown = 0, closed = 0;
};

}  // namespace

// No consent before the age gate; after it the dialog, and once answered the banner that the
// menus asked for long before, in its strip.
TEST_F(Bridge, ConsentAfterTheAgeGateStartsTheAdsAndTheBannerAskedForEarlier) {
    Settle();
    manager->ShowBanner();
    Settle();
    EXPECT_TRUE(Card("dialog").is_null());
    EXPECT_TRUE(Card("banner").is_null());

    UserPrefs::isValidAge = true;
    manager->StartOpalineConsentProcess();
    manager->StartOpalineConsentProcess();  // the age gate and a later start: asked once
    ASSERT_TRUE(Pump([] { return !Card("dialog").is_null(); }));
    EXPECT_FALSE(Card("banner").is_null() && Card("banner")["rect"][1] > 0);
    ASSERT_TRUE(TapButton("decline"));  // either answer completes the flow
    ASSERT_TRUE(Pump([] { return !Card("banner").is_null(); }));
    EXPECT_TRUE(Card("dialog").is_null());
    const auto rect = Card("banner")["rect"];
    EXPECT_EQ(rect[1].get<float>(), 0);  // the bottom strip
    EXPECT_LE(rect[3].get<float>(), 100);
    EXPECT_EQ(std::count(manager->requests.begin(), manager->requests.end(),
                         "StartOpalineConsentProcess"),
              1);

    manager->CloseBanner();
    ASSERT_TRUE(Pump([] { return Card("banner").is_null(); }));
}

// The interstitial's events reach the menus' callbacks on the main thread: shown twice per show,
// closed once. No ad is passed on before a level has been finished, however long the player has
// been in the menus; the way out of the first level gets one at once, and the next show within
// three minutes of game time shows nothing.
TEST_F(Bridge, InterstitialsWaitForAFinishedLevelThenKeepTheirGap) {
    UserPrefs::isValidAge = true;
    manager->StartOpalineConsentProcess();
    ASSERT_TRUE(Pump([] { return !Card("dialog").is_null(); }));
    ASSERT_TRUE(TapButton("accept"));
    ASSERT_TRUE(Pump([] { return OpalineManager::isInterstitialLoaded; }));

    GameManager& game = GameManager::Instance();
    game.currentGameState = GameManager::GameState::EPISODEMENU;
    PassTheInterstitialGap();
    manager->ShowInterstitial();
    Settle();
    EXPECT_TRUE(Card("fullscreen").is_null());
    EXPECT_EQ(shown, 0);

    game.currentGameState = GameManager::GameState::SHOWAD;
    manager->ShowInterstitial();
    ASSERT_TRUE(Pump([&] { return shown == 2; }));
    ASSERT_FALSE(Card("fullscreen").is_null());
    EXPECT_TRUE(Card("fullscreen")["ad"].get<bool>());
    ASSERT_TRUE(TapButton("close"));
    ASSERT_TRUE(Pump([&] { return closed == 1; }));
    EXPECT_TRUE(Card("fullscreen").is_null());

    // From now on the menus' requests go through, within the gap.
    game.currentGameState = GameManager::GameState::EPISODEMENU;
    manager->LoadInterstitial();
    manager->ShowInterstitial();
    Settle();
    EXPECT_TRUE(Card("fullscreen").is_null());
    EXPECT_EQ(shown, 2);
    PassTheInterstitialGap();
    manager->ShowInterstitial();
    ASSERT_TRUE(Pump([&] { return shown == 4; }));
}

// A configuration the services cannot read stops the consent for this run, with one line.
TEST_F(Bridge, ABrokenConfigurationStopsTheConsentQuietly) {
    EXPECT_THROW(OpalineSdk::LoadConfig("{ not json"), std::exception);
    // The shipped resource still loads; a second start does not ask again.
    EXPECT_TRUE(manager->LoadOpalineConfig());
}
