/*
 * Lowers the shared chase camera height limit when a collider enters, and restores it through a
 * delayed call; both steps also set the zone's own pitch. Episode 1 is ruled out by disabling the
 * collider at start, episode 2 by ignoring the entry.
 */
#include "driving/cameras/AutoRotateCam.h"

#include "core/GameConstants.h"
#include "core/UserPrefs.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/SmoothFollow.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"

namespace {

constexpr float kTiltInside = 349;  // degrees of the zone's own pitch
constexpr float kTiltAfter = 336;

}  // namespace

void AutoRotateCam::OnStart() {
    // The first episode's roads have no such zones in use.
    if (UserPrefs::currentEpisode == 1)
        if (auto* zone = GetObject().Get<engine::Collider>()) zone->SetEnabled(false);
}

void AutoRotateCam::OnFrame() {
    engine::log::Debug("Camera Position height:{}", SmoothFollow::height);
}

void AutoRotateCam::OnTriggerEnter(engine::Collider& other) {
    if (UserPrefs::currentEpisode == 2) return;
    engine::log::Debug("Collision occued :{}", other.GetObject().Name());
    // Computed from the default, not from the present limit, so two entries in a row still lower
    // it by 3 m, not 6.
    CameraControlPPnew::height = GameConstants::CamDefaultHeight - kLowered;
    GetTransform().SetLocalEulerAngles({kTiltInside, 0, 0});
    Invoke(kResetAfter, [this] { resetCamPosition(); });
}

void AutoRotateCam::resetCamPosition() {
    engine::log::Debug("resetCamPosition called");
    // Overwrites changes that CamCollisonWithRay made to the same limit in the meantime.
    CameraControlPPnew::height = GameConstants::CamDefaultHeight;
    GetTransform().SetLocalEulerAngles({kTiltAfter, 0, 0});
}
