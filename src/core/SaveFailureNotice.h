#pragma once
/// Tells the player once, over whatever screen is up, that progress cannot be saved: the first
/// time since launch that the save file could not be written (a full disk, a read-only data
/// folder). The game plays on; the next save tries again. Content gives it the card to show.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

class SaveFailureNotice : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 0.5f;
    static constexpr float kShowSeconds = 6;

    // Set by content.
    engine::Object* panel = nullptr;  // shown while the notice is up

private:
    void OnStart() override;
    engine::Routine Watch();
};
