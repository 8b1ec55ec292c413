/*
 * Copies the main camera's position plus the offset, leaving rotation alone; without a camera
 * nothing moves.
 */
#include "content/worlds/FollowMainCamera.h"

#include "engine/render/Camera.h"

namespace content {

void FollowMainCamera::Follow() {
    if (engine::Camera* camera = engine::Camera::Main())
        GetTransform().SetPosition(camera->GetTransform().Position() + offset);
}

}  // namespace content
