#pragma once
/// The out-of-coins popup ("LevelOutOfCoins", tagged "LevelOutOfCoins"), in the levels and the
/// menus: Home to the dashboard, or Store, which first returns to the screen that ran short so
/// that the shop comes back to it.
///
/// On the root; takes the taps of "btnHome" and "btnStore".

#include "engine/scene/Behaviour.h"

class LevelOutofCoinsListener : public engine::Behaviour {
public:
    void OnClick(engine::Object& clicked);

private:
    void OnEnable() override;
    void Store();
};
