// The intro flights of the winter pass's levels, in the real scene: each stays clear of the
// ground from its first frame to its last and hands over to the chase camera behind the vehicle.
// Pictures of the first level's flight are saved to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/scenes/Scenes.h"
#include "content/worlds/AlpinePass.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/Terrain.h"
#include "core/AssetFolder.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/LevelCameraControl.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/CameraPathAnimator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr float kClearance = 1;        // metres of air under the intro camera at least
constexpr float kLookUp = 400;         // how far up a roof over the camera is looked for
constexpr float kTunnelHeight = 4.5f;  // under the tunnel's roof
constexpr float kHeld = 0.3f;          // metres the vehicle may settle on its start meanwhile
constexpr int kLongest = 60 * 20;      // frames: no flight takes longer

class IntroOnThePass : public ::testing::Test {
protected:
    IntroOnThePass() : ui(input) {
        World& w = World::Get();
        w.AddSystem(&input);
        w.AddSystem(&ui);
        w.AddSystem(&physics);
        w.AddSystem(&tweens);
        content::RegisterAll();
    }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }

    /// Loads the level and runs until its intro camera has started; null if it has none.
    LevelCameraControl* Load(int level) {
        UserPrefs::currentEpisode = 1;
        UserPrefs::currentLevel = level;
        World::Get().LoadScene(Constants::SCENE_EPISODE1);
        for (int i = 0; i < 5; ++i) {
            World::Get().Step();
            if (auto* intro = World::Get().FindOfType<LevelCameraControl>())
                if (intro->animator) return intro;
        }
        return nullptr;
    }

    engine::Input input;
    engine::UiSystem ui;
    engine::Physics physics;
    engine::Tweens tweens;
};

// Clear of the ground: air below, over the mountain, and low in the tunnel.
TEST_F(IntroOnThePass, EveryLevelsFlightStaysClearOfTheGroundAndEndsBehindTheVehicle) {
    const content::RoadDesign design =
        content::LoadRoadDesign(AssetFolder::File(content::kAlpineRoad));
    for (int level = 1; level <= 12; ++level) {
        LevelCameraControl* intro = Load(level);
        ASSERT_NE(intro, nullptr) << "level " << level;
        const content::RoadNetwork* road = World::Get().Find("Road")->Get<content::RoadNetwork>();
        const content::Terrain ground(design, *road->path);
        Object& camera = intro->GetObject();
        float lowest = 1e9f;
        int frames = 0;
        for (; !intro->isAnimationEnded && frames < kLongest; ++frames) {
            Vec3 at = camera.GetTransform().Position();
            engine::RaycastHit below, top;
            ASSERT_TRUE(engine::Physics::Raycast(at, {0, -1, 0}, kLookUp, below))
                << "nothing under the camera in level " << level << " at " << frames;
            lowest = std::min(lowest, below.distance);
            // The mountain as it is drawn: over the tunnel it has no collider.
            engine::Vec2 xz(at.x, at.z);
            if (ground.InTunnelRock(xz)) {
                EXPECT_LT(road->Project(at).heightAbove, kTunnelHeight)
                    << "inside the tunnel's rock in level " << level << " at " << frames;
            } else {
                EXPECT_GT(at.y, ground.Height(xz) + kClearance)
                    << "in the mountain in level " << level << " at " << frames;
            }
            World::Get().Step();
        }
        EXPECT_TRUE(intro->isAnimationEnded) << "level " << level;
        EXPECT_GT(lowest, kClearance) << "level " << level;
        EXPECT_EQ(engine::Camera::Main(), World::Get().Find("Main Camera")->Get<engine::Camera>());

        Object* start = World::Get().Find("CarPos");
        ASSERT_NE(start, nullptr);
        Object* player = GameManager::Instance().CurrentPlayer();
        ASSERT_NE(player, nullptr);
        Vec3 moved = player->GetTransform().Position() - start->GetTransform().Position();
        EXPECT_LT(glm::length(engine::Vec2(moved.x, moved.z)), kHeld)
            << "the vehicle rolled off its start in level " << level;
        Vec3 end = camera.GetTransform().Position() - start->GetTransform().Position();
        EXPECT_LT(glm::dot(end, start->GetTransform().Forward()), -3)
            << "behind the vehicle in level " << level;
    }
}

// Not a check: the first level's flight and the one into the tunnel at its start, middle and end,
// and the chase camera after it, to be looked at.
TEST_F(IntroOnThePass, PicturesOfTheFirstLevelsFlight) {
    testing_support::Offscreen drawing;
    engine::Renderer& renderer = drawing.renderer;
    struct Flight {
        int level;
        const char* name;
    };
    for (Flight flight : {Flight{1, "level1"}, Flight{9, "tunnel"}}) {
        LevelCameraControl* intro = Load(flight.level);
        ASSERT_NE(intro, nullptr);
        engine::CameraPathAnimator& path = *intro->animator.Get();
        auto shot = [&](const std::string& when) {
            renderer.Draw(World::Get(), nullptr);
            EXPECT_TRUE(engine::SavePng(
                renderer.Capture(),
                std::string(VELMONTRA_SHOT_DIR) + "/intro-" + flight.name + "-" + when + ".png"));
        };
        shot("start");
        while (path.Progress() < 0.5f) World::Get().Step();
        shot("middle");
        while (path.Progress() < 0.97f) World::Get().Step();
        shot("end");
        for (int i = 0; i < 60 && !intro->isAnimationEnded; ++i) World::Get().Step();
        for (int i = 0; i < 30; ++i) World::Get().Step();
        shot("after");
    }
}

}  // namespace
