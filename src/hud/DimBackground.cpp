/*
 * Switches the backdrop by enabling or disabling every behaviour on the tagged object, then moves
 * it in z alone, keeping its x and y.
 */
#include "hud/DimBackground.h"

#include "engine/scene/World.h"

namespace {

constexpr float kOnDepth = 0;
constexpr float kOffDepth = 1;

}  // namespace

void DimBackground::Set(bool on) {
    engine::Object* backdrop = engine::FindWithTag(kTag);
    if (!backdrop) return;
    for (const auto& widget : backdrop->Behaviours()) widget->SetEnabled(on);
    engine::Vec3 position = backdrop->GetTransform().LocalPosition();
    position.z = on ? kOnDepth : kOffDepth;
    backdrop->GetTransform().SetLocalPosition(position);
}
