/*
 * Places the main camera at this object's pose with its SmoothFollow off, then turns the follow on
 * again after kHold seconds.
 */
#include "driving/cameras/CamPos1.h"

#include "driving/cameras/SmoothFollow.h"
#include "engine/render/Camera.h"

namespace {

SmoothFollow* ChaseCamera() {
    engine::Camera* main = engine::Camera::Main();
    return main ? main->GetObject().Get<SmoothFollow>() : nullptr;
}

}  // namespace

void CamPos1::OnStart() {
    engine::Camera* main = engine::Camera::Main();
    if (!main) return;
    // While enabled, the follow would move the camera off this pose in its next late frame.
    if (SmoothFollow* follow = ChaseCamera()) follow->SetEnabled(false);
    main->GetTransform().SetPosition(GetTransform().Position());
    main->GetTransform().SetRotation(GetTransform().Rotation());
    Invoke(kHold, [this] { EnableSmooth(); });
}

void CamPos1::EnableSmooth() {
    if (SmoothFollow* follow = ChaseCamera()) follow->SetEnabled(true);
}
