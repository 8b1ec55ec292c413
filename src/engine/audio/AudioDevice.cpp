/*
 * Opens and closes the one OpenAL device, either the system's output or a loopback device that
 * mixes into memory on request. Both ways of opening end in MakeContext, which fills the shared
 * Backend that clips, sources and the listener consult. Each successful open raises the
 * generation, and that is how clips and sources notice that their OpenAL names are stale. Close
 * makes the sources let go first, then tears down the context and the device.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/Log.h"

namespace engine {
namespace audio {

Backend& State() {
    // Never destroyed: sources left at exit still unregister from it.
    static Backend* backend = new Backend;
    return *backend;
}

}  // namespace audio

namespace {

constexpr int kStereo = 2;

// Stands in for ALSA's error handler and drops every report.
void IgnoreAlsaReport(const char*, int, const char*, int, const char*, ...) {}

// The libraries report to the terminal on their own, the system's sound layer above all when
// there is no sound card; the game keeps the terminal for faults, so they are quietened unless
// someone asked for their reports. The sound layer is loaded by name, as OpenAL loads it, so
// that both share the one handler.
void QuietenLibraries() {
    // The last argument keeps a level that is already set in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    static bool done = false;
    if (done) return;
    done = true;
    // The handle is deliberately kept open here, so the library stays loaded with the handler in
    // place. A system without ALSA simply skips this step.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaReport);
}

// Takes charge of the device: on failure it is closed here, so callers only return false and must
// not close it again. The shared state is written only once the context is current.
bool MakeContext(ALCdevice* device, std::vector<ALCint> attributes, bool loopback, int rate) {
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) {
        // A limiter on the mix: many sounds at once never clip.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    }
    if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF"))
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
    // OpenAL reads the attributes as pairs up to a terminating 0, so nothing may be appended after
    // it.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    audio::Backend& state = audio::State();
    state.device = device;
    state.context = context;
    state.loopback = loopback;
    // Makes every buffer and source name from an earlier device stale.
    ++state.generation;
    ALCint frequency = rate;
    // The system chooses the rate of a real output, so it is read back; a loopback device keeps
    // the rate that was asked for.
    if (!loopback) alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    state.sampleRate = frequency;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Volume and pose may have been set while no device was open.
    audio::ApplyListener();
    return true;
}

}  // namespace

bool AudioDevice::Open() {
    if (IsOpen()) return true;
    QuietenLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device || !MakeContext(device, {}, false, 0)) {
        static bool told = false;
        if (!told) log::Info("no sound device: the game plays on in silence");
        told = true;
        return false;
    }
    log::Info("sound on {} at {} Hz", alcGetString(audio::State().device, ALC_DEVICE_SPECIFIER),
              audio::State().sampleRate);
    return true;
}

bool AudioDevice::OpenLoopback(int sampleRate) {
    // Unlike Open, this replaces a device that is already open, and the old one stays closed even
    // if a later step fails.
    if (IsOpen()) Close();
    QuietenLibraries();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    // These entry points belong to an extension, so they are looked up at run time and checked
    // before use.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = alcGetProcAddress(nullptr, "alcRenderSamplesSOFT");
    if (!open || !supported || !render) return false;
    ALCdevice* device = open(nullptr);
    if (!device) return false;
    if (!supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return false;
    }
    if (!MakeContext(device,
                     {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
                     true, sampleRate))
        return false;
    // Kept untyped in the Backend; Render casts it back to its real type.
    audio::State().render = reinterpret_cast<void*>(render);
    return true;
}

void AudioDevice::Close() {
    audio::Backend& state = audio::State();
    if (!state.context) return;
    // Has to come before the context goes: deleting sources needs a current context, and
    // Voice::Release skips the deletion once Ready is false.
    for (AudioSource* source : state.sources) source->Release();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state.context);
    alcCloseDevice(state.device);
    state.context = nullptr;
    state.device = nullptr;
    state.render = nullptr;
    state.loopback = false;
    // The generation is left as it is; the next open raises it.
    state.sampleRate = 0;
}

bool AudioDevice::IsOpen() {
    return audio::Ready();
}

int AudioDevice::SampleRate() {
    return audio::State().sampleRate;
}

std::vector<float> AudioDevice::Render(int frames) {
    audio::Backend& state = audio::State();
    // Two floats per frame, so 480 frames give 960 values. A negative count gives an empty result,
    // and a device that is not loopback gives silence of the requested length.
    std::vector<float> out(static_cast<size_t>(frames > 0 ? frames : 0) * kStereo, 0.0f);
    if (!state.loopback || out.empty()) return out;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(state.render);
    render(state.device, out.data(), frames);
    return out;
}

}  // namespace engine
