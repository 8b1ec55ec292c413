#pragma once
/// The garage's upgrade, paint and wheel pages as they stand for a vehicle: the level and price
/// of each upgrade or its max mark, the lock and price over each colour and wheel not yet
/// owned; and the stand models in their chosen colour and wheels. It sits on the garage's root
/// (tag "VehicleSelectionMenu") beside VehicleSelectionMenuLocalize.
///
/// Fields content sets: UpgradeStatsOverlaysArr and UpgradeMaxOverlaysArr (engine, handling,
/// brakes; a stats overlay has the labels "LevelNo" and "CoinTxt" below it), PaintOverlaysArr
/// and WheelsOverlaysArr (entry i over colour or wheel i + 1, with a label "Label" below it),
/// and per vehicle number - 1 the stand models' VehicleBody, VehicleDoors and VehicleWheels (the
/// hubs that wear the wheel design).

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"

class VehicleUpgradeMenuLocalize : public engine::Behaviour {
public:
    static constexpr int kUpgradeKinds = 3;  // engine, handling, brakes
    static constexpr int kWheelItems = 9;

    std::array<engine::Ref<engine::Object>, kUpgradeKinds> UpgradeStatsOverlaysArr;
    std::array<engine::Ref<engine::Object>, kUpgradeKinds> UpgradeMaxOverlaysArr;
    std::vector<engine::Ref<engine::Object>> PaintOverlaysArr;
    std::vector<engine::Ref<engine::Object>> WheelsOverlaysArr{kWheelItems};
    std::vector<engine::Ref<engine::Object>> VehicleBody;
    std::vector<engine::Ref<engine::Object>> VehicleDoors;
    std::vector<std::vector<engine::Ref<engine::Object>>> VehicleWheels;

    /// The view on the garage on screen, if there is one.
    static VehicleUpgradeMenuLocalize* Find();

    // For a 0-based vehicle index.
    void setUpgradesOverlays(int currentVehicleIndex);
    void setPaintOverlays(int currentVehicleIndex);
    void setWheelsOverlays(int currentVehicleIndex);
    /// The stand model of UserPrefs::currentVehicle in catalogue colour colorId (1-based).
    void setCarColor(int colorId);
    /// The stand model of UserPrefs::currentVehicle on catalogue wheel wheelId (1-based).
    void setTruckWheels(int wheelId);

    /// The three pages and the stand model for the current vehicle's choices.
    void ShowVehicle(int currentVehicleIndex);

private:
    void OnStart() override;
};
