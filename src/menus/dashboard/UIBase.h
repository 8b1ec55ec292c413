#pragma once
/// The base of a dashboard-style menu: a behaviour on the root object of one screen, showing
/// while that object is active, and shown and closed by the scene's menu manager, which it finds
/// among its ancestors. Concrete menus answer whether the back key may close them and fill in
/// the hooks they need.
///
/// Fields content sets: m_menuCanBeClosed (false keeps the menu up when others are shown).

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SceneMenuManager;

class UIBase : public engine::Behaviour {
public:
    bool m_menuCanBeClosed = true;

    virtual bool MenuCanBeClosedByBackButton() const = 0;

    /// The menu manager above this menu, found once and kept; none (logged) when there is none.
    SceneMenuManager* MenuManager();
    bool MenuCanBeClosed() const { return m_menuCanBeClosed; }
    static bool IsAppQuitting() { return m_isAppQuitting; }

    /// Shows the menu, then runs OnMenuOpen.
    void Open();
    /// Hides the menu, then runs OnMenuClose.
    void Close();
    /// Hides the menu without a hook.
    void Disable();
    static void LoadLocalProfile();
    static void SaveLocalProfiles();
    /// Lays the screens out at once, so that what was just changed is placed before the next
    /// query; nothing for a menu without a widget.
    void ForceUpdateUI();

    virtual void OnActivateImpl() {}
    virtual void OnDeactivateImpl() {}
    virtual void OnMenuOpen() {}
    virtual void OnDeviceClose() { Close(); }
    virtual void OnMenuClose() {}
    /// A scene was loaded while the menu is enabled.
    virtual void OnSceneLoaded(const std::string& /*scene*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<SceneMenuManager> m_menuManager;
    uint64_t sceneLoadedId = 0;

    static inline bool m_isAppQuitting = false;
    friend struct AppQuitWatch;
};
