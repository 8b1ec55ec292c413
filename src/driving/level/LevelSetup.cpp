#include "driving/level/LevelSetup.h"

#include <vector>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/World.h"

void LevelSpawing::OnStart() {
    int level = UserPrefs::currentLevel;
    if (level < 1 || level > int(levelsArray.size())) return;
    if (engine::Object* root = levelsArray[level - 1].Get()) root->SetActive(true);
}

void CarPosition::OnStart() {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    if (!catalogue) return;
    VehicleClass::Vehicle* vehicle = catalogue->GetVehicleFromIndex(UserPrefs::currentVehicle - 1);
    if (!vehicle) return;
    int wheel = vehicle->currentWheel;
    if (wheel < 1 || wheel > int(catalogue->m_wheels.size())) return;
    auto texture = engine::TextureLibrary::Find(catalogue->m_wheels[wheel - 1]);
    engine::Object* wheels = engine::World::Get().Find("Wheels");
    if (!texture || !wheels) return;
    // The textured parts of the wheels wear the design; each gets its own copy of its material,
    // so that other vehicles' wheels keep theirs.
    std::vector<engine::MeshRenderer*> renderers;
    wheels->GetAllInChildren(renderers);
    for (engine::MeshRenderer* renderer : renderers) {
        if (!renderer->material || !renderer->material->texture) continue;
        renderer->material = std::make_shared<engine::Material>(*renderer->material);
        renderer->material->texture = texture;
    }
}

void CarPosition::OnFrame() {
    if (hasSetPosition) return;
    engine::Object* marker = engine::World::Get().Find("CarPos");
    if (!marker) return;
    hasSetPosition = true;
    if (UserPrefs::isTutorialBlast) return;
    engine::Transform& me = GetTransform();
    me.SetPosition(marker->GetTransform().Position());
    me.SetEulerAngles(marker->GetTransform().EulerAngles());
}

void SetCarPosition::OnFrame() {
    if (!m_player) {
        m_player = GameManager::Instance().CurrentPlayer();
        return;
    }
    engine::log::Info("Set Car Position");
    if (m_isCarPositionSet) return;
    m_isCarPositionSet = true;
    m_player->GetTransform().SetPositionAndRotation(GetTransform().Position(),
                                                    GetTransform().Rotation());
}
