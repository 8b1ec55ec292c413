#pragma once
/// The three ways on from a failed or skipped level that the crash, out-of-fuel and skip popups
/// of both generations share: advance to the next level, offer a skip, buy the skip. Each popup
/// passes a SkipVariant with what it does differently.

#include <string_view>

#include "core/GameManager.h"

struct SkipVariant {
    /// Raises the episode's highest unlocked level when it is the level being left.
    bool bump = true;
    /// The tag of the popup that closes with the HUD when the next level loads.
    std::string_view advanceTag;
    /// The tag of the popup that makes way for the skip popup.
    std::string_view offerTag;
    /// Where a skip offer goes with too few coins; GAMEPLAY means the skip popup opens anyway and
    /// tells the player what is missing.
    GameManager::GameState offerWhenShort = GameManager::GameState::GAMEPLAY;
    /// Where buying the skip goes with too few coins.
    GameManager::GameState buyWhenShort = GameManager::GameState::STORE;
    /// The next level always starts from the garage, whatever the menus hold.
    bool viaGarage = false;
    /// A bought skip raises the highest unlocked level by one (never past the last level), even
    /// when the level being left is below it.
    bool raiseOnBuy = false;
};

namespace SkipOffer {

inline constexpr int kLastLevel = 12;
inline constexpr int kLastEpisode = 3;

/// The crash popup's skip button.
inline constexpr SkipVariant kCrashNew{
    .bump = false, .advanceTag = "LevelCrash", .offerTag = "LevelCrash"};
inline constexpr SkipVariant kOutOfFuelNew{.advanceTag = "LevelComplete",
                                           .offerTag = "LevelOutOfFuel"};
inline constexpr SkipVariant kSkipLevelNew{.advanceTag = "LevelSkip", .offerTag = "LevelSkip"};

/// The older popups' buttons (crash, out of fuel, skip): the skip offer closes the crash popup,
/// and every way on goes through the garage.
inline constexpr SkipVariant kOldPopups{.bump = false,
                                        .advanceTag = "LevelCrash",
                                        .offerTag = "LevelCrash",
                                        .offerWhenShort = GameManager::GameState::OUTOFCOINS,
                                        .buyWhenShort = GameManager::GameState::OUTOFCOINS,
                                        .viaGarage = true,
                                        .raiseOnBuy = true};

/// The older level popups' own buttons: the crash popup's skip, the out-of-fuel popup's skip
/// (which raises the unlocked level) and the skip popup's purchase; too few coins open the
/// out-of-coins popup.
inline constexpr SkipVariant kCrashOld{.bump = false,
                                       .advanceTag = "LevelCrash",
                                       .offerTag = "LevelCrash",
                                       .offerWhenShort = GameManager::GameState::OUTOFCOINS,
                                       .buyWhenShort = GameManager::GameState::OUTOFCOINS};
inline constexpr SkipVariant kOutOfFuelOld{.advanceTag = "LevelComplete",
                                           .offerTag = "LevelCrash",
                                           .offerWhenShort = GameManager::GameState::OUTOFCOINS,
                                           .buyWhenShort = GameManager::GameState::OUTOFCOINS};
inline constexpr SkipVariant kSkipOld{.advanceTag = "LevelSkip",
                                      .offerTag = "LevelSkip",
                                      .offerWhenShort = GameManager::GameState::OUTOFCOINS,
                                      .buyWhenShort = GameManager::GameState::OUTOFCOINS};

/// Goes on to the level after the current one, or past the episode's last level to the next
/// episode's unlocking (or the main menu after the last episode).
void Advance(const SkipVariant& variant);
/// Free when the next level is already unlocked; otherwise opens the skip popup.
void Offer(const SkipVariant& variant);
/// Spends the skip's price and advances; with too few coins nothing is spent or saved.
void Buy(const SkipVariant& variant);

/// Leaves the level for the menu scene.
void LoadMenus();
/// Starts loading the current level again, over the loading screen.
void Reload();
/// The level once more: through the garage when the game has a vehicle menu on the way, else
/// the popup tagged `popupTag` (if any) and the HUD close, `via` is entered and the level
/// reloads.
void Retry(std::string_view popupTag, GameManager::GameState via);

}  // namespace SkipOffer
