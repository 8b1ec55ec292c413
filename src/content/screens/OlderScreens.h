#pragma once
/// The older screens and popups that no flow of the game opens, as templates a scene may place:
/// the vehicle carousel and its unlock popup, the upgrade screen, the third vehicle's purchase
/// popup, the price question for a locked taxi, the older pause menu, and the popups whose buttons
/// SubMenusListener serves. The playtest opens each by its short name (`screen NAME`).

#include <array>
#include <string_view>

namespace content {

void RegisterOlderScreens();

struct UnopenedScreen {
    std::string_view name;  // the playtest's name for it
    std::string_view path;  // the template
};
inline constexpr std::array<UnopenedScreen, 16> kUnopenedScreens{{
    {"VehicleCarousel", "Menus/VehicleCarouselMenu"},
    {"UnlockVehicle", "SubMenus/UnlockVehicleMenu"},
    {"UpgradeMenu", "Menus/VehicleUpgradeMenu"},
    {"ThirdVehicle", "SubMenus/BuyThirdVehicle"},
    {"UnlockTaxi", "SubMenus/UnlockTaxi"},
    {"NewerStore", "SubMenusNew/StoreMenu"},
    {"OldPause", "SubMenus/LevelPause"},
    {"OldCrash", "SubMenusListener/LevelCrash"},
    {"OldOutOfFuel", "SubMenusListener/LevelOutOfFuel"},
    {"OldSkip", "SubMenusListener/LevelSkip"},
    {"OldExit", "SubMenusListener/LevelEnd"},
    {"OldThankyou", "SubMenusListener/LevelThankyou"},
    {"OldRateUs", "SubMenusListener/LevelRateUs"},
    {"OldOutOfCoins", "SubMenusListener/LevelOutOfCoins"},
    {"OldEpisodeUnlocked", "SubMenusListener/LevelUnlockEpisode"},
    {"OldLevelComplete", "SubMenusListener/LevelComplete"},
}};

/// The template of a screen's short name, or an empty view.
std::string_view UnopenedScreenPath(std::string_view name);
/// Opens the screen of that short name: a popup over what is there, a whole screen in place of
/// the menu showing, which it stands for until the menu manager steps on. False if none is.
bool OpenUnopenedScreen(std::string_view name);

}  // namespace content
