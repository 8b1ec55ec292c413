#include "hud/SubMenusNew.h"

#include <algorithm>

#include "driving/police/PoliceScene.h"
#include "driving/vehicles/WheelControllerGeneric.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "hud/DimBackground.h"
#include "hud/PopupTable.h"

namespace {

using GameState = GameManager::GameState;
constexpr const char* kDashboardScene = "UIDashboard";
constexpr float kDoorSwing = 60;  // degrees about y
constexpr float kDoorTime = 1;    // seconds
constexpr float kLookDelay = 1;
constexpr engine::Vec3 kLeanOut{0.8f, 0.8f, 0.6f};
constexpr float kLeanTime = 0.5f;

engine::Object* PoliceCarDoor() {
    engine::Object* player = engine::FindWithTag("Player");
    return player ? player->FindInChildren("PoliceCarDoor") : nullptr;
}

void SwingDoor(float by) {
    if (engine::Object* door = PoliceCarDoor())
        engine::Tween::RotateTo(
            *door, {.rotation = door->GetTransform().EulerAngles() + engine::Vec3(0, by, 0),
                    .time = kDoorTime});
}

PoliceControl* PoliceMan() {
    engine::Object* man = engine::Find("PoliceMan");
    return man ? man->Get<PoliceControl>() : nullptr;
}

/// The policeman's view turns to the scene and leans out of the car towards it.
void LookTowards(std::string_view sceneTag, bool turnPivot) {
    engine::Object* scene = engine::FindWithTag(sceneTag);
    engine::Object* body = engine::Find("EmptyBody");
    if (scene) {
        const engine::Vec3 at = scene->GetTransform().Position();
        if (engine::Object* pivot = turnPivot ? engine::Find("PoliceManPivot") : nullptr)
            pivot->GetTransform().LookAt(at);
        if (body) body->GetTransform().LookAt(at);
    }
    if (body) engine::Tween::MoveBy(*body, {.position = kLeanOut, .time = kLeanTime});
}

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
        case GameState::COPTAKINGPOSITION: PoliceCutScene(); return;
        case GameState::CRASHED: engine::log::Info("switch menu called. level crash"); break;
        case GameState::THIEFESCAPED: engine::log::Info("switch menu called. THIEFESCAPED"); break;
        default: break;
    }
    ShowMenu(PopupTable::Row(state).shown);
}

void SubMenusNew::PoliceCutScene() {
    engine::log::Info("switch menu called. COPTAKINGPOSITION");
    if (engine::Object* arrow = engine::FindWithTag("ArrowRed")) engine::Destroy(*arrow);
    if (engine::Object* lot = engine::FindWithTag("ParkingLot")) lot->SetActive(false);
    if (engine::FindWithTag("FinalSpot")) {
        SwingDoor(kDoorSwing);
        if (PoliceControl* man = PoliceMan()) man->StandUp();
        StartRoutine(LookTowardsCrimeScene());
    } else {
        StartRoutine(LookTowardsAccidentScene());
    }
}

engine::Routine SubMenusNew::LookTowardsCrimeScene() {
    co_await engine::Seconds{kLookDelay};
    SwingDoor(-kDoorSwing);
    LookTowards("Terrorist", true);
    if (PoliceControl* man = PoliceMan()) man->TakeAim();
    WheelControllerGeneric::CopinPosition = true;
}

engine::Routine SubMenusNew::LookTowardsAccidentScene() {
    co_await engine::Seconds{kLookDelay};
    LookTowards("AccidentSpot", false);
    WheelControllerGeneric::CopinPosition = true;
}

void SubMenusNew::EnableBackground() {
    DimBackground::Set(true);
}
