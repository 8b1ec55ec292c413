/*
 * Adds a fixed step per frame, so the strip's pace follows the frame rate.
 */
#include "driving/navigation/DirectionArrows.h"

void DirectionArrows::OnFrame() {
    val += speed;
    if (engine::MeshRenderer* r = renderer.Get(); r && r->material)
        r->material->textureOffset = {val, 0};
}
