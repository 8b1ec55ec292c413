/*
 * Drives banner and interstitial ads through the library's public calls and checks both the cards
 * on screen and the system events they raise. The fixture loads the shipped configuration and
 * starts listening, but leaves initialisation to each test, so that calls made too early can be
 * checked as well. Answers and events arrive later than the call that causes them, so the helpers
 * flush, settle or pump before a test looks at the outcome.
 */
#include <gtest/gtest.h>

#include "../ServicesFixture.h"

using Sys = OpalineSdk::SystemEvents;

class Ads : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
        // Listening starts before any test initialises ads, because initialisation itself already
        // raises loading events that the tests compare in full.
        log.Listen({Sys::ADS_BANNER_Loading, Sys::ADS_BANNER_Loaded, Sys::ADS_BANNER_Shown,
                    Sys::ADS_BANNER_Hidden, Sys::ADS_INTERSTITIAL_Loading,
                    Sys::ADS_INTERSTITIAL_Loaded, Sys::ADS_INTERSTITIAL_LoadFailed,
                    Sys::ADS_INTERSTITIAL_WillShow, Sys::ADS_INTERSTITIAL_Shown,
                    Sys::ADS_INTERSTITIAL_Hidden, Sys::ADS_INTERSTITIAL_Clicked});
    }
    // The callback writes into a local, so the flush has to come before the return. An answer that
    // has not arrived by then counts as a failure.
    bool Initialise() {
        std::optional<bool> result;
        OpalineSdk::Ads::Initialize([&](bool ok) { result = ok; });
        OpalineSdk::FlushUIThread();
        return result.value_or(false);
    }
    /// Asks for the interstitial and answers what the library said.
    static bool ShowInterstitial() {
        std::optional<bool> shown;
        OpalineSdk::Ads::ShowInterstitial("interstitial", [&](bool ok) { shown = ok; });
        OpalineSdk::FlushUIThread();
        // A refusal and a missing answer both read as false here.
        return shown.value_or(false);
    }
    /// The events heard since the last call.
    std::vector<std::string> Heard() {
        Settle();
        // Taking the list leaves an empty one behind, so the next call gives only newer events and
        // a test can compare the whole sequence exactly.
        return std::exchange(log.heard, {});
    }

    EventLog log;
};

TEST_F(Ads, ABannerAskedForEarlyWaitsForInitialisation) {
    OpalineSdk::Ads::EnableBannersAutoPosition({"banner"});
    OpalineSdk::Ads::ShowBanners({"banner"});
    // Unlike the banner, an interstitial asked for early is refused, and none appears later in its
    // place.
    EXPECT_FALSE(ShowInterstitial());
    Settle();
    EXPECT_TRUE(Card("banner").is_null());
    EXPECT_TRUE(Card("fullscreen").is_null());

    ASSERT_TRUE(Initialise());
    EXPECT_TRUE(OpalineSdk::Ads::HasInitialized);
    auto heard = Heard();
    auto banner = Card("banner");
    ASSERT_FALSE(banner.is_null());
    EXPECT_TRUE(banner["ad"].get<bool>());
    // It sits in the strip at the bottom centre.
    auto r = banner["rect"];
    EXPECT_EQ(r[1].get<float>(), 0);
    EXPECT_NEAR(r[0].get<float>() + r[2].get<float>() / 2, 1280.0f / 2, 1);
    // The interstitial loads during the same initialisation and its events share the log, so the
    // banner's are picked out before their order is compared.
    std::vector<std::string> bannerEvents;
    for (const auto& e : heard)
        if (e.starts_with("sys_ads_banner")) bannerEvents.push_back(e);
    EXPECT_EQ(bannerEvents,
              (std::vector<std::string>{Sys::ADS_BANNER_Loading, Sys::ADS_BANNER_Loaded,
                                        Sys::ADS_BANNER_Shown}));

    OpalineSdk::Ads::DisableBannersAutoPosition({"banner"});
    OpalineSdk::Ads::HideBanners({"banner"});
    EXPECT_EQ(Heard(), std::vector<std::string>{Sys::ADS_BANNER_Hidden});
    EXPECT_TRUE(Card("banner").is_null());
}

TEST_F(Ads, TheInterstitialLoadsItselfClosesAtOnceAndKeepsItsGap) {
    ASSERT_TRUE(Initialise());
    EXPECT_EQ(Heard(), (std::vector<std::string>{Sys::ADS_INTERSTITIAL_Loading,
                                                 Sys::ADS_INTERSTITIAL_Loaded}));
    // The first may show as soon as it has loaded; when to ask is the game's choice.
    ASSERT_TRUE(ShowInterstitial());
    auto card = Card("fullscreen");
    ASSERT_FALSE(card.is_null());
    EXPECT_TRUE(card["ad"].get<bool>());
    EXPECT_TRUE(TapButton("close"));  // the very first frame
    EXPECT_TRUE(Card("fullscreen").is_null());
    // Closing starts the next load at once: the last two events belong to the following ad. One is
    // therefore ready below, and only the gap can refuse it.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{Sys::ADS_INTERSTITIAL_WillShow, Sys::ADS_INTERSTITIAL_Shown,
                                        Sys::ADS_INTERSTITIAL_Hidden, Sys::ADS_INTERSTITIAL_Loading,
                                        Sys::ADS_INTERSTITIAL_Loaded}));

    // At most once in three minutes of game time, then again.
    OpalineSdk::Host::Frame(179, 1280, 720);
    // 179 seconds is one short of the gap; one more makes 180. The refused request does not start
    // the gap afresh, or that single second would not be enough.
    EXPECT_FALSE(ShowInterstitial());
    OpalineSdk::Host::Frame(1, 1280, 720);
    ASSERT_TRUE(ShowInterstitial());
    EXPECT_TRUE(TapButton("play"));
    auto heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), Sys::ADS_INTERSTITIAL_Clicked), 1);
}

TEST_F(Ads, AnInterstitialTakesTapsAndDrawsThroughTheHost) {
    struct Canvas {
        int rects = 0;
        std::vector<std::string> texts;
    } canvas;
    OpalineSdk::Host::Drawing drawing;
    // The callbacks capture nothing; they reach the canvas through this pointer, which comes back
    // as their first argument.
    drawing.user = &canvas;
    drawing.fillRect = [](void* u, float, float, float, float, uint32_t, float) {
        ++static_cast<Canvas*>(u)->rects;
    };
    drawing.text = [](void* u, float, float, float, uint32_t, const char* t) {
        static_cast<Canvas*>(u)->texts.emplace_back(t);
    };
    OpalineSdk::Host::SetDrawing(&drawing);
    ASSERT_TRUE(Initialise());
    ASSERT_TRUE(ShowInterstitial());
    // A frame of zero seconds draws without moving game time on.
    OpalineSdk::Host::Frame(0, 1280, 720);
    EXPECT_GT(canvas.rects, 0);
    EXPECT_NE(std::find(canvas.texts.begin(), canvas.texts.end(), "Ad"), canvas.texts.end());
    EXPECT_TRUE(OpalineSdk::Host::Tap(640, 360));  // the game does not get it
    // Detached before the canvas goes out of scope, since the callbacks write to it.
    OpalineSdk::Host::SetDrawing(nullptr);
}

TEST_F(Ads, AWaitingTriggerActsOnceAdsAreInitialised) {
    // A trigger that waits for ads puts the banner up, once they have started.
    ASSERT_TRUE(
        OpalineSdk::LoadConfig(ConfigWith({{"events",
                                            {{"triggers",
                                              {{{"event", "menu_banner"},
                                                {"actions", {{{"action", "show_banners:banner"}}}},
                                                {"wait", true}}}}}}})));
    // Emitted just once, before ads have started, so the banner seen later can only come from the
    // trigger having been kept.
    OpalineSdk::Events::Emit("menu_banner");
    Settle();
    EXPECT_TRUE(Card("banner").is_null());
    ASSERT_TRUE(Initialise());
    ASSERT_TRUE(Pump([] { return !Card("banner").is_null(); }));
    auto heard = Heard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), Sys::ADS_BANNER_Shown), heard.end());
}
