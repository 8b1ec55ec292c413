#include "driving/hazards/CarRespawn.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hazards/Crashes.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/vehicles/WheelControllerGeneric.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kPanelDelay = 3;      // seconds from the mishap to the offer
constexpr float kPaintDelay = 0.1f;   // the new vehicle has woken by then
constexpr float kCameraDelay = 0.5f;  // and has settled on its wheels
constexpr float kPanelScale = 100;
constexpr int kPaintedOnSecondMaterial = 3;  // that body's first material is its trim

int WholeSecondsNow() {
    return int(std::floor(engine::Time::Now()));
}

}  // namespace

CarRespawn* CarRespawn::Find() {
    return engine::World::Get().FindOfType<CarRespawn>();
}

void CarRespawn::OnStart() {
    // A respawn cut short by a countdown that ran out, or by leaving the level, leaves nothing
    // behind: every level starts with its vehicle placed and the offer open.
    UserPrefs::isRespawn = false;
    UserPrefs::isTutorialBlast = false;
}

void CarRespawn::ReSpawnMsg() {
    engine::log::Info("Respawn : {}", UserPrefs::isRespawn);
    if (UserPrefs::isRespawn) return;
    UserPrefs::isTutorialBlast = true;
    UserPrefs::isRespawn = true;
    Invoke(kPanelDelay, [this] {
        if (engine::Object* panel = msg.Get()) panel->SetActive(true);
    });
}

void TryAgainCounter::OnEnable() {
    engine::log::Info("TryAgainEnabled");
    isTryAgainEnabled = true;
    GetTransform().SetLocalScale({kPanelScale, kPanelScale, 1});
    if (auto* hurdle = GetObject().Get<MoveHurdle>()) hurdle->startAnim();
    startTime = WholeSecondsNow();
    endTime = startTime + count;
    ShowLeft();
}

void TryAgainCounter::OnDisable() {
    if (auto* hurdle = GetObject().Get<MoveHurdle>()) hurdle->stopAnim();
}

void TryAgainCounter::OnPhysicsStep() {
    if (!isTryAgainEnabled) return;
    startTime = WholeSecondsNow();
    if (endTime < startTime) {
        isTryAgainEnabled = false;
        GameManager::Instance().ChangeState(GameManager::SoundState::LEVELFAILSOUND,
                                            GameManager::GameState::CRASHED);
        if (engine::Object* panel = Panel.Get()) panel->SetActive(false);
        return;
    }
    ShowLeft();
}

void TryAgainCounter::ShowLeft() {
    if (engine::Label* text = label.Get()) text->text = std::to_string(endTime - startTime);
}

std::string TryAgain::TemplateOf(int vehicle) {
    if (vehicle >= 1 && vehicle <= 5) return "Vehicles/Car0" + std::to_string(vehicle);
    if (vehicle == 6) return "Vehicles/SportsCar6";
    return {};
}

void TryAgain::OnCreate() {
    point = LastRespawnPoint();
    if (auto* button = GetObject().Get<engine::Button>())
        button->onClick.Add([self = engine::Ref<TryAgain>(this)](engine::Object&) {
            if (TryAgain* tryAgain = self.Get()) tryAgain->OnClick();
        });
}

void TryAgain::OnEnable() {
    point = LastRespawnPoint();
    if (engine::Object* player = GameManager::Instance().CurrentPlayer())
        engine::World::Get().Destroy(*player);
}

void TryAgain::OnClick() {
    engine::World& world = engine::World::Get();
    for (const char* part : kWreckParts)
        if (engine::Object* wreck = world.Find(part)) world.Destroy(*wreck);
    Spawn();
    if (engine::Object* panel = msg.Get()) panel->SetActive(false);
}

void TryAgain::Spawn() {
    engine::Object* at = point.Get();
    std::string path = TemplateOf(UserPrefs::currentVehicle);
    if (at && !path.empty()) {
        if (engine::Object* vehicle = engine::World::Get().Instantiate(path)) {
            vehicle->GetTransform().SetPositionAndRotation(at->GetTransform().Position(),
                                                           at->GetTransform().Rotation());
            GameManager::Instance().CurrentPlayer(vehicle);
        }
    } else if (!at) {
        engine::log::Info("No respawn point: the vehicle is not placed");
    }
    // The panel that holds this button closes now, so the two steps run on the level's
    // launcher, which outlives it.
    engine::Behaviour* runner = CarRespawn::Find();
    if (!runner) runner = this;
    runner->Invoke(kPaintDelay, &TryAgain::Paint);
    runner->Invoke(kCameraDelay, &TryAgain::FollowAgain);
}

void TryAgain::Paint() {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    int vehicle = UserPrefs::currentVehicle;
    if (!catalogue || vehicle < 1 || vehicle > 6) return;
    VehicleClass::Vehicle* record = catalogue->GetVehicleFromIndex(vehicle - 1);
    if (!record) return;
    engine::World& world = engine::World::Get();
    int color = record->currentColor - 1;
    if (engine::Object* body = world.Find("Truck Body"))
        if (color >= 0 && color < int(catalogue->m_colors.size())) {
            std::vector<engine::MeshRenderer*> renderers;
            for (const auto& b : body->Behaviours())
                if (auto* r = dynamic_cast<engine::MeshRenderer*>(b.get())) renderers.push_back(r);
            size_t material = vehicle == kPaintedOnSecondMaterial ? 1 : 0;
            if (material < renderers.size() && renderers[material]->material)
                renderers[material]->material->color = catalogue->m_colors[size_t(color)];
        }
    int wheel = record->currentWheel - 1;
    if (engine::Object* wheels = world.FindWithTag("Wheels"))
        if (wheel >= 0 && wheel < int(catalogue->m_wheels.size())) {
            std::vector<engine::MeshRenderer*> renderers;
            wheels->GetAllInChildren(renderers);
            auto texture = engine::TextureLibrary::Find(catalogue->m_wheels[size_t(wheel)]);
            // The design is on the hubs; the tyres round them stay rubber. Materials are shared
            // between wheels of a design, so each hub gets a copy of its own.
            for (engine::MeshRenderer* r : renderers)
                if (r->material && r->GetObject().Name() == "Hub") {
                    auto material = std::make_shared<engine::Material>(*r->material);
                    material->texture = texture;
                    r->material = std::move(material);
                }
        }
}

void TryAgain::FollowAgain() {
    SmoothFollow::target = engine::World::Get().Find("EmptyBody");
    UserPrefs::isTutorialBlast = false;
    UserPrefs::isRespawn = false;
}

engine::Object* LastRespawnPoint() {
    if (engine::Object* player = GameManager::Instance().CurrentPlayer())
        if (auto* controller = player->Get<WheelControllerGeneric>())
            if (engine::Object* passed = controller->respawnPoint.Get()) return passed;
    // Before the first spawn point, and for a ride's vehicle, the level's start: the player is
    // never left without a vehicle.
    return engine::World::Get().Find("CarPos");
}
