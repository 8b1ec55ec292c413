#include "content/models/HazardEffects.h"

#include "driving/effects/WorldEffects.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Object;
using engine::ParticleSettings;
using engine::World;

constexpr float kExplosionSeconds = 2.5f;  // the flash, the fireball and its smoke

engine::ParticleSystem& Emitter(World& world, Object& parent, const char* name,
                                ParticleSettings settings) {
    auto& particles = world.CreateObject(name, &parent).Add<engine::ParticleSystem>();
    particles.settings = settings;
    return particles;
}

Object& Explosion(World& world) {
    Object& root = world.CreateObject("explosion");
    ParticleSettings sparks = ParticleSettings::Sparks();
    sparks.burst = 120;
    sparks.speed = 11;
    sparks.coneAngle = 90;
    sparks.startSize = 0.14f;
    Emitter(world, root, "Sparks", sparks);
    ParticleSettings ball = ParticleSettings::Fire();
    ball.emitRate = 0;
    ball.burst = 70;
    ball.loop = false;
    ball.speed = 4;
    ball.coneAngle = 80;
    ball.emitBox = {1.6f, 0.8f, 2.4f};
    ball.startSize = 1.6f;
    ball.endSize = 0.5f;
    ball.lifetime = 0.8f;
    Emitter(world, root, "Fireball", ball);
    ParticleSettings smoke = ParticleSettings::Smoke();
    smoke.emitRate = 0;
    smoke.burst = 40;
    smoke.loop = false;
    smoke.speed = 2.5f;
    smoke.coneAngle = 60;
    smoke.startSize = 1.2f;
    smoke.endSize = 4;
    smoke.lifetime = 2.2f;
    smoke.startColor = {0.2f, 0.2f, 0.22f, 0.8f};
    Emitter(world, root, "Smoke", smoke);
    auto& flash = root.Add<engine::Light>();
    flash.type = engine::Light::Type::Lamp;
    flash.color = {1.0f, 0.6f, 0.25f};
    flash.intensity = 2.5f;
    flash.range = 14;
    root.Add<destroyAfter>().secondsToDestroy = kExplosionSeconds;
    return root;
}

Object& WreckFire(World& world) {
    Object& root = world.CreateObject("Fire1");
    ParticleSettings fire = ParticleSettings::Fire();
    fire.emitBox = {1.2f, 0.2f, 2.0f};
    fire.startSize = 0.9f;
    Emitter(world, root, "Flames", fire);
    ParticleSettings smoke = ParticleSettings::Smoke();
    smoke.emitRate = 14;
    smoke.startSize = 0.8f;
    smoke.endSize = 3;
    smoke.lifetime = 3;
    smoke.startColor = {0.18f, 0.18f, 0.2f, 0.6f};
    smoke.endColor = {0.4f, 0.4f, 0.42f, 0};
    smoke.gravity = {0.3f, 1.2f, 0};
    Emitter(world, root, "Smoke", smoke);
    auto& glow = root.Add<engine::Light>();
    glow.type = engine::Light::Type::Lamp;
    glow.color = {1.0f, 0.55f, 0.2f};
    glow.intensity = 1.2f;
    glow.range = 8;
    return root;
}

Object& Splash(World& world, const char* name, float size) {
    Object& root = world.CreateObject(name);
    ParticleSettings water = ParticleSettings::Splash();
    water.burst = int(60 * size);
    water.speed = 4 * size;
    water.emitBox = {size, 0, size};
    water.startSize = 0.2f * size;
    water.endSize = 0.4f * size;
    Emitter(world, root, "Drops", water);
    ParticleSettings spray = ParticleSettings::Splash();
    spray.burst = int(30 * size);
    spray.speed = 1.5f * size;
    spray.coneAngle = 80;
    spray.startSize = 0.6f * size;
    spray.endSize = 1.4f * size;
    spray.lifetime = 1.4f;
    spray.gravity = {0, -2, 0};
    spray.startColor = {0.95f, 0.98f, 1, 0.7f};
    Emitter(world, root, "Spray", spray);
    root.Add<Destroy>();
    return root;
}

}  // namespace

void RegisterHazardEffects() {
    World::RegisterTemplate("explosion", Explosion);
    World::RegisterTemplate("Fire1", WreckFire);
    World::RegisterTemplate(
        kPlungeSplash, [](World& world) -> Object& { return Splash(world, kPlungeSplash, 2); });
    World::RegisterTemplate("Jump Water",
                            [](World& world) -> Object& { return Splash(world, "Jump Water", 1); });
}

}  // namespace content
