/*
 * Animates and sounds a level's props through small behaviours that do not call one another.
 * Movement comes from steps per frame or physics step, from repeating timers, or from tweens that
 * start their successor on completion. Those tween callbacks hold a Ref and check it, so a tween
 * that outlives its behaviour ends the chain quietly. Only the rain and the barrier depend on the
 * game being in play.
 */
#include "driving/effects/WorldEffects.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace {

bool InPlay() {
    return GameManager::Instance().currentGameState == GameManager::GameState::GAMEPLAY;
}

// Stays silent when there is no sound manager or it has no audio source.
void PlayIndicatorStart() {
    if (!SoundManager::Exists()) return;
    SoundManager& sound = SoundManager::Instance();
    if (auto* audio = sound.audio.Get()) audio->PlayOneShot(sound.indicatorStartSound);
}

// Not scaled by time: 60 frames a second turn 30 degrees, 30 frames only 15.
constexpr float kRotateCamStep = 0.5f;  // degrees a frame

// The flares' slides, by which of the pair and which way: the intensity and its change that
// the slide starts with, where it ends and where it comes from, on the local x axis.
struct FlareSlide {
    float intensity, factor, to, from;
};
// Here "right" names the table row, not the direction: this slide runs inwards from 0.54 to 0.16.
// Its partner mirrors it with kSecondLeft, from -0.54 to -0.16, and both brighten on the way in.
constexpr FlareSlide kFirstRight{0.5f, 0.5f, 0.16f, 0.54f};
constexpr FlareSlide kFirstLeft{1.0f, -0.5f, 0.54f, 0.16f};
constexpr FlareSlide kSecondRight{1.0f, -0.5f, -0.54f, -0.16f};
constexpr FlareSlide kSecondLeft{0.5f, 0.5f, -0.16f, -0.54f};

}  // namespace

void RainSound::OnStart() {
    if (!GetObject().Parent()) GetObject().DontDestroyOnLoad();
    backgrpundmusicSource = GetObject().Get<engine::AudioSource>();
    // Starts without asking for the game state; outside play the next OnFrame stops it again.
    if (UserPrefs::isSound) {
        Play();
    } else if (auto* source = backgrpundmusicSource.Get()) {
        source->Stop();
        isalreadyplaying = false;
    }
}

void RainSound::Play() {
    auto* source = backgrpundmusicSource.Get();
    if (!source) return;
    source->clip = backgroundMusicClip;
    source->Play();
    isalreadyplaying = true;
}

// The flag keeps Play from being called every frame, which would restart the clip over and over.
// Leaving play clears it, so the rain starts again on return.
void RainSound::OnFrame() {
    auto* source = backgrpundmusicSource.Get();
    if (!source) return;
    if (!InPlay()) {
        source->Stop();
        isalreadyplaying = false;
    } else if (UserPrefs::isSound && !isalreadyplaying) {
        Play();
    }
}

void BarrierOpener::OnStart() {
    isBarrierOpened = false;
}

void BarrierOpener::OnTriggerEnter(engine::Collider&) {
    if (InPlay()) isBarrierOpened = true;
}

// The pitch is read as 0 to 360, so a boom resting near 360 sinks in value to 330 in about three
// seconds. One resting at exactly 0 already reads as open and would not move.
void BarrierOpener::OnFrame() {
    engine::Object* boom = barrier.Get();
    if (!isBarrierOpened || !boom) return;
    if (boom->GetTransform().LocalEulerAngles().x > kOpenPitch)
        boom->GetTransform().Rotate({-engine::Time::DeltaTime() * kRiseSpeed, 0, 0});
    else
        isBarrierOpened = false;
}

void RotateAnimation::OnEnable() {
    Spin();
}

// Each finished turn starts the next one, so a changed angle or time takes effect from the
// following turn.
void RotateAnimation::Spin() {
    engine::Tween::RotateBy(GetObject(),
                            {.rotation = toAddRotation,
                             .time = time,
                             .ease = engine::Ease::Linear,
                             .local = true,
                             .onComplete = [self = engine::Ref<RotateAnimation>(this)] {
                                 if (RotateAnimation* me = self.Get()) me->Spin();
                             }});
}

void RotateCam::OnFrame() {
    GetTransform().Rotate({0, kRotateCamStep, 0});
}

void RotateCarStand::OnPhysicsStep() {
    GetTransform().Rotate({0, speed * engine::Time::DeltaTime(), 0});
}

void RotateObject::OnPhysicsStep() {
    GetTransform().Rotate({0, 0, -(speed * engine::Time::DeltaTime())});
}

void SetTreeTexture::OnStart() {
    renderer = GetObject().Get<engine::MeshRenderer>();
}

void SetTreeTexture::OnFrame() {
    engine::MeshRenderer* r = renderer.Get();
    if (r && r->material) {
        // Whole seconds decide: 0.x is off, 1.x is on, 2.x is off again.
        bool lit = int(std::floor(textureId)) % 2 == 1;
        const auto& on = isSnow ? snowTextureOn : greenTextureOn;
        const auto& off = isSnow ? snowTextureOff : greenTextureOff;
        r->material->texture = lit ? on : off;
    }
    textureId += engine::Time::DeltaTime();
}

// Looks the light up on first use, because OnEnable may need it before OnStart has run.
engine::Light* LightFlareEffect::TheLight() {
    if (!light) light = GetObject().Get<engine::Light>();
    return light.Get();
}

void LightFlareEffect::OnStart() {
    TheLight();
}

void LightFlareEffect::OnEnable() {
    // Must come before the pulse, which adds the intensity step that this slide sets.
    Slide(isFirst);
    StartRoutine(Pulse());
}

void LightFlareEffect::Slide(bool right) {
    const FlareSlide& slide =
        isFirst ? (right ? kFirstRight : kFirstLeft) : (right ? kSecondRight : kSecondLeft);
    // Setting the intensity anew for each slide keeps the pulse's steps from adding up over time.
    if (engine::Light* l = TheLight()) l->intensity = slide.intensity;
    intensityFactor = slide.factor;
    engine::Transform& t = GetTransform();
    engine::Vec3 at = t.LocalPosition();
    // The object is put at its end point first, then the tween brings it there from the other end;
    // y and z are kept.
    t.SetLocalPosition({slide.to, at.y, at.z});
    engine::Tween::MoveFrom(GetObject(),
                            {.x = slide.from,
                             .time = kSlideSeconds,
                             .ease = engine::Ease::Linear,
                             .local = true,
                             .onComplete = [self = engine::Ref<LightFlareEffect>(this), right] {
                                 if (LightFlareEffect* me = self.Get()) me->Slide(!right);
                             }});
}

engine::Routine LightFlareEffect::Pulse() {
    // Runs on without an end of its own, stepping every quarter second, about twice per slide.
    for (;;) {
        if (engine::Light* l = TheLight()) l->intensity += intensityFactor;
        co_await engine::Seconds{kPulseSeconds};
    }
}

void indicatorAnimation::OnStart() {
    col = GetObject().Get<engine::BoxCollider>();
    if (engine::BoxCollider* box = col.Get()) box->SetEnabled(true);
    // The first switch comes after one full `speed`, so the collider begins with a whole "on"
    // phase: with 0.6 it goes off at 0.6 s and on at 1.2 s.
    InvokeRepeating(speed, speed, [this] {
        if (engine::BoxCollider* box = col.Get()) box->SetEnabled(!box->Enabled());
    });
    PlayIndicatorStart();
}

void indicatorAnimation::OnEnable() {
    PlayIndicatorStart();
    engine::log::Info("indicator shown: {}", Name());
}

void Destroy::OnStart() {
    // Overrides whatever value content gave the field.
    TimeDie = 1.5f;
}

void Destroy::OnFrame() {
    TimeDie -= engine::Time::DeltaTime();
    if (TimeDie <= 0) engine::World::Get().Destroy(GetObject());
}

void destroyAfter::OnStart() {
    // Uses a timer instead of counting frames, and takes its delay from content when it starts.
    Invoke(secondsToDestroy, [this] { engine::World::Get().Destroy(GetObject()); });
}

void SetLabelColot::OnFrame() {
    // Written every frame, so a colour set elsewhere does not last.
    if (auto* label = GetObject().Get<engine::Label>()) label->color = engine::kWhite;
}

void Firworkes::enableParticles() {
    StartRoutine(WaitAFrame());
}

engine::Routine Firworkes::WaitAFrame() {
    co_await engine::NextFrame{};
}
