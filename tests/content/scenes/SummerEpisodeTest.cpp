// The summer valley's levels as the game builds them: the vehicle a level is driven in, the
// rain it falls in, and the garage's own vehicle back once a bus ride's scene has gone.

#include <gtest/gtest.h>

#include <optional>

#include "WinterPassFixture.h"
#include "content/models/Vehicles.h"
#include "engine/scene/World.h"

namespace {

using engine::World;

class SummerEpisode : public WinterPassTest {
protected:
    /// Loads a level of the valley and runs until its vehicle is out.
    engine::Object* LoadLevel(int level) {
        UserPrefs::currentEpisode = 2;
        UserPrefs::currentLevel = level;
        World::Get().LoadScene(Constants::SCENE_EPISODE2);
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
        GameManager::Instance().RateUsCount = 0;
        for (int i = 0; i < 10 && !GameManager::Instance().CurrentPlayer(); ++i) Frames(1);
        return GameManager::Instance().CurrentPlayer();
    }
};

TEST_F(SummerEpisode, EachLevelHasItsVehicleAndWeatherAndABusRideGivesTheGaragesVehicleBack) {
    constexpr int kGarageVehicle = 2;  // the Metro
    struct Case {
        int level;
        int vehicle;
        std::optional<bool> raining;  // none: it may rain at random
    };
    const Case cases[] = {
        {1, kGarageVehicle, false},
        {3, kGarageVehicle, true},
        {6, content::kCoachIndex + 1, std::nullopt},
        {11, content::kCoachIndex + 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        UserPrefs::currentVehicle = kGarageVehicle;
        engine::Object* player = LoadLevel(c.level);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->Name(), content::DescribeVehicle(c.vehicle - 1).name);
        EXPECT_EQ(UserPrefs::currentVehicle, c.vehicle);
        if (c.raining) {
            engine::Object* rain = World::Get().Find("Main Camera")->FindInChildren("Rain");
            ASSERT_NE(rain, nullptr);
            EXPECT_EQ(rain->ActiveInHierarchy(), *c.raining);
        }
        // The level's scene goes, and with it the stand-in: the menus find the garage's choice.
        World::Get().LoadScene(Constants::SCENE_MENU);
        Frames(3);
        EXPECT_EQ(UserPrefs::currentVehicle, kGarageVehicle);
    }
    EXPECT_EQ(World::Get().Faults(), 0);
}

}  // namespace
