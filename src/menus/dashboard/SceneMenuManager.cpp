/*
 * Finds, shows and closes a scene's menus by walking one list in order and skipping references
 * that are empty. Whether a menu may be closed is asked of the menu itself, so unclosable ones
 * stay up when the rest are hidden or replaced. Scene-load notices are received only between
 * enabling and disabling.
 */
#include "menus/dashboard/SceneMenuManager.h"

#include "engine/scene/World.h"
#include "menus/dashboard/SceneLoaded.h"

SceneMenuManager* SceneMenuManager::First() {
    for (engine::Object* root : engine::World::Get().Roots())
        if (auto* manager = root->GetInChildren<SceneMenuManager>(true)) return manager;
    return nullptr;
}

std::optional<std::vector<std::string>> SceneMenuManager::GetMenuNames() const {
    // Only a list without entries gives nullopt; one whose references are all empty gives an empty
    // vector.
    if (m_menus.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& menu : m_menus)
        if (UIBase* m = menu.Get()) names.push_back(m->GetObject().Name());
    return names;
}

UIBase* SceneMenuManager::FindMenu(std::string_view name) const {
    for (const auto& menu : m_menus)
        if (UIBase* m = menu.Get(); m && m->GetObject().Name() == name) return m;
    return nullptr;
}

// Sets the objects' active flag directly, so neither Open nor Close runs.
void SceneMenuManager::SetAllMenusActive(bool active) {
    for (const auto& menu : m_menus)
        if (UIBase* m = menu.Get(); m && m->MenuCanBeClosed()) m->GetObject().SetActive(active);
}

bool SceneMenuManager::HasActiveMenu() const {
    for (const auto& menu : m_menus)
        if (UIBase* m = menu.Get(); m && m->GetObject().ActiveSelf()) return true;
    return false;
}

int SceneMenuManager::ActiveMenuCount(bool countUnclosable) const {
    int count = 0;
    for (const auto& menu : m_menus)
        if (UIBase* m = menu.Get();
            m && m->GetObject().ActiveSelf() && (countUnclosable || m->MenuCanBeClosed()))
            ++count;
    return count;
}

// Stops at the first match, so list order decides which menu the back key reaches.
void SceneMenuManager::DeviceCloseCurrentMenu() {
    for (const auto& menu : m_menus)
        if (UIBase* m = menu.Get(); m && m->MenuCanBeClosedByBackButton()) {
            m->OnDeviceClose();
            return;
        }
}

// The others close before the menu opens. They are told apart by name, so an entry sharing the
// menu's name is left alone.
void SceneMenuManager::ShowMenu(UIBase& menu, bool closeOtherMenus) {
    if (closeOtherMenus)
        for (const auto& entry : m_menus)
            if (UIBase* other = entry.Get(); other && other->MenuCanBeClosed() &&
                                             other->GetObject().Name() != menu.GetObject().Name())
                other->Close();
    if (!menu.GetObject().ActiveSelf()) menu.Open();
}

UIBase* SceneMenuManager::ShowMenu(std::string_view name, bool closeOtherMenus) {
    UIBase* menu = FindMenu(name);
    if (menu) ShowMenu(*menu, closeOtherMenus);
    return menu;
}

void SceneMenuManager::OnCreate() {
    SetAllMenusActive(false);
}

void SceneMenuManager::OnEnable() {
    // The callback captures this, so the id is kept for OnDisable to end the listening.
    sceneLoadedId =
        scene_loaded::Listen([this](const std::string& scene) { OnSceneLoaded(scene); });
}

void SceneMenuManager::OnDisable() {
    scene_loaded::Stop(sceneLoadedId);
}
