#pragma once
/// What the older menus share: their prices, the level cap, the step to a state with the click
/// sound, the coin label tagged "storeLabel", and closing a screen by its tag.

#include <string_view>

#include "core/GameManager.h"

namespace older {

inline constexpr int kNextLevelPrice = 50;
inline constexpr int kAllLevelsPrice = 499;
/// Every episode has twelve levels: none above is started or unlocked.
inline constexpr int kLastLevel = 12;

/// GameManager::ChangeState with the click sound.
void SwitchWithClick(GameManager::GameState state);
/// The current episode's highest unlocked level, never above the last one.
int HighestLevel();
/// Sets the current episode's highest unlocked level, kept within 1 to the last level.
void SetHighestLevel(int level);
/// The older episode price (episode 1 is free).
int EpisodePrice(int episode);
/// The label tagged "storeLabel" shows the balance grouped in thousands, as every older screen
/// does.
void RefreshStoreLabel();
/// Hides a listed popup or destroys a screen made from a template; false when none is there.
bool CloseTagged(std::string_view tag);
/// Deactivates the object with that tag, when there is one.
void HideTagged(std::string_view tag);
/// Destroys the tagged screen and releases what nothing uses any more.
void DestroyScreen(std::string_view tag);

}  // namespace older
