#pragma once
/// Small pieces of the older vehicle menus: the purchase popup of the catalogue's third vehicle
/// (BuyHummer, on the popup's `panel`), a plain coin label (UpdateCoins), and the older upgrade
/// screen's buttons and coin label.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class BuyHummer : public engine::Behaviour {
public:
    static constexpr int kVehicle = 2;  // catalogue index
    static constexpr const char* kCoinsPack = "com.quorvane.velmontra.11000coins";
    engine::Ref<engine::Object> panel;

    void OnClick(engine::Object& clicked);
    /// Completes a purchase whose coins were meant to be credited first.
    void purchaseHummer();
    /// The vehicle's catalogue price.
    static int Price();

private:
    void OnFrame() override;
    void Unlock();
};

/// Shows the balance on its own label at start.
class UpdateCoins : public engine::Behaviour {
    void OnStart() override;
};

class UpgradeMenuListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};

class UpgradeMenuLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> lbCoins;
    void updateCoions();

private:
    void OnStart() override;
};
