/*
 * Shows and hides a menu by switching its root object, and runs the menu's own hook after the
 * switch. Enabling also subscribes the menu to scene loads, and disabling ends that. The menu
 * manager is looked up among the ancestors at first use, and the dashboard variant is a cast of
 * that same result.
 */
#include "menus/dashboard/UIBase.h"

#include "core/UserPrefs.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "menus/dashboard/SceneLoaded.h"
#include "menus/dashboard/SceneMenuManager.h"
#include "menus/dashboard/SceneMenuManagerDashboard.h"
#include "menus/dashboard/UIDashboardMenuBase.h"

// Notes that the app quits, for every menu: the flag outlives the menus.
struct AppQuitWatch {
    AppQuitWatch() {
        engine::AppEvents::Subscribe([](engine::AppEvents::Kind kind, const std::string&) {
            if (kind == engine::AppEvents::Kind::Quit) UIBase::m_isAppQuitting = true;
        });
    }
};

// The search starts at the parent, not at the menu's own object. A failed search is not
// remembered, so the next call looks and logs again.
SceneMenuManager* UIBase::MenuManager() {
    if (SceneMenuManager* cached = m_menuManager.Get()) return cached;
    engine::Object* parent = GetObject().Parent();
    SceneMenuManager* found = parent ? parent->GetInParent<SceneMenuManager>() : nullptr;
    if (!found) {
        engine::log::Error(
            "Parent does not have a menu manager. All UIBase classes should be a direct child of "
            "a UIMenuManager class. ({})",
            GetObject().Name());
        return nullptr;
    }
    m_menuManager = found;
    return found;
}

// The object is active before the hook runs, so OnMenuOpen works on a menu that is already
// showing.
void UIBase::Open() {
    GetObject().SetActive(true);
    OnMenuOpen();
}

void UIBase::Close() {
    GetObject().SetActive(false);
    OnMenuClose();
}

void UIBase::Disable() {
    GetObject().SetActive(false);
}

void UIBase::LoadLocalProfile() {
    UserPrefs::Load();
}

void UIBase::SaveLocalProfiles() {
    UserPrefs::Save();
}

void UIBase::ForceUpdateUI() {
    if (GetObject().Get<engine::Widget>() && engine::UiSystem::Exists())
        engine::UiSystem::Instance().LayOut();
}

void UIBase::OnEnable() {
    // Being static, the watch subscribes once, when the first menu gets here, however many menus
    // follow.
    static AppQuitWatch watch;
    sceneLoadedId =
        scene_loaded::Listen([this](const std::string& scene) { OnSceneLoaded(scene); });
    OnActivateImpl();
}

void UIBase::OnDisable() {
    scene_loaded::Stop(sceneLoadedId);
    OnDeactivateImpl();
}

// The cast gives null both without a manager and under another scene's manager, so callers must
// check.
SceneMenuManagerDashboard* UIDashboardMenuBase::MenuManagerDashboard() {
    return dynamic_cast<SceneMenuManagerDashboard*>(MenuManager());
}
