/*
 * Advances the player's progress by one level and saves it.
 */
#include "driving/level/LevelProgress.h"

#include <algorithm>

#include "core/UserPrefs.h"

namespace level_progress {

void RaiseLevel() {
    ++UserPrefs::currentLevel;
    const int episode = UserPrefs::currentEpisode - 1;
    if (episode >= 0 && episode < int(UserPrefs::unlockLevelsArrays.size())) {
        int& unlocked = UserPrefs::unlockLevelsArrays[size_t(episode)];
        // currentLevel is already raised here: finishing level 11 gives 12 and unlocks one more,
        // finishing 12 gives 13 and sets the count to 1.
        if (UserPrefs::currentLevel <= kLevelsPerEpisode)
            unlocked = std::min(unlocked + 1, kLevelsPerEpisode);
        else
            unlocked = 1;
    }
    UserPrefs::Save();
}

}  // namespace level_progress
