#pragma once
/// Owns the game's sound: plays the one-shot of each sound state that GameManager announces,
/// switches the music by the game state, and applies the master sound switch every frame. Many
/// behaviours also play its clips on its sources directly.
///
/// Set by content: the sources (gamePlayEffectsSource, vehicleEngineSoundSource,
/// vehicleReverseSource; `audio` is the AudioSource on the manager's own object), `listner`,
/// `isDualSound` and every clip.

#include <memory>
#include <vector>

#include "core/SingeltonBase.h"
#include "engine/audio/Audio.h"

class SoundManager : public SingeltonBase<SoundManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Source = engine::Ref<engine::AudioSource>;

    Source gamePlayEffectsSource;     // one-shots of PlaySound and the menus' clicks
    Source vehicleEngineSoundSource;  // the engine loop
    Source vehicleReverseSource;      // the reverse beeper
    engine::Ref<engine::Object> listner;
    /// true: `audio` carries both the menu and the driving music; false: the menu music is
    /// BackgroundSoundManager's and `audio` carries the driving music only.
    bool isDualSound = false;

    Clip menuBGSound, gamePlayBGSound;
    Clip buttonClickSound, levelFailSound, levelSuccessSound, popupsSound, vehicleCrashSound,
        applauseSound, waterSplashSound, shoutSound, explosion;
    Clip policeSiren;
    std::vector<Clip> policeWireless;
    Clip vehicleEngineSound;
    Clip fireWorks, rocketSound, ExplSound, indicatorStartSound, indicatorSound, hornSound,
        reverseSound, nextUsound, waitSound, addCoinSound, CoinsDeductSound;

    // State.
    Source audio;                  // the music and loop source, taken from the object at start
    bool isGamePlaySound = false;  // `audio` holds the driving music

    /// The one-shot of the current sound state, then the music of the current game state.
    void PlaySound();

    /// The button click on the effects source, when sound is on; nothing without a manager.
    static void PlayClick();

    void VehicleDoorOpenSound() {}
    void VehicleDoorCloseSound() {}
    void StopAudio();
    void VehicleReverseSoundPlay();
    void VehicleReverseSoundStop();

private:
    void OnStart() override;
    void OnFrame() override;

    void PlayOneShot();
    void SwitchMusic();
    void StopEngine();
    void Effect(const Clip& clip);
};
