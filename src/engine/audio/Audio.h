#pragma once
/// Sound: clips made by the game's own code, sources on objects, and the one listener.
/// Without a sound device everything plays on in silence.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

/// Mono or stereo samples in [-1, 1] at a sample rate, owned by whoever made them.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int sampleRate, int channels = 1);
    ~AudioClip();
    const std::string& Name() const { return name; }
    float Length() const;  // seconds
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    const std::vector<float>& Samples() const { return samples; }
    unsigned BufferId() const { return buffer; }  // 0 without a device

private:
    AudioClip() = default;
    std::string name;
    std::vector<float> samples;
    int sampleRate = 44100;
    int channels = 1;
    unsigned buffer = 0;
};

/// Plays a clip, loops it or fires one-shots on top of it.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnCreate = false;
    /// 0 plays flat, 1 places the sound at the object.
    float spatialBlend = 0;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    struct Voice;
    std::shared_ptr<Voice> voice;
};

/// The global listener: volume and pause apply to every source.
class AudioListener {
public:
    static void SetVolume(float volume);
    static float Volume();
    static void SetPause(bool paused);
    static bool Paused();
};

}  // namespace engine
