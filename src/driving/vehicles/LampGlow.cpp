#include "driving/vehicles/LampGlow.h"

#include "engine/render/MeshRenderer.h"

void LampGlow::OnLateFrame() {
    const engine::Light* lamp = light.Get();
    auto* lens = GetObject().Get<engine::MeshRenderer>();
    if (!lamp || !lens || !lens->material || fullIntensity <= 0) return;
    lens->material->secondColor = glow * engine::Clamp01(lamp->intensity / fullIntensity);
}
