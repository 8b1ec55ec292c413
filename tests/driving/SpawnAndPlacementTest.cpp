// The chase camera spawns the chosen vehicle, the level's start marker places it, and the camera
// follows it with its damping.

#include <gtest/gtest.h>

#include "content/models/VehicleTemplates.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/level/LevelSetup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

// Runs the spawn code in a real world with physics and tweens. A test sets the level and vehicle
// in UserPrefs first, then builds the scene and steps it, because the spawn and the placement
// happen during the frames and read those choices.
class SpawnAndPlacement : public ::testing::Test {
protected:
    // The vehicle templates have to be registered before the first frame, since the camera spawns
    // from them.
    void SetUp() override {
        World::Get().AddSystem(&physics);
        World::Get().AddSystem(&tweens);
        content::RegisterVehicleTemplates();
    }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    /// A level scene in miniature: ground, twelve roots with their start markers, the camera.
    SmoothFollow& BuildLevel() {
        World& w = World::Get();
        auto& ground = w.CreateObject("Ground").Add<engine::BoxCollider>();
        // A box 1 m thick centred at -0.5 puts the road surface at height 0.
        ground.center = {0, -0.5f, 0};
        ground.size = {100, 1, 100};
        auto& levels = w.CreateObject("Levels").Add<LevelSpawing>();
        for (int level = 1; level <= 12; ++level) {
            Object& root = w.CreateObject("Level" + std::to_string(level));
            Object& marker = w.CreateObject("CarPos", &root);
            // The x of each start marker equals its level number, so a vehicle's position tells
            // which marker placed it: x = 12 can only come from level 12.
            marker.GetTransform().SetPosition({float(level), 0.6f, 5});
            marker.GetTransform().SetEulerAngles({0, 90, 0});
            // All the roots begin inactive, so the set-up itself favours no level.
            root.SetActive(false);
            // Levels count from 1 and the array from 0, so level 12 fills slot 11.
            levels.levelsArray[level - 1] = &root;
        }
        return w.CreateObject("Main Camera").Add<SmoothFollow>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step();
    }

    // The world gets the addresses of these two systems, so they belong to the fixture and last
    // for the whole test body.
    engine::Physics physics;
    engine::Tweens tweens;
};

TEST_F(SpawnAndPlacement, TheChosenVehicleLandsOnTheCurrentLevelsStart) {
    UserPrefs::currentLevel = 12;
    UserPrefs::currentVehicle = 1;
    BuildLevel();
    // The vehicle is spawned and then moved to its marker, and two frames are enough for both.
    Frames(2);
    Object* player = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->HasTag("Player2"));
    Vec3 at = player->GetTransform().Position();
    EXPECT_NEAR(at.x, 12, 0.05f) << "level 12 is the last root";
    EXPECT_NEAR(player->GetTransform().EulerAngles().y, 90, 0.5f);
    EXPECT_NE(World::Get().Find("EmptyBody"), nullptr);
}

TEST_F(SpawnAndPlacement, AVehiclePlacedAgainAfterACrashKeepsWhereItWasMade) {
    UserPrefs::currentLevel = 1;
    UserPrefs::currentVehicle = 1;
    // With this flag set, the vehicle is left where it was spawned. The start marker of level 1 is
    // at x = 1, so finding it near -63 shows that the marker was ignored.
    UserPrefs::isTutorialBlast = true;
    BuildLevel();
    Frames(1);
    Object* player = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(player, nullptr);
    // The flag is set even though the vehicle was not moved, so it means that placement is
    // finished, not that a marker was used.
    EXPECT_TRUE(player->Get<CarPosition>()->hasSetPosition);
    EXPECT_NEAR(player->GetTransform().Position().x, -63, 0.5f)
        << "spawned for vehicle 1, not moved";
}

// A level with a marker of its own as well as its start: the marker places the vehicle a frame
// after the start does, so the marker's place and heading are where it stands.
TEST_F(SpawnAndPlacement, ALevelsOwnMarkerPlacesTheVehicleAfterItsStart) {
    UserPrefs::currentLevel = 2;
    UserPrefs::currentVehicle = 1;
    BuildLevel();
    // Slot 1 holds level 2, whose ordinary start is at (2, 0.6, 5) with heading 90.
    Object* level = World::Get().FindOfType<LevelSpawing>()->levelsArray[1].Get();
    Object& marker = World::Get().CreateObject("StartMarker", level);
    // Both the place and the heading differ from the ordinary start, so the checks can tell which
    // of the two had the last word.
    marker.GetTransform().SetPosition({-4, 0.6f, -7});
    marker.GetTransform().SetEulerAngles({0, 180, 0});
    auto& set = marker.Add<SetCarPosition>();
    // One frame more than the ordinary start needs, because this marker acts a frame later.
    Frames(3);
    Object* player = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->Get<CarPosition>()->hasSetPosition);
    EXPECT_TRUE(set.m_isCarPositionSet);
    EXPECT_LT(glm::distance(player->GetTransform().Position(), Vec3(-4, 0.6f, -7)), 0.05f);
    EXPECT_NEAR(player->GetTransform().EulerAngles().y, 180, 0.5f);
}

TEST_F(SpawnAndPlacement, AnUnknownVehicleSpawnsNothing) {
    // The catalogue has five vehicles counted from 1, so 6 is the first number without one. The
    // camera must then run without a target, and TearDown checks that this raised no fault.
    UserPrefs::currentVehicle = 6;
    BuildLevel();
    Frames(2);
    EXPECT_EQ(GameManager::Instance().CurrentPlayer(), nullptr);
    EXPECT_EQ(World::Get().FindWithTag("Player2"), nullptr);
}

TEST_F(SpawnAndPlacement, TheCameraClosesItsGapsAtItsDampingAndCyclesItsPresets) {
    UserPrefs::currentLevel = 1;
    UserPrefs::currentVehicle = 1;
    SmoothFollow& camera = BuildLevel();
    // The camera eases towards its place, so the gaps are only measured after it has had 120
    // frames to close them.
    Frames(120);
    Object* target = SmoothFollow::target.Get();
    ASSERT_NE(target, nullptr);
    Vec3 seen = camera.GetTransform().Position();
    float wantedHeight = target->GetTransform().Position().y + SmoothFollow::height;
    EXPECT_NEAR(seen.y, wantedHeight, 0.05f);
    // Behind the target along its heading (the car faces +x at the marker).
    EXPECT_NEAR(seen.x, target->GetTransform().Position().x - SmoothFollow::distance, 0.1f);

    UserPrefs::currentCameraControl = 3;
    camera.SetCameraAngle();
    // A preset turns the target that the camera follows, not the camera itself; preset 3 turns it
    // to 270 degrees.
    EXPECT_NEAR(target->GetTransform().LocalEulerAngles().y, 270, 0.01f);
    // A number beyond the presets starts the cycle again: 9 is stored back as 1.
    UserPrefs::currentCameraControl = 9;
    camera.SetCameraAngle();
    EXPECT_EQ(UserPrefs::currentCameraControl, 1);
}

}  // namespace
