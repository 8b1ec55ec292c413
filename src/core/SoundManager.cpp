/*
 * Turns the sound and game states held by GameManager into playback. PlaySound takes no arguments
 * and reads both states, so they must be set before it is called. The music half depends on
 * isDualSound: either `audio` switches between two clips, tracked by isGamePlaySound, or the menu
 * music is left to BackgroundSoundManager. The driving music's own player is polled each frame at
 * the end.
 */
#include "core/SoundManager.h"

#include "core/GameManager.h"
#include "core/MusicPlayer.h"
#include "core/UserPrefs.h"
#include "engine/math/Math.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

// VEHICLEUPGRADEMENU is not in this list: SwitchMusic adds it by hand for the single-sound setup,
// while the dual one treats it like a driving state.
bool IsMenuState(GameState state) {
    switch (state) {
        case GameState::INTRO:
        case GameState::MAINMENU:
        case GameState::EPISODEMENU:
        case GameState::LEVELSELECTIONMENU:
        case GameState::VEHICLESELECTIONMENU: return true;
        default: return false;
    }
}

// These three helpers skip a source that is unset or gone, so callers need no test of their own.
void SetMute(const SoundManager::Source& source, bool mute) {
    if (auto* s = source.Get()) s->mute = mute;
}
void Stop(const SoundManager::Source& source) {
    if (auto* s = source.Get()) s->Stop();
}
void Play(const SoundManager::Source& source) {
    if (auto* s = source.Get()) s->Play();
}

}  // namespace

void SoundManager::PlaySound() {
    PlayOneShot();
    SwitchMusic();
}

void SoundManager::Effect(const Clip& clip) {
    if (auto* source = gamePlayEffectsSource.Get(); source && clip) source->PlayOneShot(clip);
}

void SoundManager::PlayClick() {
    // Exists is tested first because Instance would otherwise create a manager with no clips or
    // sources.
    if (UserPrefs::isSound && Exists()) Instance().Effect(Instance().buttonClickSound);
}

void SoundManager::StopEngine() {
    if (auto* engineSource = vehicleEngineSoundSource.Get();
        engineSource && engineSource->IsPlaying())
        engineSource->Stop();
}

void SoundManager::PlayOneShot() {
    switch (GameManager::Instance().currentSoundState) {
        case SoundState::BUTTONCLICKSOUND:
            if (UserPrefs::isSound) Effect(buttonClickSound);
            break;
        case SoundState::LEVELFAILSOUND: Effect(levelFailSound); break;
        case SoundState::LEVELSUCCESSSOUND:
            // The engine loop has its own source and would otherwise go on sounding under the
            // effect.
            StopEngine();
            Effect(levelSuccessSound);
            break;
        case SoundState::POPUPSOUND: Effect(popupsSound); break;
        case SoundState::VEHICLECRASHSOUND:
            StopEngine();
            Effect(vehicleCrashSound);
            break;
        case SoundState::MUTESOUND:
            SetMute(audio, true);
            SetMute(vehicleEngineSoundSource, true);
            SetMute(gamePlayEffectsSource, true);
            break;
        case SoundState::UNMUTESOUND:
            // Unmuting also calls Play on each source, so their clips are started and not merely
            // made audible.
            for (const Source* source :
                 {&audio, &vehicleEngineSoundSource, &gamePlayEffectsSource}) {
                SetMute(*source, false);
                Play(*source);
            }
            break;
        case SoundState::APPLAUSESOUND: Effect(applauseSound); break;
        case SoundState::WATERSPLASHSOUND:
            StopEngine();
            Effect(waterSplashSound);
            break;
        case SoundState::SHOUTSOUND: Effect(shoutSound); break;
        case SoundState::EXPLODE: Effect(explosion); break;
        case SoundState::POLICESIREN:
            // An empty list is skipped, as there would be no element to index.
            if (!policeWireless.empty())
                Effect(policeWireless[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(policeWireless.size())))]);
            if (auto* music = audio.Get()) {
                // The siren shares `audio` with the music and replaces whatever clip it held.
                music->clip = policeSiren;
                music->Play();
            }
            break;
        default: break;  // the other states have no one-shot
    }
}

void SoundManager::SwitchMusic() {
    GameState state = GameManager::Instance().currentGameState;
    if (!isDualSound) {
        // States that are neither menus nor GAMEPLAY fall through both tests and leave the music
        // as it is.
        if (IsMenuState(state) || state == GameState::VEHICLEUPGRADEMENU) {
            BackgroundSoundManager::Instance().playOrStopMusic();
            Stop(audio);
            Stop(gamePlayEffectsSource);
            StopEngine();
        } else if (state == GameState::GAMEPLAY) {
            BackgroundSoundManager::Instance().stopBGSound();
        }
        return;
    }
    auto* music = audio.Get();
    if (!IsMenuState(state)) {
        // The flag keeps repeated calls during a drive from restarting the clip: the first sets it
        // and starts the music, the next return here.
        if (isGamePlaySound) return;
        isGamePlaySound = true;
        if (!music) return;
        music->clip = gamePlayBGSound;
        music->Play();
        return;
    }
    Stop(audio);
    StopEngine();
    if (isGamePlaySound) {
        isGamePlaySound = false;
        if (!music) return;
        music->clip = menuBGSound;
        music->Play();
    }
}

void SoundManager::StopAudio() {
    Stop(audio);
}
void SoundManager::VehicleReverseSoundPlay() {
    Play(vehicleReverseSource);
}
void SoundManager::VehicleReverseSoundStop() {
    Stop(vehicleReverseSource);
}

void SoundManager::OnStart() {
    audio = GetObject().Get<engine::AudioSource>();
    if (auto* engineSource = vehicleEngineSoundSource.Get())
        engineSource->clip = vehicleEngineSound;
    // Matches the clip chosen below: with dual sound `audio` starts on the menu clip, so the flag
    // is false; otherwise it holds the driving clip from the start.
    isGamePlaySound = !isDualSound;
    if (auto* music = audio.Get()) music->clip = isDualSound ? menuBGSound : gamePlayBGSound;
    // With sound off the sources are muted, not left idle: the music still starts below, silently.
    if (!UserPrefs::isSound) {
        SetMute(audio, true);
        SetMute(gamePlayEffectsSource, true);
        SetMute(vehicleEngineSoundSource, true);
    }
    if (auto* music = audio.Get(); music && !music->IsPlaying()) music->Play();
}

void SoundManager::OnFrame() {
    // Set every frame, so a change of the sound setting takes effect without anyone telling this
    // manager.
    engine::AudioListener::SetVolume(UserPrefs::isSound ? 1.0f : 0.0f);
}

// Runs every frame, which works because playOrStopMusic returns early once the clip was started.
// With sound off during a drive neither branch runs, so the clip is not stopped here and need not
// start over when sound returns.
void GamePlaySound::OnFrame() {
    GameState state = GameManager::Instance().currentGameState;
    if (state != GameState::GAMEPLAY && state != GameState::PASSENGRS)
        stopBGSound();
    else if (UserPrefs::isSound)
        playOrStopMusic();
}
