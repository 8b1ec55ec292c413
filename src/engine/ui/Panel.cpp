/*
 * Draws the background as one plain rectangle, its opacity scaled by the layout's alpha.
 */
#include "engine/ui/Panel.h"

namespace engine {

void Panel::Emit(UiBatch& batch) {
    if (background.w <= 0) return;
    EmitImage(batch, nullptr, {.min = layout.min, .max = layout.max},
              Color(Vec3(background), background.w * layout.alpha));
}

}  // namespace engine
