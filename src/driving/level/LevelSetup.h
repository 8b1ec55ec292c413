#pragma once
/// The three small behaviours that turn an episode scene into its current level: the level's
/// root switched on, the freshly spawned vehicle put on the level's start, and an optional
/// marker that puts the player's vehicle onto itself.

#include <array>

#include "engine/scene/Behaviour.h"

/// Switches on the root of the current level. Set by content: levelsArray (entry k-1 is the
/// root of level k; the roots are inactive in the scene).
class LevelSpawing : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Object>, 12> levelsArray{};

private:
    void OnStart() override;
};

/// On every player vehicle: moves the vehicle onto the level's start marker "CarPos" once it
/// exists (unless it is being placed again after a crash). Its wheels are ApplyWheelTexture's.
class CarPosition : public engine::Behaviour {
public:
    bool hasSetPosition = false;

private:
    void OnFrame() override;
};

/// A marker in a level that moves the player's vehicle onto itself, once.
class SetCarPosition : public engine::Behaviour {
public:
    engine::Ref<engine::Object> m_player;
    bool m_isCarPositionSet = false;

private:
    void OnFrame() override;
};
