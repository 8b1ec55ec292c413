// The pass's bus ride: the coach stands in for whatever the garage chose, and the garage's
// vehicle is back once the level's scene has gone.

#include <gtest/gtest.h>

#include "WinterPassFixture.h"
#include "content/models/Vehicles.h"

namespace {

using engine::World;

class BusRide : public WinterPassTest {
protected:
    /// The vehicle that level `level` of the pass spawns with the garage's first vehicle chosen.
    std::string Spawned(int level) {
        UserPrefs::currentEpisode = 1;
        UserPrefs::currentLevel = level;
        UserPrefs::currentVehicle = 1;
        World::Get().LoadScene(Constants::SCENE_EPISODE1);
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
        Frames(1);  // the scene changes
        for (int i = 0; i < 10 && !GameManager::Instance().CurrentPlayer(); ++i) Frames(1);
        engine::Object* player = GameManager::Instance().CurrentPlayer();
        return player ? player->Name() : std::string("nothing");
    }
};

TEST_F(BusRide, TheCoachStandsInOnLevelTenAndTheGarageVehicleComesBackAfter) {
    const std::string taxi = content::DescribeVehicle(0).name;
    const std::string coach = content::DescribeVehicle(content::kCoachIndex).name;
    EXPECT_EQ(Spawned(9), taxi);
    EXPECT_EQ(Spawned(10), coach);
    // So the try-again brings the coach back too, in the coach's paint.
    EXPECT_EQ(UserPrefs::currentVehicle, content::kCoachIndex + 1);
    World::Get().LoadScene(Constants::SCENE_MENU);
    Frames(3);
    EXPECT_EQ(UserPrefs::currentVehicle, 1) << "the garage's vehicle is not given back";
}

}  // namespace
