#pragma once
/// The older popups' single button behaviour: on any button of the crash, out-of-fuel, skip,
/// exit, thank-you, rate-us, out-of-coins and episode-unlocked popups, it acts by the button's
/// name. Its fuel restarts the level, its skip raises the unlocked level, and its way on always
/// returns to the garage.

#include "engine/scene/Behaviour.h"

class SubMenusListener : public engine::Behaviour {
public:
    static constexpr int kSkipPrice = 100;

    void OnClick(engine::Object& clicked);
    /// Refuels by starting the level over, for that many coins.
    void purchaseFuel(int price);
};
