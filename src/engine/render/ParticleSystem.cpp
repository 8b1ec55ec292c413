/*
 * Holds the ready-made effects and moves particles along. Play resets the clock and fires the
 * burst; from then on OnFrame turns the rate into whole particles for Emit, moves what flies and
 * drops what has outlived its lifetime. Colour and size are worked out from age when asked for, so
 * a particle stores neither.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

// About 120 * 6 = 720 flakes fly at a time, so the cap of 900 leaves room for the spread.
ParticleSettings ParticleSettings::Snow() {
    return {.emitRate = 120,
            .lifetime = 6,
            .speed = 1.2f,
            .coneAngle = 25,
            .emitBox = {40, 2, 40},
            .startSize = 0.12f,
            .endSize = 0.12f,
            .startColor = {1, 1, 1, 0.95f},
            .endColor = {1, 1, 1, 0.6f},
            .gravity = {0.3f, -0.4f, 0},
            .maxParticles = 900};
}

ParticleSettings ParticleSettings::Smoke() {
    return {.emitRate = 18,
            .lifetime = 1.8f,
            .speed = 0.8f,
            .coneAngle = 30,
            .startSize = 0.25f,
            .endSize = 1.2f,
            .startColor = {0.55f, 0.55f, 0.58f, 0.55f},
            .endColor = {0.75f, 0.76f, 0.8f, 0},
            .gravity = {0, 0.6f, 0},
            .drag = 0.8f};
}

// No rate and a duration of 0: Play fires 40 sparks, the next OnFrame ends the playing, and the
// sparks fly on.
ParticleSettings ParticleSettings::Sparks() {
    return {.emitRate = 0,
            .burst = 40,
            .lifetime = 0.6f,
            .speed = 6,
            .speedSpread = 0.5f,
            .coneAngle = 70,
            .startSize = 0.08f,
            .endSize = 0.03f,
            .startColor = {1, 0.85f, 0.4f, 1},
            .endColor = {1, 0.35f, 0.05f, 0},
            .gravity = {0, -9.8f, 0},
            .additive = true,
            .loop = false};
}

ParticleSettings ParticleSettings::Fire() {
    return {.emitRate = 40,
            .lifetime = 0.9f,
            .speed = 1.5f,
            .coneAngle = 12,
            .emitBox = {0.5f, 0, 0.5f},
            .startSize = 0.6f,
            .endSize = 0.15f,
            .startColor = {1, 0.7f, 0.2f, 0.9f},
            .endColor = {0.9f, 0.15f, 0.02f, 0},
            .gravity = {0, 1.5f, 0},
            .additive = true};
}

ParticleSettings ParticleSettings::Splash() {
    return {.emitRate = 0,
            .burst = 60,
            .lifetime = 1.0f,
            .speed = 4,
            .speedSpread = 0.4f,
            .coneAngle = 35,
            .startSize = 0.2f,
            .endSize = 0.35f,
            .startColor = {0.85f, 0.93f, 1, 0.85f},
            .endColor = {0.85f, 0.93f, 1, 0},
            .gravity = {0, -9.8f, 0},
            .loop = false};
}

// Playing again restarts the clock and bursts again; particles already in the air stay.
void ParticleSystem::Play() {
    playing = true;
    emitDebt = 0;
    playedFor = 0;
    Emit(settings.burst);
}

void ParticleSystem::Stop() {
    playing = false;
}

// Stops at maxParticles and forgets the rest of the count. It works whether or not the system is
// playing.
void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    const Vec3 origin = t.Position();
    const Quat rotation = t.Rotation();
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        const Vec3 offset = Vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f),
                                 Random::Range(-0.5f, 0.5f)) *
                            settings.emitBox;
        // A direction within the cone around the emitter's up axis.
        const float tilt = Random::Range(0.0f, settings.coneAngle) * kDegToRad;
        const float around = Random::Range(0.0f, 2 * kPi);
        // A unit vector around local up: a tilt of 0 gives (0, 1, 0).
        const Vec3 local(std::sin(tilt) * std::cos(around), std::cos(tilt),
                         std::sin(tilt) * std::sin(around));
        const float speed =
            settings.speed * (1 + Random::Range(-settings.speedSpread, settings.speedSpread));
        const float life = settings.lifetime *
                           (1 + Random::Range(-settings.lifetimeSpread, settings.lifetimeSpread));
        // The floor on the lifetime keeps Life() from dividing by zero.
        particles.push_back({origin + rotation * offset, rotation * local * speed, 0,
                             std::max(life, kFrameSeconds)});
    }
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
    return glm::mix(settings.startColor, settings.endColor, Clamp01(p.Life()));
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return Lerp(settings.startSize, settings.endSize, Clamp01(p.Life()));
}

void ParticleSystem::OnStart() {
    if (playOnStart) Play();
}

void ParticleSystem::OnFrame() {
    const float dt = Time::DeltaTime();
    // Checked before emitting, so a one-shot with duration 0 adds nothing from its rate.
    if (playing && !settings.loop && playedFor >= settings.duration) playing = false;
    if (playing) {
        playedFor += dt;
        emitDebt += settings.emitRate * dt;
        // The fraction carries over: 18 a second at 60 frames owes 0.3 a frame, so the fourth
        // frame reaches 1.2, emits one and keeps 0.2.
        const int due = static_cast<int>(emitDebt);
        emitDebt -= static_cast<float>(due);
        Emit(due);
    }
    // Without the floor at 0, a long frame with strong drag would turn velocities around.
    const float keep = std::max(0.0f, 1 - settings.drag * dt);
    for (Particle& p : particles) {
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
