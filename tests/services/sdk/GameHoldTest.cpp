#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "services/sdk/OpalineScreen.h"

namespace {

void Completed() {}

/// What the player had set before a card came up.
struct Before {
    const char* name;
    float timeScale;
    bool soundPaused;
    friend void PrintTo(const Before& before, std::ostream* out) { *out << before.name; }
};

class GameHold : public ServicesTest, public ::testing::WithParamInterface<Before> {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::World::Get().AddSystem(&input);
        engine::World::Get().CreateObject("Canvas").Add<OpalineScreen>();
        engine::Time::SetTimeScale(GetParam().timeScale);
        engine::AudioListener::SetPause(GetParam().soundPaused);
    }
    void TearDown() override {
        engine::World::Get().RemoveSystem(&input);
        ServicesTest::TearDown();
    }
    void Key(const char* name, bool down) {
        input.InjectKey(name, down);
        Settle(2);
    }
    void ExpectHeld() {
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        EXPECT_TRUE(engine::AudioListener::Paused());
    }
    void ExpectGivenBack() {
        EXPECT_EQ(engine::Time::TimeScale(), GetParam().timeScale);
        EXPECT_EQ(engine::AudioListener::Paused(), GetParam().soundPaused);
    }

    engine::Input input;
};

}  // namespace

// The consent dialog and then an interstitial each hold the game: no time, no sound, and a key
// pressed under them reaches nothing, not even once the card has gone. A key held from before
// is still seen going up. Afterwards the game has what it had, a pause of its own included.
TEST_P(GameHold, ADialogOrAnAdHoldsTheGameAndGivesItBackAsItWas) {
    ASSERT_TRUE(OpalineSdk::LoadConfig(ShippedConfig()));
    Key("W", true);
    ASSERT_TRUE(input.Key("W"));

    OpalineSdk::Platform::StartConsentProcess(&Completed);
    ASSERT_TRUE(Pump([] { return !Card("dialog").is_null(); }));
    Settle(2);
    ExpectHeld();
    Key("Space", true);
    EXPECT_FALSE(input.Key("Space"));
    input.InjectKey("W", false);
    engine::World::Get().Step();
    EXPECT_TRUE(input.KeyUp("W"));
    Settle(2);
    // The game turning its time up under the card does not get through.
    engine::Time::SetTimeScale(GetParam().timeScale);
    Settle(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    ASSERT_TRUE(TapButton("accept"));
    ASSERT_TRUE(Pump([] { return Card("dialog").is_null(); }));
    Settle(2);
    ExpectGivenBack();
    EXPECT_FALSE(input.Key("Space"));  // pressed under the card
    Key("Space", false);
    Key("Space", true);
    EXPECT_TRUE(input.Key("Space"));  // a fresh press is the game's again
    Key("Space", false);

    OpalineSdk::Ads::Initialize({});
    ASSERT_TRUE(Pump([] { return OpalineSdk::Ads::IsInterstitialLoaded_Unsafe("interstitial"); }));
    OpalineSdk::Ads::ShowInterstitial("interstitial");
    ASSERT_TRUE(Pump([] { return !Card("fullscreen").is_null(); }));
    Settle(2);
    ExpectHeld();
    Key("Escape", true);
    EXPECT_FALSE(input.BackPressed());
    EXPECT_FALSE(input.Key("Escape"));
    ASSERT_TRUE(TapButton("close"));
    ASSERT_TRUE(Pump([] { return Card("fullscreen").is_null(); }));
    Settle(2);
    ExpectGivenBack();
    EXPECT_FALSE(input.Key("Escape"));
}

INSTANTIATE_TEST_SUITE_P(Services, GameHold,
                         ::testing::Values(Before{"Playing", 1, false},
                                           Before{"FastForward", 6, false},
                                           Before{"PausedByThePlayer", 0, true}),
                         [](const ::testing::TestParamInfo<Before>& shown) {
                             return std::string(shown.param.name);
                         });
