#pragma once
/// What completing a level does to the player's progress, whichever controller completed it.

namespace level_progress {

inline constexpr int kLevelsPerEpisode = 12;

/// Moves on to the next level and unlocks it in the current episode, never past the episode's
/// last; after the last level the count starts again from the first. Saved at once.
void RaiseLevel();

}  // namespace level_progress
