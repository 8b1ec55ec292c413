#pragma once
/// A camera zone on the road: a vehicle entering it lowers the chase camera's height limit and
/// tilts the zone, and 4 s later both go back. Each entry schedules its own return, so entries
/// that overlap end with the first one's.
///
/// Content sets nothing; the zone is the trigger collider on its own object.

#include "engine/scene/Behaviour.h"

class AutoRotateCam : public engine::Behaviour {
public:
    static constexpr float kResetAfter = 4;  // seconds
    static constexpr float kLowered = 3;     // metres below the default height while inside

    void resetCamPosition();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
