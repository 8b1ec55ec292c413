#pragma once
/// Small pieces of the older levels: the parking gauge's slider (`ParkStatusLoading`, on the
/// slider named "ParkingStatusLoading", which follows UserPrefs::parkingLotLoadingValue), an
/// older stop that holds the brake while its passengers board (`ParkingLot`), and a door swung
/// by two shared flags (`OpenDoors`).

#include "engine/scene/Behaviour.h"
#include "engine/ui/Slider.h"

class ParkStatusLoading : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> parkingSlider;

private:
    void OnCreate() override;
    void OnFrame() override;
};

class ParkingLot : public engine::Behaviour {
public:
    int parkingLotID = 0;  // not used
    engine::Ref<engine::Object> passengers;

    /// Holds the brake for the passengers tagged "Passenger", if there are any.
    void StartLoadingPassengers();
};

class OpenDoors : public engine::Behaviour {
public:
    static constexpr float kSwingSpeed = 20;  // degrees a second
    static inline bool openDoor = false, closeDoor = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Open();
    void Close();
};
