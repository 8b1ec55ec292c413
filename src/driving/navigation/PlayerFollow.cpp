#include "driving/navigation/PlayerFollow.h"

#include "core/GameManager.h"

namespace {
constexpr float kStraightDown = 90;  // degrees of pitch
}  // namespace

void PlayerFollow::OnCreate() {
    // The map's view turns with the vehicle alone, whatever it was built under.
    GetObject().SetParent(nullptr);
}

void PlayerFollow::OnFrame() {
    if (!p) {
        if (GameManager::Exists()) p = GameManager::Instance().CurrentPlayer();
        return;
    }
    const engine::Transform& vehicle = p->GetTransform();
    GetTransform().SetPosition(vehicle.Position() + engine::Vec3(0, kHeight, 0));
    GetTransform().SetEulerAngles({kStraightDown, vehicle.EulerAngles().y, 0});
}
