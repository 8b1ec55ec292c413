#include "driving/vehicles/Doors.h"

#include <vector>

#include "core/UserPrefs.h"
#include "driving/passengers/PassengerControl.h"
#include "driving/vehicles/Degrees.h"

namespace {

// Yaw in degrees about the door's pivot: a left door opens to +75, a right one to -65 (295).
constexpr float kLeftOpen = 75;
constexpr float kRightOpen = 295;
constexpr float kShut = 1;          // a right door within this of 0 counts as shut
constexpr float kStepDegrees = 1;   // per frame, whatever the time scale
constexpr float kPollInterval = 2;  // seconds between looks at the walkers

}  // namespace

void Doors::OpenAll(engine::Object& vehicle) {
    std::vector<Doors*> doors;
    vehicle.GetAllInChildren(doors, true);
    for (Doors* door : doors) {
        door->OpenDoor = true;
        door->CloseDoor = false;
    }
}

void Doors::OnFrame() {
    if (OpenDoor) {
        UserPrefs::isBusStopped = true;
        if (OpenStep() && !closeCallInvoked) {
            closeCallInvoked = true;
            StartRoutine(CloseOnceEveryoneIsSeated());
        }
    } else if (CloseDoor) {
        CloseStep();
    }
}

bool Doors::OpenStep() {
    engine::Transform& t = GetTransform();
    const float yaw = ReadDegrees(t.LocalEulerAngles().y);
    if (Name() == "Left") {
        if (yaw < 0 || yaw >= kLeftOpen) return false;
        t.Rotate({0, kStepDegrees, 0});
    } else {
        if (yaw <= kRightOpen && yaw >= kShut) return false;
        t.Rotate({0, -kStepDegrees, 0});
    }
    return true;
}

void Doors::CloseStep() {
    engine::Transform& t = GetTransform();
    const float yaw = ReadDegrees(t.LocalEulerAngles().y);
    if (Name() == "Left") {
        // A door that swung past its stop shuts at once.
        if (yaw > 0 && yaw < kLeftOpen)
            t.Rotate({0, -kStepDegrees, 0});
        else
            t.SetLocalEulerAngles(engine::Vec3(0));
    } else if (yaw > kShut) {
        t.Rotate({0, kStepDegrees, 0});
    }
}

engine::Routine Doors::CloseOnceEveryoneIsSeated() {
    do {
        co_await engine::Seconds{kPollInterval};
    } while (PassengerControl::isPassenerStillwalking);
    OpenDoor = false;
    CloseDoor = true;
    closeCallInvoked = false;
    UserPrefs::isBusStopped = false;
}
