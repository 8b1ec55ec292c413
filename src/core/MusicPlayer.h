#pragma once
/// A small music player on its own object: plays one looping clip while the sound is on, once,
/// and stops it on request. BackgroundSoundManager (menu music) and GamePlaySound (driving music)
/// are this player; each is a long-lived manager of its own.
///
/// Set by content: backgroundMusicClip; the object carries the AudioSource it plays on.

#include <memory>

#include "core/SingeltonBase.h"
#include "core/UserPrefs.h"
#include "engine/audio/Audio.h"

template <class T>
class MusicPlayer : public SingeltonBase<T> {
public:
    std::shared_ptr<engine::AudioClip> backgroundMusicClip;

    engine::Ref<engine::AudioSource> backgrpundmusicSource;  // taken from the object at start
    bool isalreadyplaying = false;  // the clip was started and not stopped since

    /// Starts the clip once while the sound and the music are on; stops it otherwise.
    void playOrStopMusic() {
        engine::AudioSource* source = backgrpundmusicSource.Get();
        if (!UserPrefs::isSound || !UserPrefs::isMusic) {
            if (source) source->Stop();
            isalreadyplaying = false;
            return;
        }
        if (isalreadyplaying) return;
        isalreadyplaying = true;
        if (!source) return;
        source->clip = backgroundMusicClip;
        source->Play();
    }
    void stopBGSound() {
        isalreadyplaying = false;
        if (engine::AudioSource* source = backgrpundmusicSource.Get()) source->Stop();
    }

protected:
    void OnStart() override {
        this->GetObject().Root().DontDestroyOnLoad();
        backgrpundmusicSource = this->GetObject().template Get<engine::AudioSource>();
        if (UserPrefs::isSound && UserPrefs::isMusic) {
            isalreadyplaying = false;
            playOrStopMusic();
        } else {
            stopBGSound();
        }
    }
};

/// The menu music, driven by the sound manager and the settings screens.
class BackgroundSoundManager : public MusicPlayer<BackgroundSoundManager> {};

/// The driving music, which follows the game state on its own.
class GamePlaySound : public MusicPlayer<GamePlaySound> {
private:
    void OnFrame() override;
};
