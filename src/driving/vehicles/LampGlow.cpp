#include "driving/vehicles/LampGlow.h"

#include "engine/render/MeshRenderer.h"

void LampGlow::OnLateFrame() {
    engine::Light* lamp = light.Get();
    auto* lens = GetObject().Get<engine::MeshRenderer>();
    if (!lamp || !lens || !lens->material || fullIntensity <= 0) return;
    lens->material->secondColor = glow * engine::Clamp01(lamp->intensity / fullIntensity);
    // A dark lamp is switched off, so that it takes none of the few lamps a mesh is lit by.
    lamp->SetEnabled(lamp->intensity > 0);
}
