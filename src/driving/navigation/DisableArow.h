#pragma once
/// Arrows painted on the road for the first moments of a level: with autoDisable they go six
/// seconds after they start, once the player has had time to see which way to drive.
///
/// Content sets: autoDisable.

#include "engine/scene/Behaviour.h"

class DisableArow : public engine::Behaviour {
public:
    static constexpr float kShownSeconds = 6;

    bool autoDisable = false;

private:
    void OnStart() override;
};
