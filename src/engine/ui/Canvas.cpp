/*
 * Puts the root's anchors and pivot at zero, and makes it touchable.
 */
#include "engine/ui/Canvas.h"

namespace engine {

Canvas::Canvas() {
    anchorMin = anchorMax = pivot = Vec2(0);
    touchable = true;
}

}  // namespace engine
