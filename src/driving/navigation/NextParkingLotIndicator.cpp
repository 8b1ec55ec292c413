/*
 * Projects the bay onto the screen each frame, takes the bearing from the arrow's own centre to
 * that point and eases the arrow's local rotation towards it. The distance kept from the frame
 * before chooses the sense of the turn. Both objects are looked up again whenever the bay is gone
 * or inactive, or the car is missing.
 */
#include "driving/navigation/NextParkingLotIndicator.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

namespace {

float PlanarDistance(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(engine::Vec2(a.x - b.x, a.y - b.y));
}

}  // namespace

void NextParkingLotIndicator::FindThem() {
    target = engine::FindWithTag("ParkingLot");
    car = engine::FindWithTag("Player2");
}

void NextParkingLotIndicator::OnEnable() {
    FindThem();
    if (engine::Object* c = car.Get())
        previousDistance = PlanarDistance(c->GetTransform().Position(), GetTransform().Position());
}

void NextParkingLotIndicator::OnFrame() {
    engine::Object* bay = target.Get();
    if (!bay || !bay->ActiveInHierarchy() || !car) FindThem();
    bay = target.Get();
    engine::Object* vehicle = car.Get();
    engine::Camera* camera = engine::Camera::Main();
    auto* widget = GetObject().Get<engine::Widget>();
    if (!bay || !vehicle || !camera || !widget) return;
    const engine::Vec3 s = camera->WorldToScreenPoint(bay->GetTransform().Position());
    const float d =
        glm::distance(bay->GetTransform().Position(), vehicle->GetTransform().Position());
    const engine::Vec2 from = widget->PixelCenter();
    // A bay level with the arrow and to its right gives 0 - 180 = -180, half a turn from the
    // sprite's resting direction.
    const float a =
        std::atan2(s.y - from.y, s.x - from.x) * engine::kRadToDeg - float(FacingDirection::LEFT);
    // Drawing nearer turns one way about the screen's normal, drawing away the other.
    const engine::Vec3 axis = d <= previousDistance ? engine::kForward : -engine::kForward;
    const engine::Quat wanted = glm::angleAxis(a * engine::kDegToRad, axis);
    // The share is capped at 1 so that a long frame cannot overshoot: 0.02 s goes 0.2 of the way.
    GetTransform().SetLocalRotation(
        glm::slerp(GetTransform().LocalRotation(), wanted,
                   std::min(1.0f, engine::Time::DeltaTime() * kTurnRate)));
    previousDistance = d;
}
