/*
 * Three separate pieces that meet the rest of the game through shared statics: the gauge reads a
 * UserPrefs value, the stop sets Steer::brake, and the doors obey two flags common to every
 * OpenDoors.
 */
#include "driving/older/OlderStopPieces.h"

#include "core/UserPrefs.h"
#include "driving/older/Steer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {
constexpr float kBoardingHold = 2;              // seconds
constexpr float kOpenBelow = 290, kShutAt = 1;  // the door's local yaw, degrees
}  // namespace

void ParkStatusLoading::OnCreate() {
    if (Name() == "ParkingStatusLoading") parkingSlider = GetObject().Get<engine::Slider>();
}

void ParkStatusLoading::OnFrame() {
    // At zero or below the slider keeps its last value, so resetting the shared value does not
    // move it.
    if (UserPrefs::parkingLotLoadingValue <= 0) return;
    if (engine::Slider* slider = parkingSlider.Get())
        slider->SetValue(UserPrefs::parkingLotLoadingValue);
}

void ParkingLot::StartLoadingPassengers() {
    passengers = engine::FindWithTag("Passenger");
    engine::Object* found = passengers.Get();
    if (!found) return;
    engine::log::Info("------------{}", found->Name());
    Steer::brake = true;
    Invoke(kBoardingHold, [] {});
}

void OpenDoors::OnCreate() {
    // The flags are static, so creating one door clears them for all doors.
    openDoor = closeDoor = false;
}

void OpenDoors::OnFrame() {
    if (openDoor && !closeDoor) Open();
    if (closeDoor && !openDoor) Close();
}

void OpenDoors::Open() {
    const float yaw = GetTransform().LocalEulerAngles().y;
    // The swing goes on above 290 or under 1, so a door at 0 can start; anywhere between, it stops
    // and drops the flag.
    if (yaw > kOpenBelow || yaw < kShutAt)
        GetTransform().Rotate(engine::Vec3(0, 0, -90) *
                              (engine::Time::DeltaTime() * kSwingSpeed / 90));
    else
        openDoor = false;
}

void OpenDoors::Close() {
    const float yaw = GetTransform().LocalEulerAngles().y;
    if (yaw > kShutAt)
        GetTransform().Rotate(engine::Vec3(0, 0, 90) *
                              (engine::Time::DeltaTime() * kSwingSpeed / 90));
    else
        closeDoor = false;
}
