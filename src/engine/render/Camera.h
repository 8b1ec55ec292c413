#pragma once
/// A view of the world: its lens, the part of the screen it fills, which layers it shows and what
/// it shows behind them. Cameras are drawn in order of depth; the one tagged "MainCamera" is the
/// main one.
///
/// The world is layer 0: every mesh is on it unless content says otherwise, and particles and
/// lines belong to it. A camera draws the layers of its cullingMask, so a map's own shapes on
/// another layer are seen by the map's camera alone.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// A half line, for picking and aiming.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
public:
    enum class Clear { Sky, Color, DepthOnly, Nothing };

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;   // metres
    float farClip = 1000;
    Vec4 viewport{0, 0, 1,
                  1};  // x, y, width, height as fractions of the screen, from the bottom left
    float depth = 0;   // lower depths are drawn first
    Clear clear = Clear::Sky;
    Vec3 background{0.1f, 0.13f, 0.24f};  // for Clear::Color
    bool drawShadows = true;
    bool motionBlur = false;
    float motionBlurAmount = 0.55f;  // share of the previous picture kept, 0..1
    /// A parallel view, as a map's: orthographicSize is half its height in metres. Its nearClip
    /// may be negative, so that it also sees what lies above it.
    bool orthographic = false;
    float orthographicSize = 5;
    uint32_t cullingMask = kWorldLayer;  // one bit per layer drawn
    bool haze = true;                    // the scene's haze with distance; a map has none

    static constexpr uint32_t kWorldLayer = 1u;
    static constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

    /// The main camera: the first active one tagged "MainCamera", else the first active one.
    static Camera* Main();

    /// The screen all cameras draw to, in pixels; the renderer sets it every picture.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

    /// This camera's part of the screen in pixels: x, y, width, height.
    Vec4 PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Pixels from the bottom left of the screen, and z the distance in front of the camera
    /// (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Fractions of this camera's rectangle, and z as above.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// The point at those fractions of the rectangle and z in front of the camera: the inverse
    /// of WorldToViewportPoint.
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    /// The ray from the camera through a screen pixel (x, y from the bottom left).
    Ray ScreenPointToRay(Vec2 pixel) const;
    Ray ViewportPointToRay(Vec2 fraction) const;

private:
    /// Half the view's width and height at that distance in front of the camera.
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
