#include "hud/SubMenuManagerPrent.h"

#include "hud/SubMenusNew.h"
#include "hud/SubMenusOld.h"

void SubMenuManagerPrent::SwitchMenu(GameManager::GameState state) {
    if (isNewMenu())
        SubMenusNew::Instance().SwitchMenu(state);
    else
        SubMenusOld::Instance().SwitchMenu(state);
}
