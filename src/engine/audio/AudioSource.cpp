#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/AppEvents.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// One-shots that may sound at once on a source; a further one replaces the oldest.
constexpr size_t kMaxShots = 8;
// OpenAL takes no pitch of 0 or below, nor very high ones.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;
// Below this blend a source plays flat, beside the listener.
constexpr float kSpatialFrom = 0.5f;

ALint StateOf(ALuint id) {
    ALint state = AL_STOPPED;
    if (id) alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state;
}

ALuint NewSource() {
    ALuint id = 0;
    alGetError();
    alGenSources(1, &id);
    return alGetError() == AL_NO_ERROR ? id : 0;
}

}  // namespace

struct AudioSource::Voice {
    struct Shot {
        ALuint id = 0;
        std::shared_ptr<AudioClip> clip;
        float scale = 1;
    };

    AudioSource* owner;
    ALuint main = 0;
    uint64_t device = 0;  // the device `main` and the shots belong to
    std::vector<Shot> shots;
    std::shared_ptr<AudioClip> current;
    bool playing = false;  // Play was called and neither Stop nor the clip's end came since
    bool paused = false;   // by Pause
    double position = 0;   // seconds into `current`, kept by hand without a device

    explicit Voice(AudioSource* source) : owner(source) {
        audio::State().sources.push_back(owner);
        static const bool listening = [] {
            // A phone silences an app in the background, and so does the desktop when minimised.
            AppEvents::Subscribe([](AppEvents::Kind kind, const std::string&) {
                if (kind != AppEvents::Kind::Pause && kind != AppEvents::Kind::Resume) return;
                audio::SetBackground(kind == AppEvents::Kind::Pause);
                for (AudioSource* s : audio::State().sources) s->Apply();
            });
            return true;
        }();
        (void)listening;
    }
    ~Voice() {
        Release();
        std::erase(audio::State().sources, owner);
    }

    /// Makes sure the device's names exist and belong to the device now open.
    bool Bind() {
        if (!audio::Ready()) return false;
        if (device != audio::Generation()) {
            main = 0;
            shots.clear();
            device = audio::Generation();
        }
        if (!main) main = NewSource();
        return main != 0;
    }

    void Release() {
        if (audio::Ready() && device == audio::Generation()) {
            for (Shot& shot : shots) alDeleteSources(1, &shot.id);
            if (main) alDeleteSources(1, &main);
        }
        shots.clear();
        main = 0;
    }
};

void AudioSource::OnCreate() {
    if (playOnCreate) Play();
}

void AudioSource::OnLateFrame() {
    if (!voice) return;
    if (!audio::Ready() && voice->playing && !voice->paused && audio::Running() && voice->current) {
        // No device: the clip keeps time, so that waiting for its end still works.
        voice->position += Time::UnscaledDeltaTime() * std::clamp(pitch, kMinPitch, kMaxPitch);
        float length = voice->current->Length();
        if (voice->position >= length) {
            if (loop && length > 0)
                voice->position = std::fmod(voice->position, length);
            else
                voice->playing = false;
        }
    }
    Apply();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    voice.reset();
}

void AudioSource::Play() {
    if (!voice) voice = std::make_shared<Voice>(this);
    if (!clip) {
        Stop();
        return;
    }
    voice->current = clip;
    voice->playing = true;
    voice->paused = false;
    voice->position = 0;
    if (voice->Bind()) {
        alSourceStop(voice->main);
        alSourcei(voice->main, AL_BUFFER, static_cast<ALint>(clip->BufferId()));
        alSourcePlay(voice->main);
    }
    Apply();
}

void AudioSource::Stop() {
    if (!voice) return;
    voice->playing = false;
    voice->paused = false;
    voice->position = 0;
    if (!audio::Ready() || voice->device != audio::Generation()) return;
    if (voice->main) {
        alSourceStop(voice->main);
        alSourcei(voice->main, AL_BUFFER, 0);
    }
    for (auto& shot : voice->shots) {
        alSourceStop(shot.id);
        alSourcei(shot.id, AL_BUFFER, 0);
        shot.clip.reset();
    }
}

void AudioSource::Pause() {
    if (!voice) return;
    voice->paused = true;
    Apply();
}

void AudioSource::UnPause() {
    if (!voice) return;
    voice->paused = false;
    Apply();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!voice) voice = std::make_shared<Voice>(this);
    if (!shot || !voice->Bind()) return;
    ALuint buffer = shot->BufferId();
    if (!buffer) return;
    auto& shots = voice->shots;
    auto free = std::find_if(shots.begin(), shots.end(),
                             [](const Voice::Shot& s) { return StateOf(s.id) == AL_STOPPED; });
    if (free == shots.end()) {
        if (shots.size() < kMaxShots) {
            ALuint id = NewSource();
            if (!id) return;
            shots.push_back({id, nullptr, 1});
            free = shots.end() - 1;
        } else {
            // The oldest gives way: rotate it to the back, as the newest.
            std::rotate(shots.begin(), shots.begin() + 1, shots.end());
            free = shots.end() - 1;
        }
    }
    alSourceStop(free->id);
    free->clip = shot;
    free->scale = std::max(volumeScale, 0.0f);
    alSourcei(free->id, AL_LOOPING, AL_FALSE);
    alSourcei(free->id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(free->id);
    Apply();
}

bool AudioSource::IsPlaying() const {
    if (!voice || !voice->playing || voice->paused) return false;
    if (!audio::Ready() || voice->device != audio::Generation()) return true;
    ALint state = StateOf(voice->main);
    return state == AL_PLAYING || state == AL_PAUSED;
}

float AudioSource::PlaybackTime() const {
    if (!voice || !voice->playing) return 0;
    if (!audio::Ready() || !voice->main || voice->device != audio::Generation())
        return static_cast<float>(voice->position);
    ALfloat seconds = 0;
    alGetSourcef(voice->main, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSource::Apply() {
    if (!voice || !audio::Ready()) return;
    if (voice->device != audio::Generation() || !voice->main) {
        // The device came after the clip was started: it joins in where the clip has got to.
        if (!voice->playing || !voice->current || !voice->Bind()) return;
        alSourcei(voice->main, AL_BUFFER, static_cast<ALint>(voice->current->BufferId()));
        alSourcef(voice->main, AL_SEC_OFFSET, static_cast<ALfloat>(voice->position));
        alSourcePlay(voice->main);
    }
    const bool spatial = spatialBlend >= kSpatialFrom;
    ALfloat position[3] = {0, 0, 0};
    if (spatial) audio::ToOpenAl(GetTransform().Position(), position);
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    const float rate = std::clamp(pitch, kMinPitch, kMaxPitch);
    const bool running = !voice->paused && audio::Running();

    auto place = [&](ALuint id, float level) {
        alSourcef(id, AL_GAIN, level);
        alSourcef(id, AL_PITCH, rate);
        alSourcei(id, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
        alSourcefv(id, AL_POSITION, position);
        alSourcef(id, AL_REFERENCE_DISTANCE, std::max(minDistance, 0.01f));
        alSourcef(id, AL_MAX_DISTANCE, std::max(maxDistance, minDistance));
        ALint state = StateOf(id);
        if (running && state == AL_PAUSED) alSourcePlay(id);
        if (!running && state == AL_PLAYING) alSourcePause(id);
    };

    alSourcei(voice->main, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (voice->playing) {
        place(voice->main, gain);
        if (StateOf(voice->main) == AL_STOPPED) voice->playing = false;  // the clip ended
    }
    for (auto& shot : voice->shots) {
        if (!shot.clip) continue;
        if (StateOf(shot.id) == AL_STOPPED) {
            // Finished: let go of the clip so that it may be freed.
            alSourcei(shot.id, AL_BUFFER, 0);
            shot.clip.reset();
            continue;
        }
        place(shot.id, gain * shot.scale);
    }
}

void AudioSource::Release() {
    if (voice) voice->Release();
}

}  // namespace engine
