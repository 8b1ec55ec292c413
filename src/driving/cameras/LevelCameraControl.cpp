#include "driving/cameras/LevelCameraControl.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/CameraPathAnimator.h"

namespace {

constexpr const char* kMainCamera = "MainCamera";

// The scene's main camera: its object is named after the tag in some scenes and carries only the
// tag in others.
engine::Camera* MainCamera() {
    engine::World& world = engine::World::Get();
    engine::Object* o = world.Find(kMainCamera);
    if (!o) o = world.FindWithTag(kMainCamera);
    return o ? o->Get<engine::Camera>() : nullptr;
}

bool PrimaryPointerHeld() {
    if (!engine::Input::Exists()) return false;
    for (const engine::Touch& t : engine::Input::Instance().Touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Cancelled)
            return true;
    return false;
}

}  // namespace

void LevelCameraControl::OnStart() {
    animator = GetObject().Get<engine::CameraPathAnimator>();
    if (engine::CameraPathAnimator* a = animator.Get())
        a->onEnd = [self = engine::Ref<LevelCameraControl>(this)] {
            if (LevelCameraControl* c = self.Get()) c->EndAnimation();
        };

    if (!UserPrefs::isSound)
        if (engine::Object* listener = SoundManager::Instance().listner.Get())
            listener->SetActive(false);
    if (engine::Camera* main = MainCamera()) main->SetEnabled(false);
    hud = engine::World::Get().FindWithTag("Hud");
    if (engine::Object* h = hud.Get()) h->SetActive(false);
}

void LevelCameraControl::OnFrame() {
    if (isAnimationEnded) return;
    // The controls that hold the vehicle on a slope are on the HUD, which is off meanwhile: the
    // brake holds it where the flight ends, until they take over.
    if (engine::Object* player = GameManager::Instance().CurrentPlayer())
        if (auto* vehicle = player->Get<engine::VehicleController>()) vehicle->brake = 1;
    if (!PrimaryPointerHeld()) return;
    if (engine::CameraPathAnimator* a = animator.Get()) a->Stop();
    EndAnimation();
}

void LevelCameraControl::EndAnimation() {
    if (isAnimationEnded) return;
    isAnimationEnded = true;
    if (engine::Camera* main = MainCamera()) main->SetEnabled(true);
    if (engine::Object* h = hud.Get()) h->SetActive(true);
    for (const auto& ref : handOver)
        if (engine::Object* o = ref.Get()) o->SetActive(true);
    GetObject().SetActive(false);
}

bool LevelCameraControl::SkipIntro() {
    for (LevelCameraControl* c : engine::World::Get().FindAllOfType<LevelCameraControl>()) {
        if (c->isAnimationEnded) continue;
        if (engine::CameraPathAnimator* a = c->animator.Get()) a->Stop();
        c->EndAnimation();
        return true;
    }
    return false;
}
