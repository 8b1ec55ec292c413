#pragma once
/// Holds the minimap camera over the player's vehicle, looking straight down with the vehicle's
/// heading up the map.
///
/// Content sets nothing; the vehicle is taken once it exists.

#include "engine/scene/Behaviour.h"

class PlayerFollow : public engine::Behaviour {
public:
    static constexpr float kHeight = 41;  // metres above the vehicle

    // State.
    engine::Ref<engine::Object> p;  // the vehicle followed

private:
    void OnCreate() override;
    void OnFrame() override;
};
