/*
 * Taps the HUD's buttons through the widget system and checks what each tap leaves behind: flags
 * in UserPrefs, the game state, the time scale, the sprites shown and the looping sound. Each test
 * starts a level first, then works on objects found by name, and Find returns null for a hidden
 * one. Much of the state checked is static, so the order of taps within a test matters.
 */
#include "hud/HudMenuListenerNew.h"

#include "HudTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/audio/Audio.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/HudMenuLocalize.h"

using GameState = GameManager::GameState;
using testing_support::SilentClip;

namespace {

/// The sprite a button shows: its own, or that of its icon.
std::string SpriteOf(std::string_view name) {
    // The object must be on show, as the result of Find is used unchecked. Only the first child
    // counts as an icon; without a sprite there, the object needs one of its own.
    engine::Object* object = engine::Find(name);
    if (!object->Children().empty())
        if (auto* icon = object->Children().front()->Get<engine::Sprite>()) return icon->sprite;
    return object->Get<engine::Sprite>()->sprite;
}

// Hazard lights and indicators share this one source, so its clip tells which of them sounds.
engine::AudioSource& Loop() {
    return *SoundManager::Instance().audio;
}

}  // namespace

TEST_F(HudTest, PauseStopsTimeAndOpensThePauseState) {
    StartLevel();
    Tap("btnHome");
    EXPECT_EQ(Game().currentGameState, GameState::PAUSED);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(engine::Find("SoundManager")->Get<engine::AudioSource>()->mute);

    // Fast-forward acts in any state: from a pause it only brings time back. The vehicle shows
    // it at stops.
    engine::FindWithTag("Hud")->Get<HudMenuLocalize>()->FastForwardBtn->SetActive(true);
    // Two taps are needed to go from a pause to fast time: the first takes the scale from 0 to 1,
    // the second from 1 to 6.
    Tap("btnSpeed");
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(SpriteOf("btnSpeed"), "forward-press");
    auto* pulse = engine::Find("btnSpeed")->Get<MoveHurdle>();
    EXPECT_TRUE(pulse->Enabled());
    Tap("btnSpeed");
    EXPECT_EQ(engine::Time::TimeScale(), 6);
    EXPECT_EQ(SpriteOf("btnSpeed"), "forward-up");
    EXPECT_FALSE(pulse->Enabled()) << "the button stops pulsing while time runs fast";
}

TEST_F(HudTest, PauseSwitchesTheTaxisOwnSoundsWithTheSoundSetting) {
    StartLevel();
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        engine::World& world = engine::World::Get();
        engine::Object& taxi = world.CreateObject("Taxi");
        engine::Object& audio = world.CreateObject("Audio", &taxi);
        auto& skid = world.CreateObject("Skid", &audio).Add<engine::AudioSource>();
        auto& vehicleAudio = taxi.Add<engine::VehicleAudio>();
        taxi.Add<Wheels4Control>();
        Game().CurrentPlayer(&taxi);
        world.Step();
        UserPrefs::isSound = sound;
        // The taxi's sounds start out opposite to the setting, so the checks below pass only if
        // the pause really switches each of them.
        audio.SetActive(!sound);
        vehicleAudio.SetEnabled(!sound);
        skid.mute = true;

        Tap("btnHome");
        EXPECT_EQ(audio.ActiveSelf(), sound);
        EXPECT_EQ(vehicleAudio.Enabled(), sound);
        EXPECT_EQ(skid.mute, !sound);
        // The tap left the game paused with time at 0. The next round needs a running level again,
        // and only its own taxi in the world.
        world.Destroy(taxi);
        engine::Time::SetTimeScale(1);
        Game().ChangeState(GameState::GAMEPLAY);
    }
}

TEST_F(HudTest, ButtonsOtherThanRespawnAndSpeedActOnlyInPlay) {
    StartLevel();
    for (GameState state : {GameState::PASSENGRS, GameState::PAUSED, GameState::CAMERAROTATION}) {
        SCOPED_TRACE(std::string(GameManager::StateName(state)));
        Game().ChangeState(state);
        for (const char* name :
             {"btnHeadLights", "btnLight", "btnRightLight", "btnLeftLight", "btnR", "btnCamera"})
            Tap(name);
        // Checked after each state, not once at the end: a light switched on by a tap in one state
        // could be switched off again in the next and go unnoticed.
        EXPECT_FALSE(UserPrefs::isHeadLightsOn);
        EXPECT_FALSE(UserPrefs::isHazardLightsOn || UserPrefs::isRightLight ||
                     UserPrefs::isLeftLight);
        EXPECT_FALSE(HudMenuListenerNew::reverse);
        EXPECT_EQ(UserPrefs::currentCameraControl, 1);
    }
}

TEST_F(HudTest, LightsAndIndicatorsSwitchEachOtherOff) {
    StartLevel();
    // Two separate clips, so that the checks can tell the sounds apart. The hazard lights play the
    // one held in reverseSound.
    SoundManager::Instance().indicatorSound = SilentClip("indicator");
    SoundManager::Instance().reverseSound = SilentClip("hazard");

    Tap("btnHeadLights");
    EXPECT_TRUE(UserPrefs::isHeadLightsOn);
    EXPECT_EQ(SpriteOf("btnHeadLights"), "Headlights-ON");
    Tap("btnHeadLights");
    EXPECT_FALSE(UserPrefs::isHeadLightsOn);
    EXPECT_EQ(SpriteOf("btnHeadLights"), "Headlights-off");

    Tap("btnLight");
    EXPECT_TRUE(UserPrefs::isHazardLightsOn);
    EXPECT_EQ(Loop().clip, SoundManager::Instance().reverseSound);
    EXPECT_TRUE(Loop().IsPlaying());
    // The hazard lights are still on here; this single tap must put them out, reset their sprite
    // and change the clip.
    Tap("btnRightLight");
    EXPECT_TRUE(UserPrefs::isRightLight);
    EXPECT_FALSE(UserPrefs::isHazardLightsOn);
    EXPECT_EQ(SpriteOf("btnLight"), "hazard-light-Off");
    EXPECT_EQ(SpriteOf("btnRightLight"), "right-arrow-highlighted");
    EXPECT_EQ(Loop().clip, SoundManager::Instance().indicatorSound);
    EXPECT_TRUE(Loop().IsPlaying());

    Tap("btnLeftLight");
    EXPECT_TRUE(UserPrefs::isLeftLight);
    EXPECT_FALSE(UserPrefs::isRightLight);
    EXPECT_EQ(SpriteOf("btnRightLight"), "right-arrow-up");
    Tap("btnLeftLight");
    EXPECT_FALSE(UserPrefs::isLeftLight);
    EXPECT_EQ(SpriteOf("btnLeftLight"), "leftarrow-up");
    // With the last indicator off nothing is left to sound, so the loop has to stop.
    EXPECT_FALSE(Loop().IsPlaying());
}

TEST_F(HudTest, GearLeverAndCameraAndTilt) {
    // Set before the level starts, so that the HUD comes up with its steering buttons already
    // hidden.
    UserPrefs::isTilt = true;
    StartLevel();
    // Tilt steering chosen in the options hides the steering buttons; the HUD's button brings
    // them back.
    EXPECT_EQ(engine::Find("btlLeftsteer"), nullptr);
    Tap("Accel");
    EXPECT_NE(engine::Find("btlLeftsteer"), nullptr);
    EXPECT_NE(engine::Find("btnRightSteer"), nullptr);

    Tap("btnR");
    EXPECT_TRUE(HudMenuListenerNew::reverse);
    EXPECT_EQ(SpriteOf("btnR"), "R-ON");
    EXPECT_EQ(SpriteOf("btnD"), "D-Off");
    Tap("btnD");
    EXPECT_FALSE(HudMenuListenerNew::reverse);
    EXPECT_EQ(SpriteOf("btnR"), "R-up");
    EXPECT_EQ(SpriteOf("btnD"), "D-ON");

    // The camera steps up by one, as from 3 to 4 or 0 to 1, and wraps from 8 back to 1, never to
    // 0.
    for (auto [from, to] : {std::pair{8, 1}, std::pair{3, 4}, std::pair{0, 1}}) {
        UserPrefs::currentCameraControl = from;
        Tap("btnCamera");
        EXPECT_EQ(UserPrefs::currentCameraControl, to) << from;
    }
}

TEST_F(HudTest, HudRootShowsUnitAndHintAndHidesStopButtons) {
    UserPrefs::isKPH = true;
    StartLevel();
    auto* labels = engine::FindWithTag("Hud")->Get<HudMenuLocalize>();
    EXPECT_EQ(labels->meter->text, "KPH");
    EXPECT_EQ(engine::Find("btnSpeed"), nullptr);
    EXPECT_EQ(engine::Find("btnRespawn"), nullptr);
    EXPECT_NE(engine::Find("arrow"), nullptr) << "episode 1 level 1 points at the accelerator";
    UserPrefs::isKPH = false;
    // One frame is enough for a changed unit to show, without starting the level again.
    Frames(1);
    EXPECT_EQ(labels->meter->text, "MPH");

    // The older menus' refuel note.
    engine::World::Get().SendMessage(*engine::FindWithTag("TimerText"), "ScaledTimerText", 60);
    EXPECT_EQ(engine::Find("TimerText")->Get<engine::Label>()->text, "+5LTR.");
    engine::World::Get().SendMessage(*engine::FindWithTag("TimerText"), "ScaledTimerText", 75);
    EXPECT_EQ(engine::Find("TimerText")->Get<engine::Label>()->text, "+20LTR.");
}
