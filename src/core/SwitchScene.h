#pragma once
/// Starts the menus when the menu scene opens: the garage first.

#include "engine/scene/Behaviour.h"

class SwitchScene : public engine::Behaviour {
private:
    void OnStart() override;
};
