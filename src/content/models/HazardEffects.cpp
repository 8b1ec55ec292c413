/*
 * Builds effects as small object trees: a root named after its template, particle emitters hung
 * below it, and for the blast and the wreck a lamp on the root itself. RegisterHazardEffects hands
 * the builders to World, which can then make an effect by name. A builder takes a particle preset,
 * overrides some of its fields and passes the result to Emitter. The explosion's root also carries
 * a timer for its removal, which the wreck's fire does not get here.
 */
#include "content/models/HazardEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "driving/effects/WorldEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "traffic/editor/TexturaAnimada.h"

namespace content {
namespace {

using engine::Object;
using engine::ParticleSettings;
using engine::World;

// Has to stay longer than the smoke's 2.2 second lifetime, or the last puffs would vanish before
// they have faded.
constexpr float kExplosionSeconds = 2.5f;  // the flash, the fireball and its smoke

// Hangs one emitter below the parent. The settings come by value and are copied in here, so a
// caller finishes its changes before the call; later edits to its own variable have no effect.
engine::ParticleSystem& Emitter(World& world, Object& parent, const char* name,
                                ParticleSettings settings) {
    auto& particles = world.CreateObject(name, &parent).Add<engine::ParticleSystem>();
    particles.settings = settings;
    return particles;
}

// The blast's flipbook: a sheet of eight cells, four along u and two along v, stepped through in
// the flipbook's half second of life.
constexpr int kBlastRows = 4, kBlastColumns = 2;
constexpr float kBlastCellsPerSecond = 16;
constexpr int kBlastCellPixels = 64;
constexpr float kBlastSize = 9;  // metres across
constexpr float kBlastRise = 2;  // metres over the blast's middle, clear of the body round it

/// The sheet's cells in the order the flipbook shows them: a white-hot heart that swells into an
/// orange ball and fades away.
std::shared_ptr<engine::Texture> BlastSheet() {
    // Painted on the first call only; later explosions share this one texture, so a change to it
    // would show on all of them.
    static const std::shared_ptr<engine::Texture> sheet = [] {
        auto image = std::make_shared<engine::Image>();
        image->width = kBlastRows * kBlastCellPixels;
        image->height = kBlastColumns * kBlastCellPixels;
        image->rgba.assign(size_t(image->width) * size_t(image->height) * 4, 0);
        const float half = kBlastCellPixels / 2.0f;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                // The flipbook's cell (row, column) spans u from (row - 1) / rows and v from
                // (columns - column) / columns.
                const int row = x / kBlastCellPixels;
                // Image rows are counted from y = 0, and column 0 lies in the second half of them:
                // y = 100 gives 2 - 1 - 1 = 0, y = 10 gives 1.
                const int column = kBlastColumns - 1 - y / kBlastCellPixels;
                // Age of the cell, 0 for the first to 1 for the eighth: column 1, row 3 gives (1 *
                // 4 + 3) / 7 = 1.
                const float t = float(column * kBlastRows + row) / (kBlastRows * kBlastColumns - 1);
                // The half pixel measures from pixel centres, so the offsets run evenly from -31.5
                // to 31.5 and the ball sits in the middle of its cell.
                const float dx = float(x % kBlastCellPixels) + 0.5f - half;
                const float dy = float(y % kBlastCellPixels) + 0.5f - half;
                // Grows from 17.6 to 30.4 pixels. It must stay below the half cell of 32, or the
                // ball would be cut off at the cell's edge.
                const float radius = half * (0.55f + 0.4f * t);
                const float d = std::sqrt(dx * dx + dy * dy) / radius;
                if (d >= 1) continue;
                // In the first cell the core stays at full heat out to d = 0.375, where 0.625 *
                // 1.6 = 1; in the last cell even the centre reaches only 0.4.
                const float heat = std::clamp((1 - d) * (1.6f - 1.2f * t), 0.0f, 1.0f);
                // Fades towards the rim and with age. At t = 1 the power is 0, so the last cell is
                // wholly transparent and the flipbook ends on nothing.
                const float alpha = (1 - d * d) * std::pow(1 - t, 1.2f) * (0.6f + 0.4f * heat);
                uint8_t* px = &image->rgba[(size_t(y) * size_t(image->width) + size_t(x)) * 4];
                px[0] = 255;
                px[1] =
                    uint8_t(255 * std::clamp(0.35f + 0.65f * heat, 0.0f, 1.0f) * (1 - 0.4f * t));
                // The cube drops blue much faster than green as heat falls, which turns white into
                // orange: heat 0.5 leaves blue at 0.1 but green still near 0.68 before ageing.
                px[2] = uint8_t(255 * std::clamp(0.8f * heat * heat * heat, 0.0f, 1.0f));
                px[3] = uint8_t(255 * std::clamp(alpha, 0.0f, 1.0f));
            }
        }
        auto texture = std::make_shared<engine::Texture>();
        texture->image = std::move(image);
        texture->repeat = false;
        return texture;
    }();
    return sheet;
}

/// A flat card that turns its face to the camera and flips through the blast's cells. The
/// flipbook turns the card's -y to the camera; the card is lit from both faces all the same.
void Blast(World& world, Object& parent) {
    Object& card = world.CreateObject("Blast", &parent);
    card.GetTransform().SetLocalPosition({0, kBlastRise, 0});
    engine::MeshBuilder b;
    const float h = kBlastSize / 2;
    // The same four corners wound both ways, giving one face along +y and one along -y.
    b.Quad({-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
    b.Quad({-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h});
    auto& r = card.Add<engine::MeshRenderer>();
    r.mesh = b.Build();
    auto material = std::make_shared<engine::Material>();
    material->unlit = true;
    material->transparent = true;
    material->texture = BlastSheet();
    r.material = std::move(material);
    r.castShadows = false;
    auto& book = card.Add<TexturaAnimada>();
    book.QTD_Linhas = kBlastRows;
    book.QTD_Colunas = kBlastColumns;
    book.Frequencia = kBlastCellsPerSecond;
}

// The flipbook, sparks, fireball and smoke all start together with the root. The lamp sits on the
// root, so it lasts until the root is removed.
Object& Explosion(World& world) {
    Object& root = world.CreateObject("explosion");
    Blast(world, root);
    ParticleSettings sparks = ParticleSettings::Sparks();
    sparks.burst = 120;
    sparks.speed = 11;
    sparks.coneAngle = 90;
    sparks.startSize = 0.14f;
    Emitter(world, root, "Sparks", sparks);
    ParticleSettings ball = ParticleSettings::Fire();
    // No steady flow and no loop: the whole ball comes from the single burst of 70. The smoke
    // below is set up the same way.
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

// Unlike the explosion it gets no timer, so whoever creates the fire has to remove it.
Object& WreckFire(World& world) {
    Object& root = world.CreateObject("Fire1");
    ParticleSettings fire = ParticleSettings::Fire();
    fire.emitBox = {1.2f, 0.2f, 2.0f};
    fire.startSize = 0.9f;
    Emitter(world, root, "Flames", fire);
    ParticleSettings smoke = ParticleSettings::Smoke();
    // With a lifetime of 3 seconds, about 14 * 3 = 42 puffs are in the air once the column is
    // established.
    smoke.emitRate = 14;
    smoke.startSize = 0.8f;
    smoke.endSize = 3;
    smoke.lifetime = 3;
    smoke.startColor = {0.18f, 0.18f, 0.2f, 0.6f};
    smoke.endColor = {0.4f, 0.4f, 0.42f, 0};
    // The positive y makes the smoke rise, and the small x makes it lean to one side.
    smoke.gravity = {0.3f, 1.2f, 0};
    Emitter(world, root, "Smoke", smoke);
    auto& glow = root.Add<engine::Light>();
    glow.type = engine::Light::Type::Lamp;
    glow.color = {1.0f, 0.55f, 0.2f};
    glow.intensity = 1.2f;
    glow.range = 8;
    return root;
}

// One size scales counts, speeds and particle sizes together: size 2 gives 120 drops at speed 8
// and 60 puffs of spray at speed 3. The counts are cut to whole numbers, so a very small size can
// leave no particles.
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

// Needs to run before anything asks World for these names. The splashes go through lambdas because
// a template builder receives only the world, while Splash also needs a name and a size.
void RegisterHazardEffects() {
    World::RegisterTemplate("explosion", Explosion);
    World::RegisterTemplate("Fire1", WreckFire);
    World::RegisterTemplate(
        kPlungeSplash, [](World& world) -> Object& { return Splash(world, kPlungeSplash, 2); });
    World::RegisterTemplate("Jump Water",
                            [](World& world) -> Object& { return Splash(world, "Jump Water", 1); });
}

}  // namespace content
