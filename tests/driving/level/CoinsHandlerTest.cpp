// The level's coin counter: the award's message, the count at two coins a frame, an award that
// lands while counting, and the crediting of the shown value at every stop.

#include "driving/level/CoinsHandler.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace {

using engine::World;

// Steps a CoinsHandler through whole frames and compares the number in its label, its message
// popup and UserPrefs::totalCoins. An award first shows its message for kMessageSeconds while the
// label stands still, then the label climbs towards finalCoins. The total in UserPrefs moves
// separately, when SaveCollectedCoins() is called, so the tests follow the shown and the credited
// amounts side by side.
constexpr int kFps = 60;
constexpr int kAward = 200;   // a stop's
constexpr int kTicket = 100;  // a cleared ticket inspection's
constexpr float kMessageSeconds = 1.35f;

class Coins : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        World& world = World::Get();
        engine::Object& hud = world.CreateObject("CoinsLabel");
        label = &hud.Add<engine::Label>();
        coins = &hud.Add<CoinsHandler>();
        engine::Object& popup = world.CreateObject("Message");
        message = &world.CreateObject("Text", &popup).Add<engine::Label>();
        // The label sits on a child of the popup, so hiding the popup is enough for
        // MessageShown(), which asks for activity in the hierarchy.
        popup.SetActive(false);
        world.CreateObject("Messages").Add<Messages>().TaficSignalMessage = &popup;
        Frames(1);
        UserPrefs::totalCoins = 0;
    }
    bool MessageShown() const { return message->GetObject().ActiveInHierarchy(); }
    int Shown() const { return std::stoi(label->text); }
    // Gives up after ten seconds, and the final check also catches an overshoot. The value has to
    // be one the count lands on: going up by twos, a wait for 41 would stop at 42 and fail.
    void FramesUntilShown(int value) {
        for (int i = 0; i < 10 * kFps && Shown() < value; ++i) Frames(1);
        ASSERT_EQ(Shown(), value);
    }

    engine::Label* label = nullptr;
    engine::Label* message = nullptr;
    CoinsHandler* coins = nullptr;
};

TEST_F(Coins, AnAwardShowsItsMessageThenCountsUpTwoAFrame) {
    EXPECT_EQ(CoinsHandler::Find(), coins);
    EXPECT_EQ(label->text, "0");
    coins->AddCoins(kAward, UserPrefs::parkingText);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(message->text, UserPrefs::parkingText);

    int frame = 0;
    // 1.35 s at 60 frames a second are 81 frames. The frame number carries on into the next loop,
    // which leaves 159 frames for the 100 that the count needs.
    for (; frame < int(kMessageSeconds * kFps); ++frame) {
        Frames(1);
        ASSERT_EQ(Shown(), 0) << "counted while the message showed, at frame " << frame;
    }
    EXPECT_FALSE(MessageShown());
    std::vector<int> steps;
    bool soundStateSeen = false;
    for (; frame < 4 * kFps; ++frame) {
        Frames(1);
        // The first reading is stored whatever it is, so a count that began a frame late would put
        // a 0 in front and fail both the size and the step checks.
        if (steps.empty() || steps.back() != Shown()) steps.push_back(Shown());
        soundStateSeen |=
            GameManager::Instance().currentSoundState == GameManager::SoundState::COINSADD;
    }
    ASSERT_EQ(steps.size(), size_t(kAward / 2));
    for (size_t i = 0; i < steps.size(); ++i) ASSERT_EQ(steps[i], 2 * int(i + 1));
    EXPECT_EQ(coins->a, 0);
    EXPECT_FALSE(coins->addNow);
    EXPECT_TRUE(soundStateSeen);
    EXPECT_EQ(label->color, engine::Color(0, 1, 0, 1));
}

TEST_F(Coins, AnAwardWhileCountingCountsOnFromTheShownValue) {
    coins->AddCoins(kAward, UserPrefs::parkingText);
    FramesUntilShown(40);
    coins->AddCoins(kTicket, UserPrefs::ticketCheckedText);
    // The new goal builds on the 40 shown, not on the 200 still being counted to: 40 + 100 = 140
    // rather than 300.
    EXPECT_EQ(coins->finalCoins, 40 + kTicket);
    EXPECT_EQ(message->text, UserPrefs::ticketCheckedText);
    Frames(5 * kFps);
    EXPECT_EQ(Shown(), 40 + kTicket) << "the rest of the first award is dropped";
}

TEST_F(Coins, EachStopCreditsTheWholeShownCountAndPenaltiesCostNothing) {
    constexpr float kCreditAfter = 2.5f;  // seconds from the stop's award to its crediting
    int credited = 0;
    for (int stop = 0; stop < 2; ++stop) {
        coins->AddCoins(kAward, UserPrefs::parkingText);
        Frames(int(kCreditAfter * kFps));
        int shown = Shown();
        coins->SaveCollectedCoins();
        credited += shown;
        EXPECT_EQ(UserPrefs::totalCoins, credited) << "stop " << stop;
        // Lets the count reach the full 200 before the next award, which then starts from there.
        Frames(3 * kFps);
    }
    // Counting began 1.35 s in, so 1.15 s of two a frame had been shown at the first crediting;
    // the second credits the first stop's whole award again.
    int firstShown = 2 * int((kCreditAfter - kMessageSeconds) * kFps);
    // 69 frames of counting show 138 coins at the first crediting and 200 + 138 = 338 at the
    // second, together 476. The margin of 4 is worth two frames.
    EXPECT_NEAR(credited, firstShown + (kAward + firstShown), 4);

    int before = UserPrefs::totalCoins, shown = Shown();
    coins->DeductCoins(UserPrefs::coinsToDeductOnHardBrake, "Hard Brake -50 Coins deduct");
    EXPECT_FALSE(MessageShown());
    Frames(3 * kFps);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(UserPrefs::totalCoins, before);
    EXPECT_FALSE(MessageShown());
}

}  // namespace
