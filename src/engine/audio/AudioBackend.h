#pragma once
/// What the sound classes share inside the engine: the open device and the live sources.
/// Only the files of this folder include it, so the library's headers stay here.

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class AudioSource;

namespace audio {

struct Backend {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int sampleRate = 0;
    // Increases with every device opened, so names made on an older one are never reused.
    uint64_t generation = 0;
    void* render = nullptr;  // the loopback device's render entry point
    std::vector<AudioSource*> sources;
};

Backend& State();
inline bool Ready() {
    return State().context != nullptr;
}
inline uint64_t Generation() {
    return State().generation;
}

/// Our space is left-handed and OpenAL's right-handed: mirroring z maps one onto the other.
inline void ToOpenAl(Vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

/// Applies the listener's volume and pose to a freshly opened device.
void ApplyListener();
/// Whether sources may sound: the listener is not paused and the app is not in the background.
bool Running();
/// Marks the app as in the background or back; the sources follow on their next Apply.
void SetBackground(bool background);

}  // namespace audio
}  // namespace engine
