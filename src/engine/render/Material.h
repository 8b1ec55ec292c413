#pragma once
/// How a surface looks: colours, an optional texture, and whether light and blending apply.
/// Content makes a few and shares them; changing one changes every mesh that uses it.

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Material {
    Vec4 color{1};                     // multiplies the vertex colours and the texture
    Vec3 secondColor{0};               // glow added after lighting: lit windows, lamp glass
    std::shared_ptr<Texture> texture;  // none: vertex colours alone
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    bool unlit = false;        // shown at its own colour whatever the light (signs, screens)
    bool transparent = false;  // blended by the colour's alpha, drawn after the solid world
};

}  // namespace engine
