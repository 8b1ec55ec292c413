#include "hud/SubMenusNew.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "hud/DimBackground.h"
#include "hud/PopupTable.h"

namespace {

using GameState = GameManager::GameState;
constexpr const char* kDashboardScene = "UIDashboard";

}  // namespace

void SubMenusNew::SetMenus(std::vector<engine::Ref<engine::Object>> menus) {
    m_menus = std::move(menus);
}

engine::Object* SubMenusNew::FindMenu(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto names = PopupTable::NamesOf(name);
    for (const auto& entry : m_menus) {
        engine::Object* popup = entry.Get();
        if (popup && !popup->IsDestroyed() &&
            std::find(names.begin(), names.end(), popup->Name()) != names.end())
            return popup;
    }
    return nullptr;
}

void SubMenusNew::ShowMenu(std::string_view name) {
    if (engine::Object* popup = FindMenu(name); popup && !popup->ActiveSelf())
        popup->SetActive(true);
}

void SubMenusNew::CloseMenu(std::string_view name) {
    if (engine::Object* popup = FindMenu(name); popup && popup->ActiveSelf())
        popup->SetActive(false);
}

bool SubMenusNew::Lists(const engine::Object& popup) const {
    return std::any_of(m_menus.begin(), m_menus.end(),
                       [&popup](const auto& entry) { return entry.Get() == &popup; });
}

void SubMenusNew::ClosePopup(engine::Object& popup) {
    if (Exists() && Instance().Lists(popup)) {
        popup.SetActive(false);
        return;
    }
    engine::Destroy(popup);
    engine::World::Get().UnloadUnusedAssets();
}

bool SubMenusNew::ClosePopupTagged(std::string_view tag) {
    engine::Object* popup = engine::FindWithTag(tag);
    if (!popup) return false;
    ClosePopup(*popup);
    return true;
}

void SubMenusNew::DestoryPreviousMenu(GameState previous) {
    CloseMenu(PopupTable::Row(previous).closed);
}

void SubMenusNew::SwitchMenu(GameState state) {
    if (!GameManager::Exists()) engine::log::Info("Game Manager not instantiated!!");
    GameManager& game = GameManager::Instance();
    DestoryPreviousMenu(game.previousGameState);
    engine::log::Info("switch menu called. submenuNew----------------{}",
                      GameManager::StateName(state));
    switch (state) {
        case GameState::STORE:
            engine::log::Info("GameManager.GameState.STORE{}", GameManager::StateName(state));
            engine::World::Get().LoadSceneAsync(kDashboardScene);
            return;
        case GameState::COPTAKINGPOSITION:
            // The police cut-scene needs the police and generic vehicle behaviours.
            engine::log::Info("switch menu called. COPTAKINGPOSITION");
            return;
        case GameState::CRASHED: engine::log::Info("switch menu called. level crash"); break;
        case GameState::THIEFESCAPED: engine::log::Info("switch menu called. THIEFESCAPED"); break;
        default: break;
    }
    ShowMenu(PopupTable::Row(state).shown);
}

void SubMenusNew::EnableBackground() {
    DimBackground::Set(true);
}
