#pragma once
/// The items of the garage's pages: the three upgrades, the colours and the wheels. A tap on an
/// owned colour or wheel fits it at once; anything else to be bought asks first, through the
/// confirmation popup, or through the coins popup when the balance is too low. The purchases
/// themselves are static, for the popups that confirm them. One listener serves every item and
/// acts on the name of the one tapped.

#include "engine/scene/Behaviour.h"

class VehicleUpgradeMenuListener : public engine::Behaviour {
public:
    /// The colour or wheel (1-based) that a pending confirmation is about, or -1.
    static inline int selectedColor = -1;
    static inline int selectedWheel = -1;

    void OnClick(engine::Object& clicked);

    // Purchases for the current vehicle; the ask step has tested the balance.
    static void purchaseEngineUpgrade();
    static void purchaseHandlingUpgrade();
    static void purchaseBrakeUpgrade();
    static void purchaseColor();
    static void purchaseWheel();
    static void purchaseVehicle();

    /// The pages and the spec window for the current vehicle, with nothing selected.
    static void Refresh();

private:
    void OnStart() override;
};
