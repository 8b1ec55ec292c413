/*
 * Holds pairs of vertex and fragment sources without a version line, which ShaderProgram puts in
 * front along with the defines. In the world pair, TEXTURED and SHADOWS add varyings to both
 * stages, so both must be built with the same defines; WORLD_SPACE and LAMPS change the vertex
 * stage alone. The 3D sources share attribute slots (0 position, 1 normal, 2 colour, 3 uv), while
 * the overlay numbers its own. The sky and blend sources build one covering triangle from
 * gl_VertexID, so they read no vertex attributes and need a draw of three vertices.
 */
#pragma once
/// The renderer's GLSL ES sources. The world is lit and fogged per vertex, which keeps a
/// software rasteriser fast and shows flat facets; the shadow map alone is read per pixel.

namespace engine::shaders {

// The lamp arrays in kWorldVertex spell this number out as 8, so the two must change together. The
// shader loops up to uLampCount without a check of its own, so the count set there must not exceed
// it.
inline constexpr int kMaxLamps = 8;

/// Lighting, haze and the shadow-map position, per vertex.
inline constexpr const char* kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;  // metres
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uLampPositions[8];  // xyz, range
uniform vec3 uLampColors[8];
uniform int uLampCount;
uniform vec4 uFog;  // start, 1 / (end - start), max
uniform vec3 uFogColor;
uniform vec3 uSunHaze;
uniform vec4 uColor;
uniform vec4 uUvTransform;  // offset, scale
uniform float uUnlit;

// Few varyings: the software rasteriser sets each up per triangle.
out vec4 vColor;  // lit colour and alpha; without the sun where shadows may fall
out vec4 vFog;    // colour, amount
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWS
out vec3 vSun;  // what the sun adds where it is not shadowed
out vec3 vShadowPosition;
#endif

void main() {
#ifdef WORLD_SPACE
    vec4 world = vec4(aPosition, 1.0);
    vec3 n = aNormal;
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
#endif
    vec4 albedo = aColor * uColor;

    // Cool light from the sky above, warmer bounce from the ground below.
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#ifdef LAMPS
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = uLampPositions[i].xyz - world.xyz;
        float distance = length(toLamp);
        float falloff = clamp(1.0 - distance / uLampPositions[i].w, 0.0, 1.0);
        float facing = max(dot(n, toLamp / max(distance, 0.001)), 0.0) * 0.75 + 0.25;
        ambient += uLampColors[i] * falloff * falloff * facing;
    }
#endif
    ambient = mix(ambient, vec3(1.0), uUnlit);
    vec3 sun = uSunColor * max(dot(n, uSunDirection), 0.0) * (1.0 - uUnlit);
#ifdef SHADOWS
    vColor = vec4(albedo.rgb * ambient, albedo.a);
    vSun = albedo.rgb * sun;
    vShadowPosition = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
#else
    vColor = vec4(albedo.rgb * (ambient + sun), albedo.a);
#endif

    vec3 toVertex = world.xyz - uCameraPosition;
    float distance = length(toVertex);
    // The haze warms where one looks towards the sun.
    float sunward = max(dot(toVertex, uSunDirection) / max(distance, 0.001), 0.0);
    sunward *= sunward * sunward;
    vFog = vec4(mix(uFogColor, uSunHaze, sunward),
                clamp((distance - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z);
#ifdef TEXTURED
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Adds the sun's share back, scaled by the shadow map, then the texture, the emission and last the
// haze, so distance hides glowing surfaces too. The texture scales alpha as well, but the haze
// leaves alpha alone. A point outside the map counts as fully sunlit, and the fade hides the seam:
// at s.x = 0.05 the shadow has half its strength (0.05 * 10), and from 0.1 inwards all of it.
// uShadowMap is a comparison sampler, so its texture must have depth comparison turned on.
inline constexpr const char* kWorldFragment = R"(
precision mediump float;
precision highp sampler2DShadow;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uEmission;

in vec4 vColor;
in vec4 vFog;
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef SHADOWS
in vec3 vSun;
in highp vec3 vShadowPosition;  // half floats would blur the depth it is compared at
#endif

out vec4 fragColor;

void main() {
    vec4 color = vColor;
#ifdef SHADOWS
    highp vec3 s = vShadowPosition;
    float sunlit = 1.0;
    if (all(greaterThan(s, vec3(0.0))) && all(lessThan(s, vec3(1.0)))) {
        // One filtered tap: the sampler compares four texels and blends them. The shadow
        // fades out towards the border of the map.
        vec2 edge = min(s.xy, 1.0 - s.xy);
        float fade = clamp(min(edge.x, edge.y) * 10.0, 0.0, 1.0);
        sunlit = mix(1.0, texture(uShadowMap, s), fade);
    }
    color.rgb += vSun * sunlit;
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
    fragColor = vec4(mix(color.rgb + uEmission, vFog.rgb, vFog.a), color.a);
}
)";

// Position is all it reads, so meshes laid out for the world shader can be drawn with it
// unchanged. uViewProjection is the light's here; ShadowCache sets uModel to the identity because
// its scenery is already in world space.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Depth is written without any help from the shader, and the targets from MakeDepthTarget have no
// colour to fill. The empty stage is still needed, as a GLSL ES program does not link without one.
inline constexpr const char* kDepthFragment = R"(
precision mediump float;
void main() {}
)";

/// A triangle over the whole view at the far plane, coloured by the direction it looks.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The direction is normalised again because interpolating across the triangle shortens it. Both
// halves meet at uHorizon when d.y is 0, so there is no seam; going down, uBelow is reached in
// full at d.y = -1/6. The power of 0.6 lifts the zenith colour quickly: at d.y = 0.25 it already
// makes up about 44 percent. The sun's disc is full within about 1.4 degrees of its centre and
// gone by 2.0, inside a wide glow scaled by uSunGlow.
inline constexpr const char* kSkyFragment = R"(
precision highp float;  // directions and the sun disc need full floats
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunGlow;
in vec3 vDirection;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDirection);
    vec3 color = d.y > 0.0 ? mix(uHorizon, uZenith, pow(d.y, 0.6))
                           : mix(uHorizon, uBelow, clamp(-d.y * 6.0, 0.0, 1.0));
    float toSun = max(dot(d, uSunDirection), 0.0);
    color += uSunColor * (pow(toSun, 24.0) * uSunGlow + smoothstep(0.9994, 0.9997, toSun));
    fragColor = vec4(color, 1.0);
}
)";

/// Particles and lines: unlit, coloured per vertex, fogged, optionally a soft round sprite.
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uFog;
out vec4 vColor;
out vec2 vUv;
out float vFog;
void main() {
    vColor = aColor;
    vUv = aUv;
    vFog = clamp((length(aPosition - uCameraPosition) - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The output is premultiplied, so one blend function (one, one minus source alpha) can serve both
// kinds of sprite: with uAdditive at 1 the alpha becomes 0 and the colour is purely added. With
// uRound at 1 a sprite is solid out to half its radius and clear at the rim; at r = 0.75 it keeps
// half its alpha. With uRound at 0 the uv has no effect, which suits lines.
inline constexpr const char* kSpriteFragment = R"(
precision mediump float;
uniform float uRound;
uniform vec3 uFogColor;
uniform float uAdditive;
in vec4 vColor;
in vec2 vUv;
in float vFog;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float alpha = vColor.a * mix(1.0, 1.0 - smoothstep(0.5, 1.0, r), uRound);
    // Glowing sprites fade into the haze; covering ones take its colour.
    vec3 color = mix(mix(vColor.rgb, uFogColor, vFog), vColor.rgb * (1.0 - vFog), uAdditive);
    fragColor = vec4(color * alpha, alpha * (1.0 - uAdditive));
}
)";

/// The 2D overlay: pixels from the bottom left, premultiplied colours.
inline constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Both factors have to be premultiplied for the product to be so. A white, opaque texel leaves the
// vertex colour as it is.
inline constexpr const char* kOverlayFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

/// The previous picture laid over the new one, for motion blur.
inline constexpr const char* kBlendVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uUvRect holds the offset and size of the view's part of the old picture: for a right half, (0.5,
// 0, 0.5, 1), the middle of the view reads u = 0.75. The old alpha is dropped and uAmount takes
// its place, so under ordinary alpha blending 0.3 keeps 30 percent of the old picture over 70 of
// the new.
inline constexpr const char* kBlendFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uUvRect;
uniform float uAmount;
in vec2 vUv;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uTexture, uUvRect.xy + vUv * uUvRect.zw).rgb, uAmount);
}
)";

}  // namespace engine::shaders
