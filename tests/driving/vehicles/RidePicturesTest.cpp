// Pictures of the taxi and the coach as a ride shows them, saved to be looked at: the tail with
// the reversing lamps and the hazard lights on, and the kerb side at a stop, from where the
// chase camera looks then, before and after the doors swing open.

#include <gtest/gtest.h>

#include <string>

#include "content/models/VehicleTemplates.h"
#include "core/GameManager.h"
#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/vehicles/Doors.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "hud/HudMenuListenerNew.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr float kTile = 50;
constexpr int kSettleFrames = 60;
constexpr int kDoorFrames = 100;  // more than a door takes to open
// Where the chase camera stands at a stop: 5 m out towards the front of the kerb side, 1.3 m up.
const Vec3 kStopView{2.5f, 1.3f, 4.33f};

class RidePictures : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::DisplaySettings settings;
        settings.headless = true;
        display = std::make_unique<engine::Display>(settings);
        renderer = std::make_unique<engine::Renderer>();
        World& w = World::Get();
        w.AddSystem(&physics);
        w.AddSystem(&tweens);
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
        content::RegisterVehicleTemplates();

        Object& sun = w.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({40, -50, 0});
        sun.Add<engine::Light>();
        engine::MeshBuilder b;
        b.color = {0.52f, 0.53f, 0.56f, 1};
        b.Box({0, -0.5f, 0}, {kTile, 1, kTile});
        auto tile = b.Build();
        for (int x = -1; x <= 1; ++x) {
            Object& ground = w.CreateObject("Ground");
            ground.GetTransform().SetPosition({float(x) * kTile, 0, 0});
            auto& box = ground.Add<engine::BoxCollider>();
            box.center = {0, -0.5f, 0};
            box.size = {kTile, 1, kTile};
            auto& r = ground.Add<engine::MeshRenderer>();
            r.mesh = tile;
            r.material = std::make_shared<engine::Material>();
        }
        camera = &w.CreateObject("Main Camera");
        camera->Add<engine::Camera>().fieldOfView = 50;
    }
    void TearDown() override {
        SteerNew::accelDown = false;
        HudMenuListenerNew::reverse = false;
        UserPrefs::isHazardLightsOn = false;
        GameTest::TearDown();
    }

    engine::Image Shoot(Vec3 from, Vec3 at, const std::string& name) {
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().LookAt(at);
        renderer->Draw(World::Get(), nullptr);
        engine::Image shot = renderer->Capture();
        engine::SavePng(shot, std::string(VELMONTRA_SHOT_DIR) + "/" + name + ".png");
        return shot;
    }

    engine::Physics physics;
    engine::Tweens tweens;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Renderer> renderer;
    Object* camera = nullptr;
};

/// The share of pixels that differ clearly between two pictures of the same size.
float Changed(const engine::Image& a, const engine::Image& b) {
    constexpr int kClearly = 24;
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
        if (d > kClearly) ++changed;
    }
    return float(changed) / float(a.rgba.size() / 4);
}

TEST_F(RidePictures, TheTailLightsUpAndTheKerbSideDoorsOpenAtAStop) {
    struct Ride {
        int vehicle;
        const char* name;
        float scale;  // of the views, for the coach's length
    };
    for (Ride ride : {Ride{1, "taxi", 1.0f}, Ride{5, "coach", 1.8f}}) {
        SCOPED_TRACE(ride.name);
        Object* vehicle = World::Get().Instantiate(SmoothFollow::TemplateOf(ride.vehicle));
        ASSERT_NE(vehicle, nullptr);
        GameManager::Instance().CurrentPlayer(vehicle);
        vehicle->GetTransform().SetPosition({0, 0.2f, 0});
        for (int i = 0; i < kSettleFrames; ++i) World::Get().Step();
        const Vec3 centre = vehicle->GetTransform().Position() + Vec3(0, 1, 0);

        // Backing with the hazard lights on.
        Vec3 behind = centre + Vec3(1.6f, 0.6f, -6.5f) * ride.scale;
        engine::Image dark = Shoot(behind, centre, std::string("ride-") + ride.name + "-tail");
        SteerNew::accelDown = true;
        HudMenuListenerNew::reverse = true;
        UserPrefs::isHazardLightsOn = true;
        World::Get().Step();
        World::Get().Step();
        engine::Image lit = Shoot(behind, centre, std::string("ride-") + ride.name + "-reversing");
        EXPECT_GT(Changed(dark, lit), 0.002f) << "the lamps hardly show";
        SteerNew::accelDown = false;

        // At a stop, with a few riders seen through the glass.
        for (const char* rider : {"Rider1", "Rider2", "Rider3"})
            if (Object* r = vehicle->FindInChildren(rider)) r->SetActive(true);
        for (int i = 0; i < kSettleFrames; ++i) World::Get().Step();  // they sit down
        Vec3 view = centre + kStopView * ride.scale;
        engine::Image shut = Shoot(view, centre, std::string("ride-") + ride.name + "-stop-shut");
        Object& stop = World::Get().CreateObject("Parking");
        auto& trigger = stop.Add<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = Vec3(14);
        stop.GetTransform().SetPosition(centre);
        for (int i = 0; i < kDoorFrames; ++i) World::Get().Step();
        ASSERT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::PASSENGRS);
        engine::Image open = Shoot(view, centre, std::string("ride-") + ride.name + "-stop-open");
        EXPECT_GT(Changed(shut, open), 0.01f) << "the doors hardly show open";

        World::Get().Destroy(*vehicle);
        World::Get().Step();
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
    }
}

}  // namespace
