#pragma once
// What the ride tests that drive the real vehicle templates share: a fresh launch in play, with
// physics and tweens, the player vehicles registered, the sun, flat ground to stand on, and a
// camera whose pictures are saved to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "content/models/VehicleTemplates.h"
#include "core/GameManager.h"
#include "core/GameTestSupport.h"
#include "driving/cameras/SmoothFollow.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

class RideScene : public GameTest {
protected:
    static constexpr int kFps = 60;

    void SetUp() override {
        GameTest::SetUp();
        drawing = std::make_unique<testing_support::Offscreen>();
        engine::World& w = engine::World::Get();
        w.AddSystem(&physics);
        w.AddSystem(&tweens);
        GameManager::Instance().ChangeState(GameManager::GameState::GAMEPLAY);
        content::RegisterVehicleTemplates();
        w.CreateObject("Sun").Add<engine::Light>().GetTransform().SetEulerAngles({40, -50, 0});
        camera = &w.CreateObject("Main Camera");
        camera->Add<engine::Camera>().fieldOfView = 50;
    }

    /// A square of flat ground `size` metres across, its top at y 0.
    static void Ground(engine::Vec3 centre, float size) {
        engine::Object& ground = engine::World::Get().CreateObject("Ground");
        ground.GetTransform().SetPosition(centre);
        auto& box = ground.Add<engine::BoxCollider>();
        box.center = {0, -0.5f, 0};
        box.size = {size, 1, size};
        engine::MeshBuilder b;
        b.color = {0.52f, 0.53f, 0.56f, 1};
        b.Box({0, -0.5f, 0}, {size, 1, size});
        auto& r = ground.Add<engine::MeshRenderer>();
        r.mesh = b.Build();
        r.material = std::make_shared<engine::Material>();
    }
    /// The player vehicle of that number, as the chase camera spawns it.
    static engine::Object& Spawn(int vehicle, engine::Vec3 at) {
        engine::Object* spawned =
            engine::World::Get().Instantiate(SmoothFollow::TemplateOf(vehicle));
        if (!spawned) throw std::runtime_error("no template for the vehicle");
        spawned->GetTransform().SetPosition(at);
        GameManager::Instance().CurrentPlayer(spawned);
        return *spawned;
    }
    /// A picture from `from` towards `at`, saved under the name.
    engine::Image Shoot(engine::Vec3 from, engine::Vec3 at, const std::string& name) {
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().LookAt(at);
        drawing->renderer.Draw(engine::World::Get(), nullptr);
        engine::Image shot = drawing->renderer.Capture();
        engine::SavePng(shot, std::string(VELMONTRA_SHOT_DIR) + "/" + name + ".png");
        return shot;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step();
    }
    /// Steps until the condition holds, for at most `limit` seconds; whether it came.
    static bool RunUntil(const std::function<bool()>& done, float limit) {
        for (int frame = 0; frame < int(limit * kFps) && !done(); ++frame)
            engine::World::Get().Step();
        return done();
    }
    static GameManager::GameState State() { return GameManager::Instance().currentGameState; }

    engine::Physics physics;
    engine::Tweens tweens;
    std::unique_ptr<testing_support::Offscreen> drawing;
    engine::Object* camera = nullptr;
};
