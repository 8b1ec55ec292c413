#pragma once
// A silent stand-in for the engine's sound, for test binaries linked before the engine's own
// sound code is there. Every definition is weak, so the engine's real ones win once linked.
// Include it from exactly one file of a test binary.

#include "engine/audio/Audio.h"

#define VELMONTRA_WEAK __attribute__((weak))

namespace engine {

struct AudioSource::Voice {
    bool playing = false;
    bool paused = false;
};

namespace stand_in {
inline float listenerVolume = 1;
inline bool listenerPaused = false;
}  // namespace stand_in

VELMONTRA_WEAK std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name,
                                                                 std::vector<float> samples,
                                                                 int sampleRate, int channels) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    return clip;
}
VELMONTRA_WEAK AudioClip::~AudioClip() = default;
VELMONTRA_WEAK float AudioClip::Length() const {
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
}

VELMONTRA_WEAK void AudioSource::Play() {
    if (!voice) voice = std::make_shared<Voice>();
    voice->playing = clip != nullptr;
    voice->paused = false;
}
VELMONTRA_WEAK void AudioSource::Stop() {
    if (voice) voice->playing = false;
}
VELMONTRA_WEAK void AudioSource::Pause() {
    if (voice) voice->paused = true;
}
VELMONTRA_WEAK void AudioSource::UnPause() {
    if (voice) voice->paused = false;
}
VELMONTRA_WEAK void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>&, float) {}
VELMONTRA_WEAK bool AudioSource::IsPlaying() const {
    return voice && voice->playing && !voice->paused;
}
VELMONTRA_WEAK float AudioSource::PlaybackTime() const {
    return 0;
}
VELMONTRA_WEAK void AudioSource::OnCreate() {
    if (playOnCreate) Play();
}
VELMONTRA_WEAK void AudioSource::OnLateFrame() {}
VELMONTRA_WEAK void AudioSource::OnDisable() {
    Stop();
}
VELMONTRA_WEAK void AudioSource::OnDestroy() {}

VELMONTRA_WEAK void AudioListener::SetVolume(float volume) {
    stand_in::listenerVolume = volume;
}
VELMONTRA_WEAK float AudioListener::Volume() {
    return stand_in::listenerVolume;
}
VELMONTRA_WEAK void AudioListener::SetPause(bool paused) {
    stand_in::listenerPaused = paused;
}
VELMONTRA_WEAK bool AudioListener::Paused() {
    return stand_in::listenerPaused;
}

}  // namespace engine
