/*
 * Shows the current vehicle's model on the garage stand and keeps a camera fitted to a widget's
 * rectangle. The view is worked out anew each late frame, so it follows changes of screen size or
 * layout.
 */
#include "menus/garage/CarStandController.h"

#include <algorithm>
#include <cmath>

#include "core/UserPrefs.h"

void CarStandController::enableCarAt(int carIndex) {
    for (int i = 0; i < static_cast<int>(CarsOnStand.size()); ++i)
        if (engine::Object* car = CarsOnStand[static_cast<size_t>(i)].Get())
            car->SetActive(i == carIndex);
}

void CarStandController::OnStart() {
    // Vehicle numbers start at 1, model indices at 0.
    enableCarAt(UserPrefs::currentVehicle - 1);
}

void StandView::OnLateFrame() {
    engine::Camera* view = camera.Get();
    engine::Widget* place = frame.Get();
    const float screenW = static_cast<float>(engine::Camera::ScreenWidth());
    const float screenH = static_cast<float>(engine::Camera::ScreenHeight());
    if (!view || !place || screenW <= 0 || screenH <= 0) return;
    const engine::Vec4 rect = place->PixelRect();
    if (rect.z <= 0 || rect.w <= 0) return;
    view->viewport = {rect.x / screenW, rect.y / screenH, rect.z / screenW, rect.w / screenH};
    // The sphere fits where the narrower of the two half-angles of the view reaches it.
    const float halfHeight = view->fieldOfView * 0.5f * engine::kDegToRad;
    const float halfWidth = std::atan(std::tan(halfHeight) * rect.z / rect.w);
    // The view's edge touches the sphere at this distance. With radius 3 and a 60 degree view, a
    // square frame gives 3 / sin 30° = 6; a frame half as wide as high narrows the half-angle to
    // about 16° and moves the camera back to about 10.8.
    const float distance = radius / std::sin(std::min(halfHeight, halfWidth));
    engine::Transform& eye = view->GetTransform();
    eye.SetEulerAngles({pitch, yaw, 0});
    eye.SetPosition(target - eye.Forward() * distance);
}
