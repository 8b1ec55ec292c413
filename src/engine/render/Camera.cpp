/*
 * Converts between world space, viewport fractions and screen pixels for a camera in a left-handed
 * space that looks along +z. The screen size is shared by all cameras; each takes its part of it
 * through PixelRect, from which Aspect and then the projection follow. Points go out through the
 * view and projection matrices, and come back through HalfExtentAt and the camera's transform.
 */
#include "engine/render/Camera.h"

#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr int kDefaultScreenWidth = 1280;
constexpr int kDefaultScreenHeight = 720;
int screenWidth = kDefaultScreenWidth;
int screenHeight = kDefaultScreenHeight;

}  // namespace

// Prefers an enabled camera with the tag, then the first enabled one, and gives null when there is
// none. The world is searched on each call.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : World::Get().FindAllOfType<Camera>()) {
        if (!camera->Enabled()) continue;
        if (camera->GetObject().HasTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

void Camera::SetScreenSize(int width, int height) {
    // At least one pixel, so a window of size 0 does not give the cameras an empty screen to
    // divide by.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

int Camera::ScreenWidth() {
    return screenWidth;
}

int Camera::ScreenHeight() {
    return screenHeight;
}

// The viewport holds x, y, width and height as fractions: (0.5, 0, 0.5, 1) on 1280 x 720 gives
// (640, 0, 640, 720), the right half.
Vec4 Camera::PixelRect() const {
    const Vec2 screen(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.z * screen.x,
            viewport.w * screen.y};
}

float Camera::Aspect() const {
    const Vec4 rect = PixelRect();
    return rect.w > 0 ? rect.z / rect.w : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Scale on a camera's object must not squash the view.
    return glm::inverse(glm::translate(Mat4(1), t.Position()) * glm::mat4_cast(t.Rotation()));
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the view's height: 5 at an aspect of 16:9 gives a half width of
        // about 8.89.
        const float halfWidth = orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip,
                               farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

// Half the width and height of the view at a depth. An orthographic view ignores the distance;
// with a 60 degree field of view, 10 units away, the half height is tan(30°) x 10, about 5.77.
Vec2 Camera::HalfExtentAt(float distance) const {
    if (orthographic) return Vec2(orthographicSize * Aspect(), orthographicSize);
    const float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
    return Vec2(tanHalf * Aspect(), tanHalf) * distance;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // Behind the camera w is negative and the division mirrors x and y; z tells callers so.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // Maps -1..1 to 0..1, so the centre is 0.5. The z returned is the distance along the view
    // direction, not the clip depth, and ViewportToWorldPoint takes it back in that form.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    const Vec2 ndc = Vec2(viewportPoint) * 2.0f - 1.0f;
    const Vec3 local(ndc * HalfExtentAt(viewportPoint.z), viewportPoint.z);
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Vec4 rect = PixelRect();
    return {rect.x + v.x * rect.z, rect.y + v.y * rect.w, v.z};
}

Ray Camera::ViewportPointToRay(Vec2 fraction) const {
    const Vec2 ndc = fraction * 2.0f - 1.0f;
    if (orthographic) {
        const Vec3 direction = GetTransform().Forward();
        return {ViewportToWorldPoint(Vec3(fraction, nearClip)), direction};
    }
    const float tanHalf = std::tan(fieldOfView * kDegToRad * 0.5f);
    const Vec3 local = glm::normalize(Vec3(ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1));
    const Transform& t = GetTransform();
    const Vec3 direction = t.Rotation() * local;
    // Starts the ray on the near plane. local.z is the cosine of the angle to the view direction,
    // so the way there is longer off centre: near 0.4 and cosine 0.8 give 0.5.
    return {t.Position() + direction * (nearClip / local.z), direction};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec4 rect = PixelRect();
    // Undoes the mapping of WorldToScreenPoint: with a rect starting at 640 and 640 wide, pixel
    // 960 is fraction 0.5. The rect must not be empty, as its size is the divisor.
    return ViewportPointToRay({(pixel.x - rect.x) / rect.z, (pixel.y - rect.y) / rect.w});
}

}  // namespace engine
