/*
 * Hangs one rain object under the camera and gives it a particle emitter, a looping audio source
 * and the sound behaviour. Being a child, the emitter goes wherever the camera goes. The object is
 * returned switched off, so nothing falls until a caller activates it.
 */
#include "content/worlds/Rain.h"

#include "content/sounds/Sounds.h"
#include "driving/effects/WorldEffects.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace content {

engine::Object& BuildRain(engine::World& world, engine::Object& camera) {
    constexpr float kAbove = 6;  // metres over the camera the streaks start
    engine::Object& rain = world.CreateObject("Rain", &camera);
    rain.GetTransform().SetLocalPosition({0, kAbove, 4});
    rain.GetTransform().SetEulerAngles({180, 0, 0});  // the emitter's up points down
    auto& drops = rain.Add<engine::ParticleSystem>();
    // The preset comes first because it replaces the whole settings; whatever is not set below
    // keeps the preset's value.
    drops.settings = engine::ParticleSettings::Snow();
    drops.settings.emitBox = {26, 2, 26};
    drops.settings.speed = 14;
    drops.settings.coneAngle = 4;
    drops.settings.lifetime = 0.8f;
    // Small, grey-blue and see-through, so that drops never read as snowflakes.
    drops.settings.startSize = drops.settings.endSize = 0.07f;
    drops.settings.startColor = {0.50f, 0.58f, 0.70f, 0.55f};
    drops.settings.endColor = {0.60f, 0.66f, 0.76f, 0.25f};
    drops.settings.gravity = {0.5f, -6, 0};
    drops.settings.emitRate = 1500;
    // 1500 drops a second living 0.8 s make about 1200 at once, so this cap leaves room.
    drops.settings.maxParticles = 1600;
    auto& source = rain.Add<engine::AudioSource>();
    source.loop = true;
    source.volume = 0.6f;
    rain.Add<RainSound>().backgroundMusicClip = Sounds::Get("rain");
    rain.SetActive(false);
    return rain;
}

}  // namespace content
