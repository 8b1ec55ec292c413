/*
 * Switches on the current level's root and places the vehicle. The two placing behaviours check
 * each frame until the marker or vehicle they need exists, then act once.
 */
#include "driving/level/LevelSetup.h"

#include <vector>

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

void LevelSpawing::OnStart() {
    int level = UserPrefs::currentLevel;
    // Levels count from 1, so level 3 takes entry 2; outside 1 to 12 nothing is switched on.
    if (level < 1 || level > int(levelsArray.size())) return;
    if (engine::Object* root = levelsArray[level - 1].Get()) root->SetActive(true);
}

void CarPosition::OnFrame() {
    if (hasSetPosition) return;
    engine::Object* marker = engine::World::Get().Find("CarPos");
    if (!marker) return;
    // Set before the isTutorialBlast check, so a vehicle skipped there is not moved on a later
    // frame either.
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
