/*
 * Converts float samples to sixteen-bit ones and uploads them to OpenAL the first time a buffer is
 * asked for. The buffer's name is remembered with the generation of the device it was made on, so
 * a clip outlives a closed device and uploads its samples again to the next one.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {

constexpr float kInt16Scale = 32767.0f;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int sampleRate, int channels) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->samples.resize(samples.size());
    // Clamping comes first because a value past full scale would not fit sixteen bits: 1.5 is
    // stored as 32767, while -0.5 rounds away from zero to -16384.
    std::transform(samples.begin(), samples.end(), clip->samples.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * kInt16Scale));
    });
    // Length divides by both numbers, so neither may end up as 0.
    clip->sampleRate = sampleRate > 0 ? sampleRate : 44100;
    clip->channels = channels == 2 ? 2 : 1;
    return clip;
}

AudioClip::~AudioClip() {
    // After a reopen the same number may name another clip's buffer, so a stale one is not
    // deleted.
    if (buffer && bufferDevice == audio::Generation() && audio::Ready())
        alDeleteBuffers(1, &buffer);
}

float AudioClip::Length() const {
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    return static_cast<float>(frames) / static_cast<float>(sampleRate);
}

std::vector<float> AudioClip::Samples() const {
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](int16_t s) { return static_cast<float>(s) / kInt16Scale; });
    return out;
}

unsigned AudioClip::BufferId() const {
    if (!audio::Ready()) return 0;
    if (buffer && bufferDevice == audio::Generation()) return buffer;
    buffer = 0;
    if (samples.empty()) return 0;
    ALuint id = 0;
    // Clears an error left by an earlier call, which would otherwise be blamed on this one.
    alGetError();
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(id, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffer = id;
    bufferDevice = audio::Generation();
    return buffer;
}

}  // namespace engine
