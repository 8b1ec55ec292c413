#pragma once
/// The player's vehicle as the passengers see it: the walk from its door to a seat, its seated
/// riders, and the call that hands the road back to it once a stop's walking is over.
///
/// It is the taxi controller on GameManager::m_player; a test may set `finder` to stand in a
/// vehicle of its own.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

struct PlayerVehicle {
    engine::Object* object = nullptr;
    std::vector<engine::Ref<engine::Object>>* insidePoints = nullptr;  // the last is the seat
    std::vector<engine::Ref<engine::Object>>* riders = nullptr;        // named as their walkers
    std::function<void()> handBack;

    explicit operator bool() const { return object && insidePoints && riders; }

    /// The vehicle of GameManager::m_player, or an empty one.
    static PlayerVehicle Find();
    static inline std::function<PlayerVehicle()> finder;
};
