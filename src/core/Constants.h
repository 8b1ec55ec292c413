#pragma once
/// The compiled-in design values of the older menus and of every level: fuel per level, minimap
/// enemies per level, parking bays, prices, the older garage's attribute bars, scene names and
/// store product identifiers. Per-level tables are indexed [episode - 1][level - 1].

#include <array>
#include <string>

#include "core/LinkSettings.h"

class Constants {
public:
    static constexpr int episodes = 3;
    static constexpr int levelsPerEpisode = 12;
    template <class T>
    using LevelTable = std::array<std::array<T, levelsPerEpisode>, episodes>;

    // Seconds of fuel, the level's time budget. A steady driver uses about half of it on an
    // episode's first rides and nearer three quarters on its last ones.
    static constexpr LevelTable<float> timePerLevel{{
        {140, 120, 300, 350, 175, 165, 400, 180, 175, 210, 195, 230},
        {95, 95, 125, 320, 125, 190, 150, 350, 165, 165, 220, 185},
        {200, 200, 200, 200, 200, 200, 165, 185, 120, 150, 290, 350},
    }};
    // Enemy markers that the minimap binds.
    static constexpr LevelTable<float> totalCars{{
        {2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3},
        {2, 3, 3, 3, 4, 4, 4, 4, 3, 3, 3, 3},
        {2, 3, 3, 4, 4, 4, 5, 5, 3, 3, 3, 3},
    }};
    static constexpr LevelTable<int> totalParkingLot{{
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    }};

    static constexpr std::array<int, 4> episodePriceArray{0, 1000, 1400, 2400};
    static constexpr std::array<int, 6> vehiclePriceArray{0, 1000, 1400, 2500, 4000, 6000};

    // Attribute bars of the older garage, by vehicle index.
    static constexpr std::array<int, 3> vehicleSpeedArray{1, 5, 15};
    static constexpr std::array<int, 3> vehicleHandlingArray{4, 8, 15};
    static constexpr std::array<int, 3> vehicleBrakingArray{3, 8, 15};
    static constexpr std::array<int, 3> vehicleResistanceArray{2, 9, 15};
    static constexpr std::array<int, 3> vehicleAccelerationArray{3, 12, 15};
    static constexpr std::array<float, 3> vehicleSelectionArray{0.441f, 0.583f, 1.0f};

    static constexpr const char* SCENE_EPISODE1 = "Crag_Bus_Driving_Win";
    static constexpr const char* SCENE_EPISODE2 = "Crag_Bus_Driving_Summer";
    static constexpr const char* SCENE_EPISODE3 = "Tamsk_Env_Final";
    static constexpr const char* SCENE_MENU = "MenusScene";

    /// The game's page in the two stores: settings (LinkSettings), not compiled in.
    static const std::string& ANDROID_RATEUS_LINK() { return LinkSettings::Get().rateUs; }
    static const std::string& AMAZON_RATEUS_LINK() { return LinkSettings::Get().rateUsSecondStore; }

    static constexpr int LEVELCOMPLETEREWARD = 250;
    static constexpr int COINSTOSKIPLEVEL = 100;

    static constexpr const char* PACKAGE_1 = "com.quorvane.brimtor.coins210000";
    static constexpr const char* PACKAGE_2 = "com.quorvane.brimtor.coins66000";
    static constexpr const char* PACKAGE_3 = "com.quorvane.brimtor.coins30000";
    static constexpr const char* PACKAGE_4 = "com.quorvane.brimtor.coins16000";
    static constexpr const char* REMOVEADS = "com.quorvane.zel.removeads";
    static constexpr const char* UNLOCKALLEPISODE = "com.quorvane.zel.unlockepi";
    static constexpr const char* UNLOCKALLVEHICLE = "com.quorvane.zel.unlockveh";
    static constexpr const char* UNLOCKALL = "com.quorvane.zel.unlockall";

    /// The entry of a per-level table for an episode and level, both 1-based and brought into
    /// range, so that a stray number never reads outside the table.
    template <class T>
    static T ForLevel(const LevelTable<T>& table, int episode, int level) {
        auto row = static_cast<size_t>(Clamp(episode, 1, episodes) - 1);
        auto column = static_cast<size_t>(Clamp(level, 1, levelsPerEpisode) - 1);
        return table[row][column];
    }

private:
    static constexpr int Clamp(int value, int low, int high) {
        return value < low ? low : (value > high ? high : value);
    }
};
