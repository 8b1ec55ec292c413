#include "driving/cameras/CamCollisonWithRay.h"

#include <algorithm>

#include "core/UserPrefs.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kRange = 100;
constexpr float kCloserBy = 0.07f;  // metres a frame while the view is blocked
constexpr float kRiseBy = 0.04f;
// The nearest the chase camera may come; without it the camera would end inside the vehicle.
constexpr float kMinDistance = 1;
constexpr float kRoomBehind = 1;  // metres free behind the camera before it goes back out
constexpr const char* kRoof = "RoofCollider";

}  // namespace

void CamCollisonWithRay::OnLateFrame() {
    if (!UserPrefs::isRestCam) return;
    // The chase camera's own view: while the intro flight shows the level, the camera that draws
    // is another one, and what it sees must not move the chase camera's limits.
    engine::Camera* camera = GetObject().Get<engine::Camera>();
    if (!camera || !camera->Enabled()) return;
    engine::Ray view = camera->ViewportPointToRay({0.5f, 0.5f});
    // What is seen: solid things and the vehicle's roof box; the level's other triggers (stops,
    // prompts) are invisible and block no view.
    const engine::RaycastHit* hit = nullptr;
    auto hits =
        engine::Physics::RaycastAll(view.origin, view.direction, kRange, engine::kAllLayers, true);
    for (const engine::RaycastHit& h : hits)
        if (h.collider && (!h.collider->isTrigger || h.collider->GetObject().Name() == kRoof)) {
            hit = &h;
            break;
        }
    if (!hit) return;
    const std::string& name = hit->collider->GetObject().Name();
    // Said when it changes: once a frame would fill the log by some twenty megabytes an hour.
    if (name != lastSeen) engine::log::Error("{}", name);
    lastSeen = name;

    float& distance = CameraControlPPnew::distance;
    float& height = CameraControlPPnew::height;
    if (name != kRoof) {
        distance = std::max(distance - kCloserBy, kMinDistance);
        height = std::clamp(height + kRiseBy, minHeigh, maxHeight);
        return;
    }
    engine::Object* from = origin.Get();
    if (!from) return;
    // Open air behind the camera is room too: on a mountain there is often nothing to hit.
    engine::RaycastHit back;
    bool room =
        !engine::Physics::Raycast(from->GetTransform().Position(), -view.direction, kRange, back) ||
        back.distance > kRoomBehind;
    if (room && distance < maxDistance) {
        distance = std::clamp(distance + factor, kMinDistance, maxDistance);
        height = std::clamp(height - factor, minHeigh, maxHeight);
    }
}
