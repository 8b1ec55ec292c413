// Pictures of the AI cars, saved to be looked at: the four designs side by side, and the road
// ahead as a driver sees it, with cars coming the other way on the left and one ahead on the
// right. Every car must stand out from the road in its picture.

#include <gtest/gtest.h>

#include <string>

#include "content/models/TrafficCars.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Vec3;
using engine::Vec4;

const Vec4 kAsphalt{0.32f, 0.33f, 0.35f, 1};
const Vec4 kSnow{0.9f, 0.92f, 0.96f, 1};

class TrafficPictures : public ::testing::Test {
protected:
    void SetUp() override {
        drawing = std::make_unique<testing_support::Offscreen>();
        world.AddSystem(&physics);
        world.AddSystem(&tweens);
        engine::Object& sun = world.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({40, -35, 0});
        sun.Add<engine::Light>();
        engine::MeshBuilder b;
        b.color = kSnow;
        b.Box({0, -0.55f, 60}, {80, 1, 200});
        b.color = kAsphalt;
        b.Box({0, -0.5f, 60}, {7, 1, 200});
        b.color = kSnow;
        b.Box({0, 0.005f, 60}, {0.15f, 0.01f, 200});  // the centre line
        auto& ground = world.CreateObject("Ground").Add<engine::MeshRenderer>();
        ground.mesh = b.Build();
        ground.material = std::make_shared<engine::Material>();
        camera = &world.CreateObject("Main Camera");
        camera->AddTag("MainCamera");
        camera->Add<engine::Camera>().fieldOfView = 50;
    }

    engine::Object& Car(int design, int paint, Vec3 at, float yaw) {
        engine::Object& car =
            content::BuildTrafficCar(world, "TrafficCar" + std::to_string(design), design, paint);
        car.GetTransform().SetPositionAndRotation(at, engine::FromEuler({0, yaw, 0}));
        return car;
    }

    /// A picture from `from` towards `at`, saved under `name`.
    engine::Image Shoot(Vec3 from, Vec3 at, const std::string& name) {
        for (int i = 0; i < 3; ++i) world.Step();
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().LookAt(at);
        drawing->renderer.Draw(world, nullptr);
        engine::Image shot = drawing->renderer.Capture();
        EXPECT_TRUE(engine::SavePng(shot, std::string(VELMONTRA_SHOT_DIR) + "/" + name + ".png"));
        return shot;
    }

    /// The share of the picture's columns between the fractions x0..x1, along the row at
    /// `y` (a fraction from the bottom), whose colour is far from the road's and the snow's.
    static float NotRoad(const engine::Image& image, float y, float x0, float x1) {
        const int row = image.height - 1 - int(y * float(image.height));
        int count = 0, all = 0;
        for (int x = int(x0 * float(image.width)); x < int(x1 * float(image.width)); ++x, ++all) {
            const uint8_t* p = &image.rgba[(size_t(row) * size_t(image.width) + size_t(x)) * 4];
            const Vec3 c = Vec3(p[0], p[1], p[2]) / 255.0f;
            const float grey = (c.x + c.y + c.z) / 3;
            const bool plain = std::abs(c.x - grey) < 0.06f && std::abs(c.z - grey) < 0.1f;
            if (!plain) ++count;
        }
        return float(count) / float(std::max(all, 1));
    }

    engine::World& world = engine::World::Get();
    engine::Physics physics;
    engine::Tweens tweens;
    std::unique_ptr<testing_support::Offscreen> drawing;
    engine::Object* camera = nullptr;
};

TEST_F(TrafficPictures, TheFourDesignsSideBySide) {
    for (int design = 0; design < content::kTrafficDesignCount; ++design)
        Car(design, design * 2 + 1, {-9 + 6 * float(design), 0, 20}, 60);
    const engine::Image shot = Shoot({4, 3.5f, 4}, {0, 0.8f, 20}, "traffic-designs");
    EXPECT_GT(NotRoad(shot, 0.45f, 0.05f, 0.95f), 0.3f) << "the cars do not show";
}

TEST_F(TrafficPictures, OncomingCarsFromTheDriversSeat) {
    Car(0, 0, {-1.75f, 0, 18}, 180);
    Car(2, 3, {-1.75f, 0, 34}, 180);
    Car(3, 1, {-1.75f, 0, 52}, 180);
    Car(1, 6, {1.75f, 0, 26}, 0);
    const engine::Image shot = Shoot({1.75f, 1.5f, 0}, {0, 1.0f, 40}, "traffic-oncoming");
    EXPECT_GT(NotRoad(shot, 0.45f, 0.2f, 0.5f), 0.15f) << "no oncoming car on the left";
    EXPECT_GT(NotRoad(shot, 0.45f, 0.5f, 0.7f), 0.1f) << "no car ahead";
}

}  // namespace
