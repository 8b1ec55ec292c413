#pragma once
/// Sound: clips made by the game's own code, sources on objects, and the one listener.
/// Without a sound device everything plays on in silence.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Mono or stereo samples in [-1, 1] at a sample rate, owned by whoever made them. They are held
/// in the sixteen bits the device plays, which is half of what the floats they are made as take.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int sampleRate, int channels = 1);
    ~AudioClip();
    const std::string& Name() const { return name; }
    float Length() const;  // seconds
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    /// The samples as they play, back in [-1, 1].
    std::vector<float> Samples() const;
    /// The device's copy, uploaded on first use; 0 without a device.
    unsigned BufferId() const;

private:
    AudioClip() = default;
    std::string name;
    std::vector<int16_t> samples;
    int sampleRate = 44100;
    int channels = 1;
    mutable unsigned buffer = 0;
    mutable uint64_t bufferDevice = 0;  // the device the buffer belongs to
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
    /// 0 plays flat, 1 places the sound at the object (mono clips only; below 0.5 is flat).
    float spatialBlend = 0;
    /// Metres: full volume within minDistance, no further fall-off beyond maxDistance.
    float minDistance = 1;
    float maxDistance = 500;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip over whatever plays already; stopped by Stop, paused by Pause.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    /// Whether the main clip plays (not paused, not finished). One-shots do not count.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    friend class AudioDevice;
    friend class AudioListener;
    /// Brings the device's sources in line with the fields and the listener's pause.
    void Apply();
    /// Lets go of the device's sources before the device closes.
    void Release();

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
    /// Where the ears are, for spatial sources: usually the camera.
    static void SetPose(Vec3 position, Vec3 forward, Vec3 up = kUp);
};

}  // namespace engine
