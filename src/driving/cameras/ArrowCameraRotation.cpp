#include "driving/cameras/ArrowCameraRotation.h"

#include <algorithm>

#include "core/ConstantsNew.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/CamControllerLocalize.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/CarRayCast.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

constexpr float kNearWall = 2;         // metres: a sensor reading below this is a close wall
constexpr float kMinDistance = 1.16f;  // the chase distance and height with a wall close behind
constexpr float kMinHeight = 3.68f;
constexpr float kPushedIn = 1.3f;   // metres the camera target moves off a close wall
constexpr float kEaseBack = 0.01f;  // metres a frame back to the middle
constexpr float kSideTurn = 10;     // degrees away from a wall beside the vehicle

// A sensor without a reading is an open road.
float Reading(const engine::Ref<CarRayCast>& sensor) {
    const CarRayCast* s = sensor.Get();
    return s ? s->distance : CarRayCast::kRange;
}

engine::Ref<CarRayCast> SensorOf(engine::Object& car, const char* name) {
    engine::Object* o = car.FindInChildren(name);
    return o ? o->Get<CarRayCast>() : nullptr;
}

}  // namespace

void ArrowCameraRotation::OnStart() {
    smoothFollow = engine::World::Get().FindOfType<SmoothFollow>();
    FollowPlayer();
}

void ArrowCameraRotation::FollowPlayer() {
    car = GameManager::Instance().CurrentPlayer();
    engine::Object* vehicle = car.Get();
    emptyBody = nullptr;
    front = back = left = right = nullptr;
    if (!vehicle) return;
    emptyBody = vehicle->FindInChildren("EmptyBody");
    front = SensorOf(*vehicle, "front");
    back = SensorOf(*vehicle, "back");
    left = SensorOf(*vehicle, "left");
    right = SensorOf(*vehicle, "right");
}

void ArrowCameraRotation::OnFrame() {
    // A try-again gives the player a new vehicle, whose sensors the view must read.
    if (car.Get() != GameManager::Instance().CurrentPlayer()) FollowPlayer();
    if (UserPrefs::isRestCam)
        ChaseView();
    else
        HeadView();
}

void ArrowCameraRotation::ChaseView() {
    engine::Object* target = emptyBody.Get();
    SmoothFollow* follow = smoothFollow.Get();
    if (!target || !follow) return;
    engine::Transform& body = target->GetTransform();

    if (Reading(right) < kNearWall)
        body.SetLocalEulerAngles({0, isDefauilView ? kSideTurn : 180 - kSideTurn, 0});
    else if (Reading(left) < kNearWall)
        body.SetLocalEulerAngles({0, isDefauilView ? 360 - kSideTurn : 180 + kSideTurn, 0});

    // The tests run in this order even when a limit is below its floor, so the floor wins only
    // while a wall is near.
    float r = Reading(isDefauilView ? back : front);
    follow->d = r < kMinDistance ? kMinDistance : std::min(r, CameraControlPPnew::distance);
    follow->h = r < kMinHeight ? kMinHeight : std::min(r, CameraControlPPnew::height);

    // Off a close wall the target moves forward (or back) and eases to the middle again; only its
    // position along the vehicle changes.
    auto pushed = [&](float z, float from, float to) {
        engine::Vec3 p = body.LocalPosition();
        p.z = std::clamp(z, from, to);
        body.SetLocalPosition(p);
    };
    if (SteerNew::accelDown) {
        body.SetLocalEulerAngles({0, 0, 0});
        isDefauilView = true;
        GetTransform().SetLocalEulerAngles({90, 0, 0});
        if (Reading(back) < kNearWall) {
            pushed(-kPushedIn, -kPushedIn, 0);
            follow->h = kMinHeight;
            follow->d = kMinDistance;
        }
        pushed(body.LocalPosition().z + kEaseBack, -kPushedIn, 0);
    } else if (SteerNew::backDown) {
        body.SetLocalEulerAngles({0, 180, 0});
        GetTransform().SetLocalEulerAngles({90, 180, 0});
        isDefauilView = false;
        if (Reading(front) < kNearWall) {
            pushed(kPushedIn, 0, kPushedIn);
            follow->h = kMinHeight;
            follow->d = kMinDistance;
        }
        pushed(body.LocalPosition().z - kEaseBack, 0, kPushedIn);
    }
}

void ArrowCameraRotation::HeadView() {
    engine::Object* vehicle = car.Get();
    if (!ConstantsNew::isNearCamView || !vehicle) {
        GetTransform().SetLocalEulerAngles({90, 0, 0});
        return;
    }
    auto* points = vehicle->Get<CamControllerLocalize>();
    engine::Camera* camera = engine::Camera::Main();
    auto place = [&](const engine::Ref<engine::Object>& point, float yaw) {
        GetTransform().SetLocalEulerAngles({90, yaw, 0});
        const engine::Object* p = point.Get();
        if (!p || !camera) return;
        engine::Transform& c = camera->GetTransform();
        c.SetLocalPosition(p->GetTransform().LocalPosition());
        c.SetLocalRotation(p->GetTransform().LocalRotation());
    };
    if (SteerNew::accelDown && points)
        place(points->FrontCamPos, 0);
    else if (SteerNew::backDown && points)
        place(points->BackCamPos, 180);
}
