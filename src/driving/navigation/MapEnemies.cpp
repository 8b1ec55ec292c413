/*
 * Waits once after creation, then hides the markers beyond the level's car count and pairs markers
 * with the tagged objects by index.
 */
#include "driving/navigation/MapEnemies.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "driving/navigation/MapHandler.h"
#include "engine/scene/World.h"

void MapEnemies::OnCreate() {
    Invoke(kBindDelay, [this] { Bind(); });
}

void MapEnemies::Bind() {
    const auto shown = static_cast<size_t>(Constants::ForLevel(
        Constants::totalCars, UserPrefs::currentEpisode, UserPrefs::currentLevel));
    for (size_t i = shown; i < enemyIndicators.size(); ++i)
        if (enemyIndicators[i]) enemyIndicators[i]->SetActive(false);
    const std::vector<engine::Object*> enemies = engine::World::Get().FindAllWithTag("Player");
    // Pairing stops at the shorter list: with 5 markers and 3 objects found, markers 0 to 2 get
    // targets.
    const size_t bound = std::min(enemies.size(), enemyIndicators.size());
    for (size_t i = 0; i < bound; ++i)
        if (enemyIndicators[i])
            if (auto* marker = enemyIndicators[i]->Get<MapHandler>()) marker->target = enemies[i];
}
