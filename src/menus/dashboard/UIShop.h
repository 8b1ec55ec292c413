#pragma once
/// The dashboard's coin shop. Its packs are the purchase service's buttons; a completed
/// purchase reaches the game only through OnCoinsPurchases, with the pack's coins.

#include "menus/dashboard/UIDashboardMenuBase.h"

class UIShop : public UIDashboardMenuBase {
public:
    bool MenuCanBeClosedByBackButton() const override { return true; }

    /// Credits a completed purchase and tells the hub.
    void OnCoinsPurchases(int coins);
    void OnBack() { Close(); }
};
