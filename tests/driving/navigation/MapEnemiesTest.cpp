#include "driving/navigation/MapEnemies.h"

#include "core/Constants.h"
#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/navigation/MapHandler.h"
#include "engine/scene/Time.h"

namespace {

using engine::Object;
using engine::World;

// Level 1 of episode 1 has two enemies: of five markers, the last three go, two seconds in; the
// markers take the objects tagged "Player" in order, as far as there are such objects.
TEST_F(GameTest, EnemyMarkersBeyondTheLevelsCountAreHiddenAndTheRestBound) {
    UserPrefs::currentEpisode = 1;
    UserPrefs::currentLevel = 1;
    ASSERT_EQ(Constants::ForLevel(Constants::totalCars, 1, 1), 2);
    auto& enemies = World::Get().CreateObject("MapEnemies").Add<MapEnemies>();
    std::vector<MapHandler*> markers;
    for (int i = 0; i < 5; ++i) {
        Object& marker = World::Get().CreateObject("Enemy" + std::to_string(i));
        markers.push_back(&marker.Add<MapHandler>());
        enemies.enemyIndicators.emplace_back(&marker);
    }
    std::vector<Object*> cars;
    for (int i = 0; i < 3; ++i) {
        cars.push_back(&World::Get().CreateObject("Car" + std::to_string(i)));
        cars.back()->AddTag("Player");
    }
    const int bindFrame = static_cast<int>(MapEnemies::kBindDelay / engine::Time::DeltaTime());
    Frames(bindFrame - 5);
    for (MapHandler* m : markers) {
        EXPECT_TRUE(m->GetObject().ActiveSelf());
        EXPECT_FALSE(m->target);
    }
    Frames(10);
    for (size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(markers[i]->GetObject().ActiveSelf(), i < 2);
        EXPECT_EQ(markers[i]->target.Get(), i < cars.size() ? cars[i] : nullptr);
    }
}

}  // namespace
