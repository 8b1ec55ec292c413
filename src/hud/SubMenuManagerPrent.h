#pragma once
/// The popup switcher: every change of game state ends here, and it closes the popup of the
/// state being left and shows the popup of the new one, through the newer or the older popups
/// as the menu manager's menu type says on each call.

#include "core/GameManager.h"
#include "core/SingeltonBase.h"

class SubMenuManagerPrent : public SingeltonBase<SubMenuManagerPrent> {
public:
    /// Called by GameManager::ChangeState once both states are updated.
    void SwitchMenu(GameManager::GameState state);
    static bool isNewMenu() { return GameManager::isNewMenu(); }
};
