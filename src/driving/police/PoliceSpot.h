#pragma once
/// The place a police level sends the player to. Driving in holds the vehicle and starts the
/// policeman's cut-scene (COPTAKINGPOSITION); once he has taken his position the robbers put
/// their hands up and, a moment later, the level is complete.

#include "engine/scene/Behaviour.h"

class PoliceSpot : public engine::Behaviour {
public:
    static constexpr float kPollInterval = 0.25f;
    static constexpr float kCompleteAfter = 2;  // seconds after the policeman's aim

    bool reached = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine CompleteAfterCutScene();
};
