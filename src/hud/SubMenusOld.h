#pragma once
/// The older popups: each is a template instantiated on entering its state and destroyed by its
/// tag when the state is left. Entering GAMEPLAY turns the dim background off.

#include "core/GameManager.h"
#include "core/SingeltonBase.h"

class SubMenusOld : public SingeltonBase<SubMenusOld> {
public:
    void SwitchMenu(GameManager::GameState state);
    void DestoryPreviousMenu(GameManager::GameState previous);
    void EnableBackground();
};
