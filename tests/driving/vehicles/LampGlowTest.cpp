// A lamp's lens glows as brightly as its light shines, and a dark lamp is switched off.

#include "driving/vehicles/LampGlow.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace {

TEST(LampGlow, TheLensFollowsTheLightsIntensity) {
    engine::World& w = engine::World::Get();
    engine::Object& lamp = w.CreateObject("ReverseLight");
    auto& light = lamp.Add<engine::Light>();
    light.type = engine::Light::Type::Lamp;
    engine::Object& lens = w.CreateObject("Lens", &lamp);
    lens.Add<engine::MeshRenderer>().material = std::make_shared<engine::Material>();
    // The glow component sits on the lens while the light is on its parent, so the two are joined
    // by hand here.
    auto& glow = lens.Add<LampGlow>();
    glow.light = &light;
    glow.glow = {0.8f, 0.8f, 0.6f};
    // The glow's share is intensity over this value, held at 1: 0.4 gives 0.5, and 2 would give
    // 2.5 but shows as 1.
    glow.fullIntensity = 0.8f;

    struct Case {
        float intensity, share;
        bool on;
    };
    // The dark case comes before the half-lit one, so a light that was switched off must also come
    // back on.
    for (Case c :
         {Case{0.8f, 1, true}, Case{0, 0, false}, Case{0.4f, 0.5f, true}, Case{2, 1, true}}) {
        SCOPED_TRACE(c.intensity);
        light.intensity = c.intensity;
        w.Step();
        engine::Vec3 shown = lens.Get<engine::MeshRenderer>()->material->secondColor;
        EXPECT_NEAR(shown.x, 0.8f * c.share, 1e-5f);
        EXPECT_NEAR(shown.z, 0.6f * c.share, 1e-5f);
        EXPECT_EQ(light.Enabled(), c.on);
    }
    EXPECT_EQ(w.Faults(), 0);
}

}  // namespace
