#pragma once
/// The orbit control of the main camera. The game lets nobody turn the view around the vehicle,
/// so it does nothing while the level runs; the older HUD's pedal and steering buttons still
/// report through `isBtnClicked` that one of them is held, which nothing acts on.
///
/// Content sets nothing.

#include "engine/scene/Behaviour.h"

class CameraRotation : public engine::Behaviour {
public:
    static inline bool isBtnClicked = false;  // a pedal or steering button of the older HUD is held
};
