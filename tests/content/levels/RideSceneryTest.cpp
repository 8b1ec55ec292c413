// The scenery the winter rides add, on the pass itself, in pictures to be looked at: the name
// tags over the people waiting, the lit tree and the car park's boom at a stop, the flares on a
// barrier, the fireworks at the last stop, and a rock that falls from its crag into its lane when
// the vehicle comes near.

#include <gtest/gtest.h>

#include <string>

#include "content/levels/RideDesign.h"
#include "content/levels/WinterRides.h"
#include "content/worlds/AlpinePass.h"
#include "content/worlds/RoadNetwork.h"
#include "core/GameManager.h"
#include "driving/passengers/PassengerLabels.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

class RideScenery : public ::testing::Test {
protected:
    void SetUp() override {
        World& w = World::Get();
        w.AddSystem(&physics);
        w.AddSystem(&tweens);
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
        content::BuildAlpinePass(w);
        road = w.Find(content::kRoadObject)->Get<content::RoadNetwork>();
        levels = content::LoadWinterLevels(road->Length(), road->halfWidth);
        content::LevelSite site{w, *road->path, road->halfWidth};
        root = &w.CreateObject("Level8");
        levels.Level(8)->Build(site, *root);
        camera = w.FindWithTag("MainCamera");
        Frames(2);
    }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }
    const content::Ride& Ride() const {
        return dynamic_cast<const content::Ride&>(*levels.Level(8));
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }
    /// A picture from `back` metres short of `at` along the road, `right` of its centre line.
    void Shoot(float at, float back, float right, float up, Vec3 look, const std::string& name) {
        content::RoadSample from = road->At(at - back);
        camera->GetTransform().SetPosition(from.position + from.right * right + Vec3(0, up, 0));
        camera->GetTransform().LookAt(look);
        drawing.renderer.Draw(World::Get(), nullptr);
        EXPECT_TRUE(engine::SavePng(drawing.renderer.Capture(),
                                    std::string(VELMONTRA_SHOT_DIR) + "/" + name + ".png"));
    }

    testing_support::Offscreen drawing;
    engine::Physics physics;
    engine::Tweens tweens;
    const content::RoadNetwork* road = nullptr;
    content::LevelSet levels;
    Object* root = nullptr;
    Object* camera = nullptr;
};

TEST_F(RideScenery, TheStopsShowNameTagsTreesAndTheFinishItsFireworks) {
    Frames(70);  // the tree lights have blinked on, the fireworks are going
    std::vector<TagText*> tags;
    root->GetAllInChildren(tags);
    ASSERT_FALSE(tags.empty());
    for (TagText* tag : tags) EXPECT_FALSE(tag->text.empty());
    float first = Ride().stops[0].at;
    Vec3 stop = road->At(first).position;
    Shoot(first, 9, 3, 2.2f, stop + road->At(first).right * 5.5f + Vec3(0, 1.8f, 0),
          "ride-name-tags");
    Shoot(first, 22, 1.5f, 3.5f, stop + Vec3(0, 1, 0), "ride-first-stop");
    float last = Ride().End();
    Shoot(last, 20, 1.5f, 3.5f, road->At(last).position + Vec3(0, 3, 0), "ride-fireworks");
    for (const content::RideObstacle& o : Ride().obstacles)
        if (o.kind == content::RideObstacle::Kind::Barrier) {
            Shoot(o.at, 10, 1.5f, 2, road->At(o.at).position + Vec3(0, 1, 0), "ride-flares");
            break;
        }
}

// The chevrons ahead of the start run along the lane and go six seconds after the level begins.
TEST_F(RideScenery, TheStartArrowsShowTheWayOffForSixSeconds) {
    Object* arrows = root->FindInChildren("StartArrows");
    ASSERT_NE(arrows, nullptr);
    float start = Ride().start;
    Shoot(start, 6, road->halfWidth / 2, 2.2f, road->At(start + 14).position, "ride-start-arrows");
    Frames(6 * 60 - 10);
    EXPECT_TRUE(arrows->ActiveSelf());
    Frames(20);
    EXPECT_FALSE(arrows->ActiveSelf());
}

TEST_F(RideScenery, ARockFallsIntoItsLaneWhenTheVehicleComesNear) {
    const content::RideObstacle* rock = nullptr;
    for (const content::RideObstacle& o : Ride().obstacles)
        if (o.kind == content::RideObstacle::Kind::Rock) rock = &o;
    ASSERT_NE(rock, nullptr);
    Object* stone = root->FindInChildren("FallingRock");
    ASSERT_NE(stone, nullptr);
    Vec3 waiting = stone->GetTransform().Position();
    Shoot(rock->at, 30, 2, 2, waiting, "ride-rock-waiting");
    Frames(60);
    EXPECT_LT(glm::length(stone->GetTransform().Position() - waiting), 0.01f) << "it waits";

    // The vehicle's body drives along the right lane towards it.
    World& w = World::Get();
    Object& truck = w.CreateObject("Truck");
    truck.Add<engine::RigidBody>().isKinematic = true;
    w.CreateObject("Truck Body", &truck).Add<engine::BoxCollider>().size = {1.8f, 1.4f, 4.4f};
    float along = rock->at - 60;
    for (int i = 0; i < 4 * 60 && along < rock->at - 20; ++i) {
        content::RoadSample s = road->At(along);
        truck.GetTransform().SetPosition(s.position + s.right * 2.0f + Vec3(0, 1, 0));
        along += 12.0f / 60;
        Frames(1);
    }
    Shoot(rock->at, 22, 2, 2.5f, road->At(rock->at).position + Vec3(0, 3, 0), "ride-rock-falling");
    Frames(3 * 60);
    auto landed = road->Project(stone->GetTransform().Position());
    EXPECT_NEAR(landed.offset, rock->offset, 1.5f) << "in its lane";
    EXPECT_NEAR(landed.distance, rock->at, 3);
    EXPECT_LT(landed.heightAbove, 1.5f) << "on the road";
    Shoot(rock->at, 18, 2, 2.5f, stone->GetTransform().Position(), "ride-rock-fallen");
}

}  // namespace
