// The settings popup and the first-time control popup, from their real builders, opened from
// the episode menu.

#include <string>

#include "core/MusicPlayer.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "menus/episodes/MenuSceneFixture.h"
#include "menus/settings/ControlModePopups.h"

namespace {

using engine::Object;

class Settings : public MenuSceneTest {
protected:
    void OpenSettings() {
        OpenEpisodeMenu();
        Tap("settingsBtn");
        ASSERT_EQ(Game().currentGameState, GameState::LEVELSETTINGS);
        ASSERT_TRUE(Active("LevelSettings"));
    }
    /// The sprite that a switch or a control tile shows.
    static std::string Shows(const char* button) {
        Object* o = engine::Find(button);
        return o->Children().front()->Get<engine::Sprite>()->sprite;
    }
    static bool MenuMusicPlays() {
        auto* source = BackgroundSoundManager::Instance().GetObject().Get<engine::AudioSource>();
        return source->IsPlaying();
    }
    static bool EffectsMuted() { return SoundManager::Instance().gamePlayEffectsSource->mute; }
};

// Sound off mutes the effects, stops the menu music and is saved; on again brings the music
// back. Music off stops the music while the sound stays on.
TEST_F(Settings, TheSoundAndMusicSwitchesStopAndRestartTheMenuMusic) {
    OpenSettings();
    ASSERT_TRUE(MenuMusicPlays());
    EXPECT_EQ(Shows("btnSoundSlider"), "slider-btn-ON");

    Tap("btnSoundSlider");
    EXPECT_FALSE(UserPrefs::isSound);
    EXPECT_EQ(Shows("btnSoundSlider"), "slider-btn-off");
    EXPECT_TRUE(EffectsMuted());
    EXPECT_FALSE(MenuMusicPlays());
    EXPECT_EQ(testing_support::SavedEntries().at("isSound"), PrefsStore::Value(false));
    Tap("btnSoundSlider");
    EXPECT_FALSE(EffectsMuted());
    EXPECT_TRUE(MenuMusicPlays());

    Tap("btnMusicSlider");
    EXPECT_FALSE(UserPrefs::isMusic);
    EXPECT_TRUE(UserPrefs::isSound);
    EXPECT_EQ(Shows("btnMusicSlider"), "slider-btn-off");
    EXPECT_FALSE(MenuMusicPlays());
    EXPECT_FALSE(EffectsMuted());
    Tap("btnMusicSlider");
    EXPECT_TRUE(MenuMusicPlays());
}

// Each tile chooses its mode and alone shows it chosen; a mode the game has not changes nothing
// but is still saved. The popup shows the saved mode when it opens again.
TEST_F(Settings, TheControlTilesChooseTheSteeringMode) {
    OpenSettings();
    EXPECT_EQ(Shows("btnControl1"), "touch-select");
    struct Case {
        const char* tile;
        int factor;
        const char* one;
        const char* two;
        const char* three;
    };
    const Case cases[] = {
        {"btnControl2", 0, "touch", "steering-select", "tilt"},
        {"btnControl3", 1, "touch", "steering", "tilt-select"},
        {"btnControl1", 2, "touch-select", "steering", "tilt"},
    };
    for (const Case& c : cases) {
        Tap(c.tile);
        EXPECT_EQ(UserPrefs::accelerometerFactor, c.factor) << c.tile;
        EXPECT_EQ(testing_support::SavedEntries().at("accelerometerFactor"),
                  PrefsStore::Value(c.factor));
        EXPECT_EQ(Shows("btnControl1"), c.one) << c.tile;
        EXPECT_EQ(Shows("btnControl2"), c.two) << c.tile;
        EXPECT_EQ(Shows("btnControl3"), c.three) << c.tile;
    }
    engine::Find("LevelSettings")->Get<LevelSettingsListener>()->SetVeichleControls(7);
    EXPECT_EQ(UserPrefs::accelerometerFactor, 2);

    Tap("btnControl3");
    Tap("backBtn");
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_FALSE(Active("LevelSettings"));
    Tap("settingsBtn");
    EXPECT_EQ(Shows("btnControl3"), "tilt-select");
}

// The shop leaves the settings' way back alone, so that leaving the shop returns to the screen
// the settings were opened from; the coin label is fresh each time the popup opens.
TEST_F(Settings, TheShopAndTheSupportMailLeaveTheWayBackAlone) {
    OpenSettings();
    Tap("btnEmail");
    ASSERT_FALSE(engine::Links::Opened().empty());
    EXPECT_EQ(engine::Links::Opened().back(),
              "mailto:support@velmontra.example?subject=Velmontra&body=Velmontra");
    EXPECT_EQ(Game().currentGameState, GameState::LEVELSETTINGS);

    Tap("backBtn");
    UserPrefs::totalCoins = 12500;
    Tap("settingsBtn");
    EXPECT_EQ(engine::Find("LevelSettings")->FindInChildren("Balance")->Get<engine::Label>()->text,
              "12,500");
    Tap("btnCoinsUpLeft");
    EXPECT_EQ(Game().currentGameState, GameState::STORE);
    EXPECT_EQ(Game().previousGameState, GameState::EPISODEMENU);
}

// OK starts the level with the controls shown and remembers that they were seen; cancel leaves
// the episode menu in its own state and remembers nothing.
TEST_F(Settings, TheFirstTimePopupsOkDrivesOnAndCancelForgets) {
    UserPrefs::accelerometerFactor = 0;
    OpenEpisodeMenu();
    Tap("nextBtn");
    ASSERT_TRUE(Active("LevelSettingsPopup"));
    EXPECT_EQ(Shows("btnControl2"), "steering-select");
    EXPECT_EQ(Shows("btnControl1"), "left-right-control");
    Tap("btnCancel");
    Frames(1);
    EXPECT_FALSE(Active("LevelSettingsPopup"));
    EXPECT_EQ(Game().currentGameState, GameState::EPISODEMENU);
    EXPECT_FALSE(engine::KeyValueStore::HasKey(ControlModeChoice::kFirstTimeKey));

    Tap("nextBtn");
    Tap("btnOk");
    Frames(1);
    EXPECT_FALSE(Active("LevelSettingsPopup"));
    EXPECT_EQ(engine::KeyValueStore::GetInt(ControlModeChoice::kFirstTimeKey), 1);
    EXPECT_EQ(UserPrefs::accelerometerFactor, 0);
    EXPECT_NE(Game().currentGameState, GameState::EPISODEMENU);
}

// The episode menu's own sound button is the same switch, with a speaker that shows it.
TEST_F(Settings, TheEpisodeMenusSoundButtonSwitchesTheSound) {
    OpenEpisodeMenu();
    EXPECT_EQ(Shows("btnSound"), "sound-on");
    Tap("btnSound");
    EXPECT_FALSE(UserPrefs::isSound);
    EXPECT_EQ(Shows("btnSound"), "sound-off");
    EXPECT_FALSE(MenuMusicPlays());
    Tap("btnSound");
    EXPECT_TRUE(MenuMusicPlays());
}

}  // namespace
