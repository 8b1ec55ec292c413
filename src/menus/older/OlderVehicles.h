#pragma once
/// The older vertical vehicle selector (tagged "vehicleMenuPanel"): a column of vehicle pictures
/// that slides up and down by swipes or the arrow buttons, a lock with the older price over a
/// locked vehicle, and five performance bars. VehicleSelectionMenuListener serves its buttons.
///
/// Content sets: panel, btnTop, btnBottom, VehicleOverlay, VehiclePrice, AccelerateSlider,
/// HandlingSlider, SpeedSlider, ResistanceSlider, BrakeSlider, VehicleSelectionSlider.

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class VehicleSelectionDragScript : public engine::Behaviour {
public:
    static constexpr int kVehicles = 3;
    static constexpr float kSwipe = 100;
    /// The panel's local position for each vehicle.
    static constexpr std::array<float, kVehicles> kPanelY{345, 1090, 1786};
    static constexpr float kPanelX = -128;

    engine::Ref<engine::Object> panel, btnTop, btnBottom, VehicleOverlay;
    engine::Ref<engine::Label> VehiclePrice;
    engine::Ref<engine::Sprite> AccelerateSlider, HandlingSlider, SpeedSlider, ResistanceSlider,
        BrakeSlider, VehicleSelectionSlider;
    float startPos = 0;

    void SlideTop();
    void SlideBottom();
    void updateOverlay();
    void updateOverlayAllUnLock();
    void UnLockAllVehicles();

    /// The fill of a performance bar for a value of 1 to 15; 0 outside.
    static float Fill(int value);
    /// The older price of vehicle 1 to 3.
    static int Price(int vehicle);

private:
    void OnStart() override;
    void OnFrame() override;
    /// Moves the panel to the selected vehicle and sets the arrows' touchability.
    void MoveToSelected();
};

class VehicleSelectionMenuListener : public engine::Behaviour {
public:
    static constexpr const char* kUnlockVehicles = "com.quorvane.zel.unlockveh";
    void OnClick(engine::Object& clicked);
    void PurchaseVehicle();

private:
    void OnStart() override;
};
