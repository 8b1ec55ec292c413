#pragma once
/// The base of the dashboard's own menus (hub, main menu, shop, age gate): a menu that reaches
/// the dashboard's manager for its coins-changed event and its menu names.

#include "menus/dashboard/UIBase.h"

class SceneMenuManagerDashboard;

class UIDashboardMenuBase : public UIBase {
public:
    /// The menu manager when it is the dashboard's, otherwise none.
    SceneMenuManagerDashboard* MenuManagerDashboard();
};
