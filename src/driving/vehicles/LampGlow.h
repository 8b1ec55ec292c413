#pragma once
/// Makes a lamp's lens glow as brightly as its light shines, for lamps whose light is turned up
/// and down rather than switched (the reversing lamps); the light is off while it is dark.
///
/// Set by content: light, glow (the lens's glow at full intensity), fullIntensity. Sits on an
/// object with a MeshRenderer whose material is the lens's own.

#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"

class LampGlow : public engine::Behaviour {
public:
    engine::Ref<engine::Light> light;
    engine::Vec3 glow{1};
    float fullIntensity = 1;

private:
    void OnLateFrame() override;
};
