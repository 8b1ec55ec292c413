/*
 * Runs the fuel clock of a live HUD frame by frame and checks its label, the seconds it publishes
 * in UserPrefs and the game state it leads to. The tests set the timer's time and then step
 * frames, so StartLevel must come first: the helpers look the timer up in the running world.
 */
#include "hud/FuelTimer.h"

#include "HudTestSupport.h"
#include "core/UserPrefs.h"
#include "engine/ui/Label.h"

using GameState = GameManager::GameState;

namespace {

FuelTimer& Timer() {
    return *engine::Find("time")->Get<FuelTimer>();
}
std::string Shown() {
    return engine::Find("time")->Get<engine::Label>()->text;
}

}  // namespace

TEST_F(HudTest, FuelReadsAsMinutesAndSecondsAfterEachFrame) {
    UserPrefs::currentEpisode = 3;
    UserPrefs::currentLevel = 9;  // a level of 120 seconds
    StartLevel();
    EXPECT_EQ(Shown(), "01:59");
    EXPECT_EQ(UserPrefs::remainingtTimeForCurrentLevel, "119");

    struct Case {
        float left;  // seconds left after the frame
        const char* text;
        const char* published;
    };
    const Case cases[] = {
        {185.4f, "03:05", "185"}, {600.2f, "10:00", "600"}, {650.5f, "10:50", "650"},
        {9.5f, "00:09", "9"},     {10.0f, "00:10", "10"},   {0.7f, "00:00", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The coming frame takes one delta off, so it is added here first. Fractions are cut, not
        // rounded: 185.4 gives 185, which is 3 * 60 + 5 and reads 03:05, while 0.7 reads 00:00.
        Timer().time = c.left + engine::Time::DeltaTime();
        Frames(1);
        EXPECT_EQ(Shown(), c.text);
        EXPECT_EQ(UserPrefs::remainingtTimeForCurrentLevel, c.published);
    }
}

TEST_F(HudTest, EmptyTankEndsTheLevelAndARefuelOnlyCountsOnInPlay) {
    StartLevel();
    // The first frame leaves half a frame of fuel and the second uses it up, without rewriting the
    // text.
    Timer().time = 1.5f * engine::Time::DeltaTime();
    Frames(1);
    std::string last = Shown();
    Frames(1);
    EXPECT_EQ(Game().currentGameState, GameState::TIMEOVER);
    EXPECT_EQ(Shown(), last);

    // The out-of-fuel popup sells fuel while the level stands still.
    Game().AddTime(30);
    float refuelled = Timer().time;
    EXPECT_GT(refuelled, 29.0f);
    Frames(5);
    EXPECT_EQ(Timer().time, refuelled);
    Game().ChangeState(GameState::GAMEPLAY);
    Frames(1);
    EXPECT_LT(Timer().time, refuelled);
    EXPECT_EQ(Game().currentGameState, GameState::GAMEPLAY);
}

TEST_F(HudTest, OnlyTheTimerNamedTimeTakesFuel) {
    StartLevel();
    // A second timer, first among the "timeLabel" objects, under another name.
    engine::Object& other = engine::World::Get().CreateObject("Thumb");
    other.AddTag("timeLabel");
    auto& stray = other.Add<FuelTimer>();
    Frames(1);
    float before = stray.time;
    float real = Timer().time;
    // True says only that the message found a receiver; the time must still be unchanged.
    EXPECT_TRUE(engine::World::Get().SendMessage(other, "AddTime", 50.0f));
    EXPECT_EQ(stray.time, before);
    engine::World::Get().SendMessage(*engine::Find("time"), "AddTime", 50.0f);
    EXPECT_FLOAT_EQ(Timer().time, real + 50);
}
