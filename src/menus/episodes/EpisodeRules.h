#pragma once
/// What the episode menu's behaviours share: which episodes are open, their prices, and the
/// steps that choose an episode, refuse one for want of coins or ask to unlock one.

#include "core/UserPrefs.h"

namespace episodes {

inline constexpr int kLevelsPerEpisode = 12;

bool IsUnlocked(int episode);
/// The highest unlocked level of the episode.
int HighestLevel(int episode);
int Price(int episode);
/// The episode and its highest unlocked level become the ones to play.
void Choose(int episode);
/// Sends the player to the buy-coins popup; `logged` is the number the purchase log names.
void NotEnoughCoins(int logged);
/// Opens the unlock popup.
void AskToUnlock();
/// Refuses, asks or starts a locked or unlocked episode; `start` enters its level.
template <class Start>
void Select(int episode, int logged, Start start);

}  // namespace episodes

template <class Start>
void episodes::Select(int episode, int logged, Start start) {
    if (IsUnlocked(episode)) {
        Choose(episode);
        start();
    } else if (UserPrefs::totalCoins < Price(episode)) {
        NotEnoughCoins(logged);
    } else {
        AskToUnlock();
    }
}
