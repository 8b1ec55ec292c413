#pragma once
/// Small behaviours that bring a level's scenery to life: the rain's sound, a barrier that rises
/// for the vehicle, props that spin, tree lights that blink, light flares that slide and pulse,
/// an indicator that blinks its collider, effects that clear themselves away, a label kept
/// white and the finish line's fireworks hook. Each keeps to its own object.

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

/// Plays the rain's loop in play while sound is on, and is silent elsewhere; it outlives the
/// level. Set by content: backgroundMusicClip (and an AudioSource on its object).
class RainSound : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> backgrpundmusicSource;
    std::shared_ptr<engine::AudioClip> backgroundMusicClip;
    bool isalreadyplaying = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void Play();
};

/// A trigger before a boom that rises about 30 degrees once something drives in during play,
/// and stays up. Set by content: barrier (resting with a pitch just below 360).
class BarrierOpener : public engine::Behaviour {
public:
    static constexpr float kOpenPitch = 330;  // degrees: the boom is up
    static constexpr float kRiseSpeed = 10;   // degrees per second
    engine::Ref<engine::Object> barrier;
    bool isBarrierOpened = false;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnFrame() override;
};

/// Adds toAddRotation (local Euler degrees) every `time` seconds, evenly, for ever.
class RotateAnimation : public engine::Behaviour {
public:
    engine::Vec3 toAddRotation{0, 360, 0};
    float time = 1;

private:
    void OnEnable() override;
    void Spin();
};

/// Turns half a degree a frame about its own vertical axis.
class RotateCam : public engine::Behaviour {
private:
    void OnFrame() override;
};

/// Turns `speed` degrees a second about its own vertical axis, with the physics.
class RotateCarStand : public engine::Behaviour {
public:
    float speed = 10;

private:
    void OnPhysicsStep() override;
};

/// Turns `speed` degrees a second backwards about its own z axis, with the physics: wheels,
/// fans, windmills.
class RotateObject : public engine::Behaviour {
public:
    float speed = 100;

private:
    void OnPhysicsStep() override;
};

/// A tree whose lights go on and off once a second, starting off. Set by content: the four
/// textures and isSnow (and a MeshRenderer on its object).
class SetTreeTexture : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture> greenTextureOff, greenTextureOn, snowTextureOff, snowTextureOn;
    bool isSnow = false;
    float textureId = 0;  // seconds shown so far
    engine::Ref<engine::MeshRenderer> renderer;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// One of a pair of flares that slide towards each other and apart in half a second, the light
/// growing as they part and fading as they meet. Set by content: isFirst (and a Light on its
/// object).
class LightFlareEffect : public engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kPulseSeconds = 0.25f;
    bool isFirst = false;
    float intensityFactor = 0.5f;
    engine::Ref<engine::Light> light;

private:
    void OnStart() override;
    void OnEnable() override;
    void Slide(bool right);
    engine::Routine Pulse();
    engine::Light* TheLight();
};

/// A blinker whose box collider is on for `speed` seconds and off for as long, in turn; it
/// sounds when it starts and each time it is shown.
class indicatorAnimation : public engine::Behaviour {
public:
    float speed = 0.6f;
    engine::Ref<engine::BoxCollider> col;

private:
    void OnStart() override;
    void OnEnable() override;
};

/// Removes its object a second and a half after it starts.
class Destroy : public engine::Behaviour {
public:
    float TimeDie = 1.5f;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Removes its object secondsToDestroy seconds after it starts.
class destroyAfter : public engine::Behaviour {
public:
    float secondsToDestroy = 1;

private:
    void OnStart() override;
};

/// Keeps the label on its object white.
class SetLabelColot : public engine::Behaviour {
private:
    void OnFrame() override;
};

/// The finish line's fireworks hook: the vehicle controller calls it on the line; the show
/// itself is the scene's. Set by content: firstWait, otherWait.
class Firworkes : public engine::Behaviour {
public:
    float firstWait = 0;
    float otherWait = 0.2f;

    void enableParticles();

private:
    engine::Routine WaitAFrame();
};

/// Props that take part in no rule.
class LookAtTarget : public engine::Behaviour {};
class EmptyBodyRotate : public engine::Behaviour {};
class HandleRotation : public engine::Behaviour {};
