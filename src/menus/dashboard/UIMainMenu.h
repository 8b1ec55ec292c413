#pragma once
/// The dashboard's main menu: Play, which leaves for the garage in the menu scene, and Settings,
/// which opens the options.

#include "menus/dashboard/UIDashboardMenuBase.h"

class UIMainMenu : public UIDashboardMenuBase {
public:
    bool MenuCanBeClosedByBackButton() const override { return true; }

    void OnPlay();
    void OnSettings();
};
