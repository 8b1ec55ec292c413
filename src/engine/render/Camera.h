#pragma once
/// A view of the world: its lens, the part of the screen it fills and what it shows behind the
/// world. Cameras are drawn in order of depth; the one tagged "MainCamera" is the main one.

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
    /// The ray from the camera through a screen pixel (x, y from the bottom left).
    Ray ScreenPointToRay(Vec2 pixel) const;
    Ray ViewportPointToRay(Vec2 fraction) const;
};

}  // namespace engine
