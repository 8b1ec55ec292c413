// Every level of the older grid, in each of the three worlds, loads with its episode's vehicle
// standing on its wheels on the road, and its bay ahead of it in the same lane, in reach.

#include <gtest/gtest.h>

#include <string>

#include "WinterPassFixture.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/WorldBuilder.h"
#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "driving/level/LevelSetup.h"
#include "driving/older/SelfDrivenVehicles.h"
#include "engine/physics/WheelCollider.h"

namespace {

using engine::Object;
using engine::Vec3;

constexpr int kSettle = 60;  // frames for the vehicle to come to rest on its wheels
// Metres ahead that the bay may lie: room to get going and to stop, and in reach of the fuel.
// Near the end of a road it comes closer.
constexpr float kNearest = 40, kFarthest = 160;
constexpr float kSameLane = 1.0f;  // metres across between the vehicle and the bay's middle

class OlderLevels : public WinterPassTest {
protected:
    OlderLevels() : WinterPassTest(MenuManager::kOlderMenus) {}

    /// Loads each level of the episode and checks where its vehicle and its bay stand.
    template <class Vehicle>
    void EveryLevel(int episode, const char* scene) {
        for (int level = 1; level <= 12; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            UserPrefs::currentEpisode = episode;
            UserPrefs::currentLevel = level;
            engine::World::Get().LoadScene(scene);
            GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
            GameManager::Instance().RateUsCount = 0;
            Object* player = nullptr;
            for (int i = 0; i < 10; ++i) {
                Frames(1);
                player = GameManager::Instance().CurrentPlayer();
                if (player && player->Get<CarPosition>()->hasSetPosition) break;
            }
            ASSERT_NE(player, nullptr);
            ASSERT_NE(player->Get<Vehicle>(), nullptr);
            Frames(kSettle);
            std::vector<engine::WheelCollider*> wheels;
            player->GetAllInChildren(wheels);
            int grounded = 0;
            for (auto* wheel : wheels) grounded += wheel->IsGrounded() ? 1 : 0;
            EXPECT_EQ(grounded, LegacyDrive::kWheels) << "every wheel stands on the ground";

            Object* bay = engine::Find(BayParking::kBayName);
            ASSERT_NE(bay, nullptr);
            const engine::Transform& t = player->GetTransform();
            const Vec3 to = bay->GetTransform().Position() - t.Position();
            const float ahead = glm::dot(to, t.Forward());
            EXPECT_GT(ahead, kNearest / 2);  // a bend shortens the straight line
            EXPECT_LT(glm::length(to), kFarthest);
            if (Object* r = engine::Find(content::kRoadObject)) {
                auto& road = *r->Get<content::RoadNetwork>();
                auto at = road.Project(t.Position()),
                     bayAt = road.Project(bay->GetTransform().Position());
                EXPECT_LT(std::abs(at.offset), road.halfWidth) << "on the road";
                EXPECT_NEAR(at.offset, bayAt.offset, kSameLane);
                EXPECT_GT(bayAt.distance - at.distance, kNearest);
                EXPECT_LT(bayAt.distance - at.distance, kFarthest);
            } else {
                EXPECT_GT(ahead, kNearest);
                EXPECT_NEAR(glm::dot(to, t.Right()), 0, kSameLane);
            }
        }
    }
};

TEST_F(OlderLevels, TheBusStandsOnTheWinterPassWithItsBayAhead) {
    EveryLevel<Wheels6Control>(1, Constants::SCENE_EPISODE1);
}

TEST_F(OlderLevels, TheArmyTruckStandsInTheSummerValleyWithItsBayAhead) {
    EveryLevel<ArmyTruckControl>(2, Constants::SCENE_EPISODE2);
}

TEST_F(OlderLevels, TheTankStandsInTheThirdWorldWithItsBayAhead) {
    EveryLevel<TankDrive>(3, Constants::SCENE_EPISODE3);
}

}  // namespace
