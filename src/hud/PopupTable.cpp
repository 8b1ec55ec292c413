#include "hud/PopupTable.h"

#include <algorithm>
#include <array>

namespace {

using S = GameManager::GameState;

std::array<PopupRow, GameManager::kGameStateCount> BuildTable() {
    std::array<PopupRow, GameManager::kGameStateCount> rows{};
    auto set = [&rows](S state, PopupRow row) { rows[static_cast<size_t>(state)] = row; };
    set(S::CRASHED, {"LevelCrashMenuNew", "LevelCrash", "SubMenus/LevelCrash", "LevelCrash"});
    set(S::TIMEOVER,
        {"LevelOutOfFuel", "LevelOutOfFuel", "SubMenus/LevelOutOfFuel", "LevelOutOfFuel"});
    set(S::PAUSED, {"PauseMenuNew", "PauseMenuNew", "SubMenus/ParkingAchieved", ""});
    set(S::RATEUS, {"LevelRateUs", "RateUs", "SubMenus/LevelRateUs", "RateUs"});
    set(S::OUTOFCOINS,
        {"LevelOutOfCoins", "LevelOutOfCoins", "SubMenus/LevelOutOfCoins", "LevelOutOfCoins"});
    set(S::STORE, {"", "StoreMenu", "Menus/StoreMenu", "StoreMenu"});
    set(S::LEVELCOMPLETE,
        {"LevelComplete", "LevelComplete", "SubMenus/LevelComplete", "LevelComplete"});
    set(S::LEVELSKIP, {"SkipLevelNew", "LevelSkip", "SubMenus/LevelSkip", "LevelSkip"});
    set(S::LEVELSETTINGS,
        {"LevelSettings", "LevelSettings", "SubMenus/LevelSettings", "LevelSettings"});
    set(S::LEVELEXIT, {"", "LevelExit", "SubMenus/LevelExit", "LevelExit"});
    set(S::THANKYOU, {"LevelThankyou", "LevelThankyou", "SubMenus/LevelThankyou", "LevelThankyou"});
    set(S::EPISODEUNLOCK, {"UnlockLevelMenuNew", "unlockLevelMenu", "SubMenus/LevelUnlockEpisode",
                           "LevelUnlockEpisode"});
    set(S::UNLOCKALLLEVELS,
        {"UnlockAllLevels", "UnlockAllLevels", "SubMenus/UnlockAllLevels", "UnlockAllLevels"});
    set(S::LOCKEDLEVELUNLOCK,
        {"LockedLevelSkip", "LockedLevelSkip", "SubMenus/LockedLevelSkip", "LockedLevelSkip"});
    set(S::OUTOFCOINSENGINEUPGRADE, {"UpgradeBreaksNew", "UpgradeEngineNewSubMenu", "", ""});
    set(S::OUTOFCOINSSTEERINGUPGRADE, {"UpgradeSteeringNew", "UpgradeSteeringNewSubMenu", "", ""});
    set(S::OUTOFCOINSBRAKESUPGRADE, {"UpgradeBreaksNew", "UpgradeBreaksNewSubMenu", "", ""});
    for (S state : {S::OUTOFCOINSTYRESUPGRADE, S::CONFIRMTYRESUPGRADE})
        set(state, {"UpgradeTyresNew", "UpgradeTyresNewSubMenu", "", ""});
    set(S::OUTOFCOINSWHEELUPGRADE, {"LevelBuyCoin", "LevelBuyCoin", "", ""});
    for (S state : {S::CONFIRMENGINEUPGRADE, S::CONFIRMSTEERINGUPGRADE, S::CONFIRMBRAKESUPGRADE,
                    S::CONFIRMCOLORUPGRADE, S::CONFIRMWHEELUPGRADE, S::VEHICLEUNLOCK})
        set(state, {"VehicleUpgradeConfirmation", "VehicleUpgradeConfirmation", "", ""});
    for (S state : {S::WAIT, S::PICKPASSENGERINSTRUCTIONS, S::DROPPASSENGERINSTRUCTIONS})
        set(state, {"LevelInstructions", "", "", ""});
    set(S::THIEFESCAPED, {"ThiefEscapedMenu", "", "", ""});
    set(S::LOADAD, {"LevelLoading", "LevelLoading", "", ""});
    return rows;
}

const std::array<PopupRow, GameManager::kGameStateCount>& Table() {
    static const auto rows = BuildTable();
    return rows;
}

}  // namespace

const PopupRow& PopupTable::Row(GameManager::GameState state) {
    static const PopupRow none{};
    auto index = static_cast<size_t>(state);
    return index < Table().size() ? Table()[index] : none;
}

std::vector<std::string_view> PopupTable::NamesOf(std::string_view name) {
    std::vector<std::string_view> names{name};
    auto add = [&names](std::string_view other) {
        if (!other.empty() && std::find(names.begin(), names.end(), other) == names.end())
            names.push_back(other);
    };
    for (const PopupRow& row : Table()) {
        if (row.shown == name) add(row.closed);
        if (row.closed == name) add(row.shown);
    }
    return names;
}
