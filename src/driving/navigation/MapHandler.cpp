#include "driving/navigation/MapHandler.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/scene/World.h"

namespace {
constexpr float kPlayerPoll = 0.5f;  // seconds between looks for the vehicle
constexpr float kBlinkShown = 0.7f;
constexpr float kBlinkHidden = 0.4f;
constexpr const char* kGoalMarker = "stopp";
}  // namespace

bool MapHandler::MarkGoal(engine::Object* goal) {
    bool marked = false;
    // Looked for among the map's markers: a plain object of that name may stand in a level too.
    for (MapHandler* marker : engine::World::Get().FindAllOfType<MapHandler>())
        if (marker->Name() == kGoalMarker) {
            marker->target = goal;
            marked = true;
        }
    return marked;
}

void MapHandler::OnCreate() {
    renderer = GetObject().Get<engine::MeshRenderer>();
    if (isPlayer || isCamera)
        StartRoutine(WaitForPlayer());
    else
        StartRoutine(Blink());
}

void MapHandler::OnEnable() {
    if (!isCamera || !GameManager::Exists()) return;
    if (engine::Object* player = GameManager::Instance().CurrentPlayer()) target = player;
}

engine::Routine MapHandler::WaitForPlayer() {
    while (!GameManager::Exists() || !GameManager::Instance().CurrentPlayer())
        co_await engine::Seconds{kPlayerPoll};
    target = GameManager::Instance().CurrentPlayer();
}

engine::Routine MapHandler::Blink() {
    for (;;) {
        if (renderer) renderer->SetEnabled(true);
        co_await engine::Seconds{kBlinkShown};
        if (renderer) renderer->SetEnabled(false);
        co_await engine::Seconds{kBlinkHidden};
    }
}

void MapHandler::OnLateFrame() {
    if (!target) return;
    if (isCamera) {
        TurnWithTarget();
        return;
    }
    engine::Transform& own = GetTransform();
    const engine::Vec3 at = target->GetTransform().Position();
    own.SetPosition({at.x, own.Position().y, at.z});
    if (!isPlayer) KeepOnMap();
    TurnWithTarget();
}

void MapHandler::TurnWithTarget() {
    engine::Transform& own = GetTransform();
    const engine::Vec3 euler = own.LocalEulerAngles();
    own.SetLocalEulerAngles({euler.x, target->GetTransform().LocalEulerAngles().y, euler.z});
}

void MapHandler::KeepOnMap() {
    if (!mapCamera) return;
    engine::Transform& own = GetTransform();
    const engine::Vec3 at = own.Position();
    engine::Vec3 view = mapCamera->WorldToViewportPoint(at);
    view.x = std::clamp(view.x, kEdge, 1 - kEdge);
    view.y = std::clamp(view.y, kEdge, 1 - kEdge);
    // Only across the map: the height is what keeps the marker over every road, and it is kept
    // from frame to frame, so a view not yet looking down (before the camera first finds the
    // vehicle) must not leave its depth in it.
    const engine::Vec3 onMap = mapCamera->ViewportToWorldPoint(view);
    own.SetPosition({onMap.x, at.y, onMap.z});
}
