#pragma once
/// The out-of-missiles panel of the HUD ("OutOfMissile"): missiles in packs of 2, 3 and 5 and a
/// nitro refill, for coins. The game stands still while it is open; with too few coins it turns
/// to a page that says so, which only "cancel" leaves.
///
/// One behaviour on the panel and on each of its buttons ("cancel", "2", "3", "5", "Refill"),
/// acting by the name of its object.
/// Content sets: Panel (the whole panel), missilePanel (the offers), OutOfCoinPanel (the
/// not-enough-coins page), priceOfMissile, priceOfRefillNitro.

#include "engine/scene/Behaviour.h"

class OutOfMissile : public engine::Behaviour {
public:
    engine::Ref<engine::Object> Panel, missilePanel, OutOfCoinPanel;
    int priceOfMissile = 10;      // coins a missile
    int priceOfRefillNitro = 30;  // coins

    static constexpr float kFullNitroBar = 82;  // the nitro bar's height when full

    void OnClick();

private:
    void OnEnable() override;
    void BuyMissiles(int count);
    void RefillNitro();
    void ShowOutOfCoins();
    void Close();
};
