/*
 * Applies one of three views to everything that depends on it: the shared view flags, the chase
 * limits, the main camera and the pose of the object "Steer". OnStart hooks OnTap to the button.
 * OnTap looks up the vehicle and the camera afresh at each tap, so a vehicle spawned later is
 * picked up, and it skips the steps whose object is absent.
 */
#include "driving/cameras/CamControllerListener.h"

#include "core/ConstantsNew.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/CamControllerLocalize.h"
#include "driving/cameras/CameraCollision.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/SmoothFollow.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kChaseFieldOfView = 50;
constexpr float kTopFieldOfView = 85;
constexpr float kHeadFieldOfView = 30;
constexpr engine::Vec3 kAboveVehicle{0, 4, 0};
constexpr engine::Vec3 kLookingDown{90, 0, 0};

enum class View { Chase, Top, Head };

// Copies local values, so a placement fits only if it is laid out relative to a parent like that
// of "Steer".
void PoseSteer(const engine::Ref<engine::Object>& pose) {
    engine::Object* steer = engine::World::Get().Find("Steer");
    const engine::Object* from = pose.Get();
    if (!steer || !from) return;
    const engine::Transform& p = from->GetTransform();
    engine::Transform& s = steer->GetTransform();
    s.SetLocalPosition(p.LocalPosition());
    s.SetLocalRotation(p.LocalRotation());
    s.SetLocalScale(p.LocalScale());
}

}  // namespace

void CamControllerListener::OnStart() {
    if (auto* button = GetObject().Get<engine::Button>())
        button->onClick.Add([self = engine::Ref<CamControllerListener>(this)](engine::Object&) {
            if (CamControllerListener* listener = self.Get()) listener->OnTap();
        });
}

void CamControllerListener::OnTap() {
    const std::string& name = GetObject().Name();
    View view;
    if (name == "ResetBtn")
        view = View::Chase;
    else if (name == "TopBtn")
        view = View::Top;
    else if (name == "HeadBtn")
        view = View::Head;
    else
        return;

    engine::Object* vehicle = GameManager::Instance().CurrentPlayer();
    auto* points = vehicle ? vehicle->Get<CamControllerLocalize>() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    SmoothFollow* follow = camera ? camera->GetObject().Get<SmoothFollow>() : nullptr;
    CameraCollision* poses = camera ? camera->GetObject().Get<CameraCollision>() : nullptr;

    // Two flags carry three views: chase sets only the first, head only the second, and top leaves
    // both false.
    UserPrefs::isRestCam = view == View::Chase;
    ConstantsNew::isNearCamView = view == View::Head;
    if (points && view != View::Head) points->setOffBothCam();
    // The limits are shared statics that other code moves during play; coming back to the chase
    // view drops whatever they had reached.
    if (view == View::Chase) {
        CameraControlPPnew::height = CameraControlPPnew::kDefaultHeight;
        CameraControlPPnew::distance = CameraControlPPnew::kDefaultDistance;
    }
    if (camera) {
        engine::Object& c = camera->GetObject();
        camera->fieldOfView = view == View::Chase ? kChaseFieldOfView
                              : view == View::Top ? kTopFieldOfView
                                                  : kHeadFieldOfView;
        // The follow rewrites the camera's world pose every late frame, so left on it would
        // overwrite the fixed poses set below.
        if (follow) follow->SetEnabled(view == View::Chase);
        if (view == View::Chase) {
            c.SetParent(nullptr, true);
        } else if (vehicle) {
            c.SetParent(vehicle, true);
            const engine::Object* front = points ? points->FrontCamPos.Get() : nullptr;
            if (view == View::Top) {
                c.GetTransform().SetLocalPosition(kAboveVehicle);
                c.GetTransform().SetLocalEulerAngles(kLookingDown);
            } else if (front) {
                // The point's local pose is reused directly under the vehicle, so the two coincide
                // when the point is a direct child of the vehicle.
                c.GetTransform().SetLocalPosition(front->GetTransform().LocalPosition());
                c.GetTransform().SetLocalRotation(front->GetTransform().LocalRotation());
            }
        }
    }
    if (poses)
        PoseSteer(view == View::Chase ? poses->reset
                  : view == View::Top ? poses->top
                                      : poses->near);
}
