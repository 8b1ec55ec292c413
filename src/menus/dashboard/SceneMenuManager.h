#pragma once
/// The manager of one scene's menus: it knows them (all below its object), hides the closable
/// ones when it is created, and shows and closes them by object name. The first match in the
/// list wins every search.
///
/// Fields content sets: m_menus, the scene's menus.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "menus/dashboard/UIBase.h"

class SceneMenuManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIBase>> m_menus;

    virtual std::string SceneName() const = 0;
    virtual void OnDeviceBack() { DeviceCloseCurrentMenu(); }
    virtual void OnSceneLoaded(const std::string& /*scene*/) {}
    virtual void LateInitialize() {}

    /// The first menu of class T of the first menu manager in the loaded scenes.
    template <class T>
    static T* GetUIMenu() {
        SceneMenuManager* manager = First();
        return manager ? manager->FindMenu<T>() : nullptr;
    }

    /// The menus' object names in list order; none for an empty list.
    std::optional<std::vector<std::string>> GetMenuNames() const;
    UIBase* FindMenu(std::string_view name) const;
    /// The first menu of exactly class T (a class derived from T is not it).
    template <class T>
    T* FindMenu() const {
        for (const auto& menu : m_menus)
            if (UIBase* m = menu.Get(); m && typeid(*m) == typeid(T)) return static_cast<T*>(m);
        return nullptr;
    }
    /// Shows or hides every closable menu, without hooks.
    void SetAllMenusActive(bool active);
    bool HasActiveMenu() const;
    int ActiveMenuCount(bool countUnclosable) const;
    /// Closes the first menu that the back key may close, showing or not.
    void DeviceCloseCurrentMenu();
    /// Opens the menu unless it is showing; first closes the other closable menus if asked.
    void ShowMenu(UIBase& menu, bool closeOtherMenus);
    UIBase* ShowMenu(std::string_view name, bool closeOtherMenus);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static SceneMenuManager* First();
    uint64_t sceneLoadedId = 0;
};
