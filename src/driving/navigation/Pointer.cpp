/*
 * Takes the vehicle at creation, then each frame checks for a replacement before copying position
 * and turn.
 */
#include "driving/navigation/Pointer.h"

#include "core/GameManager.h"

void Pointer::OnCreate() {
    if (GameManager::Exists()) TargetObject = GameManager::Instance().CurrentPlayer();
    tookVehicle = bool(TargetObject);
}

void Pointer::OnFrame() {
    // With no vehicle at creation, none is looked for later. While the game has no current
    // vehicle, the last target is kept.
    if (tookVehicle && GameManager::Exists())
        if (engine::Object* current = GameManager::Instance().CurrentPlayer())
            if (current != TargetObject.Get()) TargetObject = current;
    if (!TargetObject) return;
    const engine::Transform& target = TargetObject->GetTransform();
    const engine::Vec3 at = target.Position();
    GetTransform().SetPosition({at.x, GetTransform().Position().y, at.z});
    const engine::Vec3 turn = target.LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({turn.x, turn.y, 0});
}
