#pragma once
/// The older menus' screens and popups, as templates that the menu manager and the older popup
/// switcher instantiate: "Menus/MainMenu" (with its top bar), "Menus/VehicleSelectionMenu",
/// "Menus/EpisodeMenu", "Menus/LevelSelectionMenu", "Menus/StoreMenu" and the popups
/// "SubMenus/LevelRewardMenu", "SubMenus/LockedLevelSkip", "SubMenus/UnlockAllLevels",
/// "SubMenus/LevelUnlockEpisode", "SubMenus/LevelOutOfCoins" and "SubMenus/LevelSettings".

namespace content {

void RegisterOlderMenus();

}  // namespace content
