#pragma once
/// A camera button of the HUD, acting by the name of its object: "ResetBtn" the chase view,
/// "TopBtn" a view straight down from above the vehicle, "HeadBtn" the view from the vehicle's
/// front camera point.
///
/// Content sets nothing; the button is the Button on its own object.

#include "engine/scene/Behaviour.h"

class CamControllerListener : public engine::Behaviour {
public:
    /// What a tap on the button does.
    void OnTap();

private:
    void OnStart() override;
};
