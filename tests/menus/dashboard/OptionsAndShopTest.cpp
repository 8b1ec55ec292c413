// The options, the hub and the shop of the dashboard, with the player past the age gate.

#include <regex>
#include <string>

#include "DashboardTestSupport.h"
#include "core/LinkSettings.h"
#include "core/MusicPlayer.h"
#include "menus/dashboard/PurchaseService.h"
#include "menus/dashboard/UIOptions.h"
#include "menus/dashboard/UIShop.h"

namespace {

class PastTheGate : public DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        UserPrefs::isValidAge = UserPrefs::hasCheckedAge = true;
        UserPrefs::Save();
        Reopen(GameManager::GameState::INTRO);
    }
    static UIOptions& Options() { return *engine::World::Get().AllOfType<UIOptions>().front(); }
    static bool On(const engine::Ref<engine::Toggle>& t) { return t->isOn; }
    static int Saved(const char* key) {
        return std::get<int>(testing_support::SavedEntries().at(key));
    }
    static std::string Balance() { return engine::Find("Balance")->Get<engine::Label>()->text; }
};

TEST_F(PastTheGate, TheOptionsShowTheSavedSteeringMode) {
    struct Case {
        int mode;
        bool touch, wheel, tilt;
    } cases[] = {{2, true, false, false}, {0, false, true, false}, {1, false, false, true}};
    for (const Case& c : cases) {
        UserPrefs::accelerometerFactor = c.mode;
        UserPrefs::Save();
        Options().Close();
        Tap("Settings");
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(On(Options().m_touchToggle), c.touch);
        EXPECT_EQ(On(Options().m_steerToggle), c.wheel);
        EXPECT_EQ(On(Options().m_tiltToggle), c.tilt);
    }
}

// Turning a steering toggle on chooses and saves its mode; the others go off with it, and
// turning one off by hand chooses nothing.
TEST_F(PastTheGate, ASteeringToggleChoosesItsModeOnlyWhenTurnedOn) {
    Tap("Settings");
    Tap("SteerToggle");
    EXPECT_EQ(UserPrefs::accelerometerFactor, 0);
    EXPECT_EQ(Saved("accelerometerFactor"), 0);
    EXPECT_FALSE(On(Options().m_touchToggle));
    Options().m_tiltToggle->SetIsOn(false);
    Options().m_steerToggle->SetIsOn(false);
    EXPECT_EQ(Saved("accelerometerFactor"), 0);
    Tap("TiltToggle");
    EXPECT_EQ(Saved("accelerometerFactor"), 1);
}

// Sound off is saved, mutes and stops the menu music; on again starts it once.
TEST_F(PastTheGate, TheSoundToggleSavesAndSwitchesTheMenuMusic) {
    auto& music = BackgroundSoundManager::Instance();
    Tap("Settings");
    Tap("SoundToggle");
    EXPECT_FALSE(UserPrefs::isSound);
    EXPECT_FALSE(std::get<bool>(testing_support::SavedEntries().at("isSound")));
    EXPECT_EQ(Game().currentSoundState, GameManager::SoundState::MUTESOUND);
    EXPECT_FALSE(music.isalreadyplaying);
    EXPECT_FALSE(music.backgrpundmusicSource->IsPlaying());
    Tap("SoundToggle");
    EXPECT_EQ(Game().currentSoundState, GameManager::SoundState::UNMUTESOUND);
    EXPECT_TRUE(music.isalreadyplaying);
    EXPECT_TRUE(music.backgrpundmusicSource->IsPlaying());
}

// One tap on Contact opens the mail link and hands the mail to the platform's sender.
TEST_F(PastTheGate, ContactOpensTheMailLinkWithTheDevicesDetails) {
    Tap("Settings");
    Tap("Contact");
    // The platform's sender composes its mail through a mail link of its own.
    ASSERT_EQ(engine::Links::Opened().size(), 2u);
    EXPECT_EQ(engine::Links::Opened()[0],
              "mailto:" + LinkSettings::Get().supportMail + "?subject=Larkspire%20Contact&body=");
    EXPECT_TRUE(engine::Links::Opened()[1].starts_with(
        "mailto:" + LinkSettings::Get().supportMail +
        "?subject=Velmontra%20Support&body=Reason%20for%20contacting%20support%3A%20%0A"));
    std::string body = UIOptions::SupportMailBody();
    EXPECT_TRUE(std::regex_match(body, std::regex("Reason for contacting support: \n"
                                                  "AppID: .*\nDevice: .+ size: 1280x720\n"
                                                  "App Version: .*\n")))
        << body;
    Tap("Terms");
    Tap("Privacy");
    EXPECT_EQ(engine::Links::Opened()[2], LinkSettings::Get().terms);
    EXPECT_EQ(engine::Links::Opened()[3], LinkSettings::Get().privacy);
}

// A 500-coin purchase raises the balance and the collected total by 500, saves them, and the
// hub shows the new balance at once, as a plain number.
TEST_F(PastTheGate, APurchaseCreditsItsCoinsAndTheHubShowsThem) {
    UserPrefs::totalCoins = 9500;
    UserPrefs::coinsCollected = 100;
    engine::World::Get().AllOfType<UIShop>().front()->OnCoinsPurchases(500);
    EXPECT_EQ(Saved("totalCoins"), 10000);
    EXPECT_EQ(Saved("coinsCollected"), 600);
    EXPECT_EQ(Balance(), "10000");
}

// Through the shop's own sheet: a cancel credits nothing, a confirm credits the pack once.
TEST_F(PastTheGate, TheTestPurchaseSheetCreditsAConfirmedPackOnce) {
    const int before = UserPrefs::totalCoins;
    const int coins = CoinPacks().at(0).coins;
    Tap("OpenShop");
    Tap("CoinPack1");
    EXPECT_TRUE(Active("PurchaseSheet"));
    Tap("PurchaseCancel");
    EXPECT_FALSE(Active("PurchaseSheet"));
    EXPECT_EQ(UserPrefs::totalCoins, before);
    Tap("CoinPack1");
    Tap("PurchaseConfirm");
    EXPECT_EQ(UserPrefs::totalCoins, before + coins);
    engine::World::Get().AllOfType<PurchaseSheet>().front()->Confirm();
    EXPECT_EQ(UserPrefs::totalCoins, before + coins);
    EXPECT_EQ(Balance(), std::to_string(before + coins));
}

// Five packs, each dearer than the one before, and cheaper by the coin.
TEST(CoinPacks, FivePacksPricedSoThatMoreCoinsCostLessEach) {
    const auto& packs = CoinPacks();
    ASSERT_EQ(packs.size(), 5u);
    auto price = [](const CoinPack& p) {
        return std::stod(p.price.substr(p.price.find_first_of("0123456789")));
    };
    for (size_t i = 1; i < packs.size(); ++i) {
        EXPECT_GT(packs[i].coins, packs[i - 1].coins);
        EXPECT_GT(price(packs[i]), price(packs[i - 1]));
        EXPECT_LT(price(packs[i]) / packs[i].coins, price(packs[i - 1]) / packs[i - 1].coins);
    }
}

}  // namespace
