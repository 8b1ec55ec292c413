/*
 * Looks for the vehicle each frame until there is one, then from the next frame copies its local
 * yaw and holds roll at zero.
 */
#include "driving/navigation/MapRotation.h"

#include "core/GameManager.h"

void MapRotation::OnFrame() {
    if (!TargetObject) {
        if (GameManager::Exists()) TargetObject = GameManager::Instance().CurrentPlayer();
        return;
    }
    engine::Transform& own = GetTransform();
    const float yaw = TargetObject->GetTransform().LocalEulerAngles().y;
    own.SetLocalEulerAngles({own.LocalEulerAngles().x, yaw, 0});
}
