/*
 * Swaps popups as the game changes state. The state being left gives a tag, by which its popup is
 * found and destroyed; the state being entered gives a template, which is instantiated. Both come
 * from that state's row in PopupTable, and an empty entry means nothing to close or open.
 */
#include "hud/SubMenusOld.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "hud/DimBackground.h"
#include "hud/PopupTable.h"

namespace {

using GameState = GameManager::GameState;

}  // namespace

void SubMenusOld::DestoryPreviousMenu(GameState previous) {
    engine::log::Info("switch menu called. {}", GameManager::StateName(previous));
    std::string_view tag = PopupTable::Row(previous).oldTag;
    if (tag.empty()) return;
    if (engine::Object* popup = engine::FindWithTag(tag)) {
        engine::Destroy(*popup);
        engine::World::Get().UnloadUnusedAssets();
    }
}

void SubMenusOld::SwitchMenu(GameState state) {
    engine::log::Info("switch menu called. ");
    // previousGameState must already name the state being left, or its popup stays up.
    DestoryPreviousMenu(GameManager::Instance().previousGameState);
    engine::log::Info("switch menu called. {}", GameManager::StateName(state));
    if (state == GameState::GAMEPLAY) {
        DimBackground::Set(false);
        return;
    }
    std::string_view path = PopupTable::Row(state).oldTemplate;
    if (path.empty()) return;
    if (state == GameState::CRASHED) engine::log::Info("switch menu called. level crash");
    engine::Instantiate(path);
}

void SubMenusOld::EnableBackground() {
    DimBackground::Set(true);
}
