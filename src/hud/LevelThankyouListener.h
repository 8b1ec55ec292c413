#pragma once
/// The OK button of the small thank-you popup: it closes the popup (tag "LevelThankyou").

#include "engine/scene/Behaviour.h"

class LevelThankyouListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);
};
