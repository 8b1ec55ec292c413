#include "hud/RMPNeedleController.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"

namespace {
// Degrees per frame: it climbs twice as fast on the throttle as it sinks in reverse, and drops
// fastest when nothing is pressed.
constexpr float kRiseStep = 0.2f;
constexpr float kReverseStep = 0.1f;
constexpr float kReleaseStep = 1.0f;
constexpr float kHighest = 90;
constexpr float kLowest = -55;
// Beyond this the needle would leave its dial, so it is not turned.
constexpr float kDialEnd = 145;
}  // namespace

void RMPNeedleController::OnStart() {
    needle = &GetObject();
    StartRoutine(WaitForPlayer());
}

engine::Routine RMPNeedleController::WaitForPlayer() {
    co_await engine::Until{[] { return GameManager::Instance().CurrentPlayer() != nullptr; }};
    CarMain = GameManager::Instance().CurrentPlayer()->GetInChildren<engine::VehicleController>();
}

void RMPNeedleController::OnFrame() {
    if (engine::VehicleController* car = CarMain.Get()) {
        if (car->throttle < 0)
            needleValue = std::max(needleValue - kReverseStep, kLowest);
        else if (car->throttle > 0)
            needleValue = std::min(needleValue + kRiseStep, kHighest);
        else
            needleValue -= kReleaseStep;
        if (UserPrefs::isBusStopped) needleValue = 0;
    }
    needleValue = std::abs(needleValue);
    if (needleValue < kDialEnd) needle->GetTransform().SetLocalEulerAngles({0, 0, -needleValue});
    if (engine::log::Wanted(engine::log::Level::Debug))
        engine::log::Debug("++++ {} +++++", needleValue);
}
