#pragma once
/// The player's vehicle as the passengers see it: the walk from its door to a seat, its seated
/// riders, and the call that hands the road back to it once a stop's walking is over.
///
/// The vehicle controller is linked in later; until then `finder` says where the vehicle is
/// (a fixture world sets it), and without one there is no vehicle.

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
    static PlayerVehicle Find() { return finder ? finder() : PlayerVehicle{}; }
    static inline std::function<PlayerVehicle()> finder;
};
