#pragma once
/// Emits small camera-facing sprites that fly, fall and fade: snow, exhaust smoke, sparks,
/// fire and splashes. Particles are simulated in world space with the game's frame time.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct ParticleSettings {
    float emitRate = 10;          // particles per second while playing
    int burst = 0;                // emitted at once when it starts playing
    float lifetime = 2;           // seconds
    float lifetimeSpread = 0.3f;  // share of the lifetime that varies
    float speed = 2;              // metres per second along the emitter's up axis
    float speedSpread = 0.3f;
    float coneAngle = 20;    // degrees the start direction may stray from the up axis
    Vec3 emitBox{0};         // particles start anywhere in this box around the emitter
    float startSize = 0.3f;  // metres
    float endSize = 0.6f;
    Vec4 startColor{1};
    Vec4 endColor{1, 1, 1, 0};  // the colour fades between the two over a particle's life
    Vec3 gravity{0};            // metres per second squared
    float drag = 0;             // share of the speed lost per second
    bool additive = false;      // glows: sparks and fire add light instead of covering
    bool loop = true;           // keeps emitting; otherwise stops after `duration`
    float duration = 0;         // seconds of emitting when not looping: 0 for the burst alone
    int maxParticles = 400;

    static ParticleSettings Snow();
    static ParticleSettings Smoke();
    static ParticleSettings Sparks();
    static ParticleSettings Fire();
    static ParticleSettings Splash();
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float Life() const { return age / lifetime; }  // 0 at birth, 1 at death
};

class ParticleSystem : public Behaviour {
public:
    ParticleSettings settings;
    bool playOnStart = true;

    void Play();
    void Stop();  // stops emitting; what is flying lives on
    bool IsPlaying() const { return playing; }
    void Emit(int count);
    void Clear() { particles.clear(); }
    const std::vector<Particle>& Particles() const { return particles; }

    Vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Particle> particles;
    float emitDebt = 0;   // fractional particles owed to the rate
    float playedFor = 0;  // seconds since Play
    bool playing = false;
};

}  // namespace engine
