#pragma once
/// The light and air of a scene: sky, haze, ambient light and shadows. Content sets them when it
/// builds a scene; the renderer reads them every picture.

#include "engine/math/Math.h"

namespace engine {

struct RenderSettings {
    Vec3 skyZenith{0.25f, 0.45f, 0.82f};
    Vec3 skyHorizon{0.78f, 0.85f, 0.94f};  // also the haze, so that far hills melt into it
    Vec3 skyBelowHorizon{0.62f, 0.68f, 0.76f};
    float sunGlow = 0.35f;  // brightness of the halo around the sun on the sky

    // Light that reaches what the sun does not: cool from the sky, warmer from the ground.
    Vec3 ambientSky{0.55f, 0.62f, 0.78f};
    Vec3 ambientGround{0.42f, 0.39f, 0.36f};

    bool fog = true;
    float fogStart = 40;  // metres from the camera where haze begins
    float fogEnd = 700;   // where it reaches fogMax
    float fogMax = 0.9f;

    float shadowDistance = 60;  // shadows are cast and received this far in front of the camera

    /// The settings of the scene being shown.
    static RenderSettings& Active() {
        static RenderSettings active;
        return active;
    }
};

}  // namespace engine
