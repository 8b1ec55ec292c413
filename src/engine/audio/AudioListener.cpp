/*
 * Keeps the listener's volume, pause and pose in one process-wide record, whether or not a device
 * is open. Volume and pose are pushed to OpenAL on every change and again when a device opens.
 * Pause and background are never sent to OpenAL: sources read them through Running when they apply
 * themselves.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {

struct Listener {
    float volume = 1;
    bool paused = false;
    bool background = false;  // the app is in the background
    Vec3 position{0};
    Vec3 forward = kForward;
    Vec3 up = kUp;
};

Listener& Get() {
    static Listener listener;
    return listener;
}

}  // namespace

namespace audio {

bool Running() {
    return !Get().paused && !Get().background;
}

// Only records the flag; the caller has to apply the sources afterwards.
void SetBackground(bool background) {
    Get().background = background;
}

void ApplyListener() {
    if (!Ready()) return;
    const Listener& l = Get();
    alListenerf(AL_GAIN, l.volume);
    ALfloat position[3];
    ToOpenAl(l.position, position);
    alListenerfv(AL_POSITION, position);
    // OpenAL takes six numbers here, the forward vector followed by up.
    ALfloat orientation[6];
    ToOpenAl(l.forward, orientation);
    ToOpenAl(l.up, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace audio

void AudioListener::SetVolume(float volume) {
    Get().volume = std::max(volume, 0.0f);
    audio::ApplyListener();
}

float AudioListener::Volume() {
    return Get().volume;
}

void AudioListener::SetPause(bool paused) {
    // An unchanged value returns early, which spares a pass over every source.
    if (Get().paused == paused) return;
    Get().paused = paused;
    for (AudioSource* source : audio::State().sources) source->Apply();
}

bool AudioListener::Paused() {
    return Get().paused;
}

void AudioListener::SetPose(Vec3 position, Vec3 forward, Vec3 up) {
    Listener& l = Get();
    l.position = position;
    l.forward = forward;
    l.up = up;
    audio::ApplyListener();
}

}  // namespace engine
