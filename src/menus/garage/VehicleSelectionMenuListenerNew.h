#pragma once
/// The garage's buttons: the arrows that cycle the four vehicles with unlock flags, the way on
/// with the vehicle on the stand (or the offer to buy it while it is locked), the tabs, the coin,
/// settings and back buttons, the control-mode switch and the information and lock popups. One
/// listener serves every button of the screen and acts on the name of the one tapped; every tap
/// ends with the click and a save.

#include "engine/scene/Behaviour.h"

class VehicleSelectionMenuListenerNew : public engine::Behaviour {
public:
    /// The 0-based index of the vehicle under the cursor.
    static inline int selectedVehicleIndex = 0;
    /// The arrows cycle the vehicles with unlock flags.
    static constexpr int kCycledVehicles = 4;

    void OnClick(engine::Object& clicked);

    /// The buy request for UserPrefs::currentVehicle: the confirmation, or the coins popup.
    static void BuyRequest();
    void ShowSettingMenu();

private:
    void OnStart() override;
};
