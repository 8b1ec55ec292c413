#pragma once
/// Encloses the record of one vehicle of the catalogue: its name and price, its upgrade levels
/// with their prices, its paint colours and wheels with their prices and unlock flags, and the
/// colour and wheel chosen for it. Colour and wheel numbers are 1-based (colour n at index n-1).

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class VehicleClass : public engine::Behaviour {
public:
    /// The highest upgrade level the garage sells up to.
    static constexpr int kMaxUpgradeLevel = 4;

    struct Vehicle {
        std::string name;
        int price = 0;
        // Upgrade levels from 1; the next upgrade costs the price at index level - 1.
        int engineCurrentUpgradeLevel = 1;
        int handlingCurrentUpgradeLevel = 1;
        int brakeCurrentUpgradeLevel = 1;
        std::vector<int> engineUpgradePrice;
        std::vector<int> handlingUpgradePrice;
        std::vector<int> brakeUpgradePrice;
        std::vector<int> colorUnlockPrice;
        std::vector<bool> colorUnlocked;
        std::vector<int> wheelUnlockPrice;
        std::vector<bool> wheelUnlocked;
        int currentColor = 1;
        int currentWheel = 1;
    };
};
