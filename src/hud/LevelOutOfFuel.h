#pragma once
/// The out-of-fuel popup ("LevelOutOfFuel", tagged "LevelOutOfFuel"): three fuel offers for
/// coins, Home, Restart and a skip to the next level.
///
/// OutOfFuelLocalize, on the root, writes the offers each time the popup opens.
/// Content sets: outOfFuellbl, the fuel labels fiveLTRlbl, tenLTRlbl, twentyLTRlbl and the price
/// labels twentyfiveCoinslbl, fiftyCoinslbl, seventyFiveCoinslbl; skipBtn.
/// LevelOutofFuelNew, on the root, takes the taps of "btnFuel25", "btnFuel50", "btnFuel75",
/// "btnHome", "btnRestart" and "btnSkip".

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class OutOfFuelLocalize : public engine::Behaviour {
public:
    engine::Ref<engine::Label> outOfFuellbl, fiveLTRlbl, tenLTRlbl, twentyLTRlbl,
        twentyfiveCoinslbl, fiftyCoinslbl, seventyFiveCoinslbl;
    engine::Ref<engine::Object> skipBtn;

private:
    void OnEnable() override;
};

class LevelOutofFuelNew : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnEnable() override;
    /// Fuel for coins; with the price at or above the balance it asks for a coin pack instead.
    void Buy(int price, int fuel);
};
