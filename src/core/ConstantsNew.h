#pragma once
/// The compiled-in prices and packs of the newer menus, and the near-camera flag.

#include <array>

class ConstantsNew {
public:
    static constexpr std::array<int, 4> episodePriceArray{0, 5200, 8500, 0};
    static constexpr std::array<int, 4> vehiclePriceArray{0, 6000, 14000, 0};

    static constexpr int Coins_Level_Success = 250;
    static constexpr int SKIP_LEVEL_COINS = 100;

    // Fuel refills of the out-of-fuel popup: price in coins and seconds added.
    static constexpr int outOfFuelPackageOneCoins = 150;
    static constexpr int outOfFuelPackageTwoCoins = 300;
    static constexpr int outOfFuelPackageThreeCoins = 500;
    static constexpr int outOfFuelPackageOneFuel = 20;
    static constexpr int outOfFuelPackageTwoFuel = 50;
    static constexpr int outOfFuelPackageThreeFuel = 90;

    static constexpr int SecondEpisode_Unlock_Coins = episodePriceArray[1];
    static constexpr int ThirdEpisode_Unlock_Coins = episodePriceArray[2];
    static constexpr int SecondVehicle_Unlock_Coins = vehiclePriceArray[1];
    static constexpr int ThirdVehicle_Unlock_Coins = vehiclePriceArray[2];

    // Steering speed added per handling upgrade level above 1.
    static constexpr float STEERING_UPGRADE_FACTOR = 0.002f;

    static constexpr int PACKAGE_1_Coins = 68500;
    static constexpr int PACKAGE_2_Coins = 39000;
    static constexpr int PACKAGE_3_Coins = 15000;
    static constexpr int PACKAGE_4_Coins = 11000;
    static constexpr int PACKAGE_5_Coins = 3500;
    static constexpr const char* PACKAGE_1_AMOUNT = "68,500";
    static constexpr const char* PACKAGE_2_AMOUNT = "39,000";
    static constexpr const char* PACKAGE_3_AMOUNT = "15,000";
    static constexpr const char* PACKAGE_4_AMOUNT = "11,000";
    static constexpr const char* PACKAGE_5_AMOUNT = "3,500";
    static constexpr const char* PACKAGE_1 = "com.quorvane.velmontra.68500coins";
    static constexpr const char* PACKAGE_2 = "com.quorvane.velmontra.39000coins";
    static constexpr const char* PACKAGE_3 = "com.quorvane.velmontra.15000coins";
    static constexpr const char* PACKAGE_4 = "com.quorvane.velmontra.11000coins";
    static constexpr const char* PACKAGE_5 = "com.quorvane.velmontra.3500coins";

    /// The near (head) camera view is active; set by the camera buttons.
    static inline bool isNearCamView = false;
};
