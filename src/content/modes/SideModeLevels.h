#pragma once
/// The side-mode levels of the third episode's scene, on its flat ground: the thief's chase on a
/// long, gently curving road (level 1), the police at a crime scene (2) and at an accident (3),
/// a ring course with nitro (4) and an obstacle run cleared with missiles (5). Only the current
/// level's objects are built, under its level root; the missile level also gets its fire button.

namespace engine {
class World;
}

namespace content {

inline constexpr int kSideModeEpisode = 3;
enum class SideMode { None, Chase, PoliceCrime, PoliceAccident, Rings, Missiles };

/// The mode of a level, None for the others.
SideMode SideModeOf(int episode, int level);

/// Builds the current level's side mode, after the scene's HUD and popups.
void BuildSideModeLevels(engine::World& world);

}  // namespace content
