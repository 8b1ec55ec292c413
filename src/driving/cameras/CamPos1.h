#pragma once
/// A fixed opening view: at the start of the level the main camera waits here for a few seconds
/// before the chase camera takes over and eases it behind the vehicle.
///
/// Content sets nothing: the view is this object's position and rotation.

#include "engine/scene/Behaviour.h"

class CamPos1 : public engine::Behaviour {
public:
    static constexpr float kHold = 3;  // seconds

    /// The chase camera takes over again.
    void EnableSmooth();

private:
    void OnStart() override;
};
