/*
 * Steps the game through state changes and checks which music is playing afterwards, first with
 * separate menu and driving players, then with the single source of SoundManager shared by both. A
 * change acts on the state being left, so a test may need one change to enter a state and a second
 * one to trigger its music rule. Some effects are there as soon as the change returns and others
 * come with the next frame, which is why Frames(1) stands before some of the checks.
 */
#include "core/SoundManager.h"

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "core/MusicPlayer.h"
#include "core/UserPrefs.h"

using testing_support::StartGame;
using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

class SoundManagerTest : public GameTest {
protected:
    // A player without an AudioSource counts as silent, so an EXPECT_FALSE on this result also
    // passes when the source is absent.
    static bool Plays(engine::Behaviour& player) {
        auto* source = player.GetObject().Get<engine::AudioSource>();
        return source && source->IsPlaying();
    }
};

// The menu step's change to LOADING runs the menu rule of the garage it leaves; the change to
// GAMEPLAY sees LOADING and leaves the music; the driving music then starts by itself.
TEST_F(SoundManagerTest, MusicFollowsTheStepFromTheMenusIntoALevel) {
    StartGame(MenuManager::kNewMenus);
    GameManager& game = GameManager::Instance();
    auto& menuMusic = BackgroundSoundManager::Instance();
    auto& driveMusic = GamePlaySound::Instance();

    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::VEHICLESELECTIONMENU);
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::LOADING);
    EXPECT_TRUE(Plays(menuMusic));
    game.ChangeState(SoundState::VEHICLESTARTSOUND, GameState::GAMEPLAY);
    EXPECT_TRUE(Plays(menuMusic));
    Frames(1);
    EXPECT_TRUE(Plays(driveMusic));

    // PASSENGRS must leave the driving music running while PAUSED must stop it; each change gets a
    // frame to take effect before the check.
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::PASSENGRS);
    Frames(1);
    EXPECT_TRUE(Plays(driveMusic));
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::PAUSED);
    Frames(1);
    EXPECT_FALSE(Plays(driveMusic));
}

TEST_F(SoundManagerTest, TheSoundSwitchSetsTheListenerAndStopsTheMenuMusic) {
    StartGame(MenuManager::kNewMenus);
    GameManager& game = GameManager::Instance();
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::MAINMENU);
    // This change sees MAINMENU, so the menu music is running before the sound is switched off.
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::EPISODEMENU);
    EXPECT_TRUE(Plays(BackgroundSoundManager::Instance()));

    UserPrefs::isSound = false;
    BackgroundSoundManager::Instance().playOrStopMusic();
    Frames(1);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(Plays(BackgroundSoundManager::Instance()));
    UserPrefs::isSound = true;
    // The volume returns to 1 from the flag and one frame alone, with no second call to
    // playOrStopMusic().
    Frames(1);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

// With one source for both musics, the menu music comes back only when leaving the driving one.
TEST_F(SoundManagerTest, DualSoundSwapsTheClipOnItsOwnSource) {
    StartGame(MenuManager::kNewMenus);
    SoundManager& sound = SoundManager::Instance();
    sound.isDualSound = true;
    sound.menuBGSound = testing_support::SilentClip("menu");
    // Starting from false makes the later true the work of the state changes.
    sound.isGamePlaySound = false;
    GameManager& game = GameManager::Instance();

    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::GAMEPLAY);  // sees INTRO: menus
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::PAUSED);    // sees GAMEPLAY
    EXPECT_TRUE(sound.isGamePlaySound);
    EXPECT_EQ(sound.audio->clip, sound.gamePlayBGSound);
    EXPECT_TRUE(sound.audio->IsPlaying());
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::MAINMENU);  // sees PAUSED
    game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::MAINMENU);  // sees MAINMENU
    EXPECT_FALSE(sound.isGamePlaySound);
    EXPECT_EQ(sound.audio->clip, sound.menuBGSound);
    EXPECT_TRUE(sound.audio->IsPlaying());
}
