// Pictures of every vehicle from the rear three-quarter and the side, and of a group of people,
// saved to be looked at. Each vehicle must fill a fair part of its picture and show its lamps.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/models/HazardEffects.h"
#include "content/models/PersonModel.h"
#include "content/models/Vehicles.h"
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
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// The vehicle of index i stands at x = i * 25, so index 4 stands at x = 100. The ground laid in
// SetUp runs from x = -75 to 225, which leaves room round each of them.
constexpr float kSpacing = 25;  // metres between the vehicles on the ground
const Vec4 kPaints[content::kVehicleCount] = {{1.0f, 0.76f, 0.1f, 1},
                                              {0.23f, 0.56f, 0.9f, 1},
                                              {0.18f, 0.83f, 0.48f, 1},
                                              {0.96f, 0.96f, 0.94f, 1},
                                              {1.0f, 0.42f, 0.37f, 1}};

// Each test takes a picture without its subject, adds the subject, runs some frames and takes the
// same view again, so that the share of changed pixels measures how much the subject shows. Shoot
// draws the world as it stands and doesn't step it; only Frames moves time on, so physics and
// animation need a Frames call before the second picture.
class ModelPictures : public ::testing::Test {
protected:
    void SetUp() override {
        drawing = std::make_unique<testing_support::Offscreen>();
        world.AddSystem(&physics);
        world.AddSystem(&tweens);

        engine::Object& sun = world.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({45, -40, 0});
        sun.Add<engine::Light>();
        // Ground to stand on and to catch shadows, in tiles as the wheels like them.
        engine::MeshBuilder b;
        b.color = {0.55f, 0.56f, 0.58f, 1};
        // Centred half a metre down and one metre thick, so the top face lies at y = 0. All 18
        // tiles share this one mesh.
        b.Box({0, -0.5f, 0}, {50, 1, 50});
        auto tile = b.Build();
        for (int x = -1; x <= 4; ++x) {
            for (int z = -1; z <= 1; ++z) {
                engine::Object& ground = world.CreateObject("Ground");
                ground.GetTransform().SetPosition({float(x) * 50, 0, float(z) * 50});
                // The collider has the same centre and size as the drawn box, so wheels rest on
                // the surface that is seen.
                ground.Add<engine::BoxCollider>().center = {0, -0.5f, 0};
                ground.Get<engine::BoxCollider>()->size = {50, 1, 50};
                auto& r = ground.Add<engine::MeshRenderer>();
                r.mesh = tile;
                r.material = std::make_shared<engine::Material>();
            }
        }
        camera = &world.CreateObject("Main Camera");
        camera->AddTag("MainCamera");
        camera->Add<engine::Camera>().fieldOfView = 40;
    }

    /// A picture from `from` towards `at`, saved under `name` unless that is empty.
    engine::Image Shoot(Vec3 from, Vec3 at, const std::string& name = "") {
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().LookAt(at);
        drawing->renderer.Draw(world, nullptr);
        engine::Image shot = drawing->renderer.Capture();
        // Without the variable the pictures go to the working directory.
        const char* folder = std::getenv("VELMONTRA_SHOTS");
        // The empty reference pictures come through here without a name and leave no file.
        if (!name.empty())
            engine::SavePng(shot, std::string(folder ? folder : ".") + "/" + name + ".png");
        return shot;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }

    engine::World& world = engine::World::Get();
    engine::Physics physics;
    engine::Tweens tweens;
    std::unique_ptr<testing_support::Offscreen> drawing;
    engine::Object* camera = nullptr;
};

TEST_F(ModelPictures, EveryVehicleFillsItsPicturesFromBehindAndTheSide) {
    struct View {
        const char* name;
        Vec3 offset;  // from the vehicle, scaled by its length
    };
    // Vehicles face +z, so a negative z offset looks from behind. At a length of 4.4 the rear view
    // stands 3.96 m to the right, 1.98 m up and 5.5 m back from the point aimed at.
    const View views[] = {{"rear", {0.9f, 0.45f, -1.25f}},
                          {"side", {1.7f, 0.25f, 0.0f}},
                          {"front", {-0.8f, 0.35f, 1.2f}}};
    for (int i = 0; i < content::kVehicleCount; ++i) {
        const auto& shape = content::DescribeVehicle(i).shape;
        Vec3 at{float(i) * kSpacing, shape.clearance + shape.bodyHeight * 0.7f, 0};
        for (const View& view : views) {
            // Anything shorter than 4.4 m is seen from the distance used for 4.4 m, so the camera
            // doesn't crowd a small vehicle.
            Vec3 from = at + view.offset * std::max(shape.length, 4.4f);
            // Has to come before the vehicle is built, and from the same place as the later shot,
            // or the comparison would no longer single out the vehicle.
            engine::Image empty = Shoot(from, at);
            engine::Object& car = content::BuildVehicle(world, i, kPaints[i], i);
            car.GetTransform().SetPosition({at.x, 0.15f, 0});
            content::SetHeadlights(car, true);
            // The side view looks from +x, the vehicle's right, so the door opened is on the
            // camera's side. Index 4 calls its front door DoorFront. The std::string makes this a
            // comparison of text and not of pointers.
            if (view.name == std::string("side"))
                content::SetDoorOpen(car, i == 4 ? "DoorFront" : "DoorFrontRight", 1);
            // Time for the drop from 0.15 m to settle before the picture is taken.
            Frames(90);
            std::string name = content::DescribeVehicle(i).name;
            std::erase(name, ' ');
            engine::Image shot = Shoot(from, at, "vehicle-" + name + "-" + view.name);
            float share = testing_support::ChangedShare(empty, shot);
            EXPECT_GT(share, 0.08f) << name << " " << view.name << " hardly shows";
            EXPECT_LT(share, 0.8f) << name << " " << view.name << " overflows its picture";
            // The next view starts with an empty picture of this same spot, so the car has to be
            // gone by then.
            world.Destroy(car);
            Frames(1);
        }
    }
}

// The blast's flipbook card turns to the camera and shows its fireball at once, and is gone
// within the explosion's first second.
TEST_F(ModelPictures, TheBlastShowsItsFireballToTheCameraAndBurnsOut) {
    content::RegisterHazardEffects();
    const Vec3 from{3, 4, -12}, at{0, 2, 0};
    engine::Image empty = Shoot(from, at);
    engine::Object* blast = world.Instantiate("explosion");
    ASSERT_NE(blast, nullptr);
    // Held as a Ref because the card is expected to be destroyed during the test: the Ref then
    // tests false, where a plain pointer would be left dangling.
    engine::Ref<engine::Object> card = blast->Child("Blast");
    ASSERT_TRUE(card);
    // The card alone: no sparks, fire or smoke, and no flash on the ground.
    for (engine::Object* child : blast->Children())
        if (child != card.Get()) child->SetActive(false);
    blast->Get<engine::Light>()->SetEnabled(false);
    Frames(3);
    engine::Image shot = Shoot(from, at, "explosion-blast");
    EXPECT_GT(testing_support::ChangedShare(empty, shot), 0.02f) << "the fireball hardly shows";
    // With the three frames above this makes 33, just over half a second at 60 frames a second.
    Frames(30);
    EXPECT_FALSE(card) << "the card outlives its half second";
}

TEST_F(ModelPictures, AGroupOfPeopleAtTheStop) {
    Vec3 centre{0, 0, 0};
    // Taken before the people and the bench exist. The later shot repeats these two points
    // exactly; change them in both places.
    engine::Image empty = Shoot(centre + Vec3(1.5f, 1.6f, 5.5f), centre + Vec3(0, 0.9f, 0));
    struct Pose {
        const char* parameter;
        float x, z, yaw;
    };
    // An empty parameter leaves the person in the animator's starting state. The x positions keep
    // the six apart across the picture, and a yaw of 0 faces the camera's side.
    const Pose poses[] = {{"", -1.6f, 0.4f, -20},      {"IsWave", -0.8f, 0.0f, 0},
                          {"IsWalk", -0.2f, 1.1f, 90}, {"", 0.8f, 0.2f, 20},
                          {"IsSit", 1.6f, -0.2f, 0},   {"", 2.4f, 0.3f, 30}};
    int n = 0;
    for (const Pose& p : poses) {
        // The fourth person is the inspector, so passenger looks 0, 1, 2, 4 and 5 are used and 3
        // is passed over.
        content::PersonLook look = n == 3 ? content::InspectorLook() : content::PassengerLook(n);
        engine::Object& person = content::BuildPerson(world, look);
        // The bench top is at 0.22 + 0.44 / 2 = 0.44 m, so the sitter is raised to just above it.
        float seat = p.parameter == std::string("IsSit") ? 0.45f : 0.0f;
        person.GetTransform().SetPosition({p.x, seat, p.z});
        person.GetTransform().SetEulerAngles({0, p.yaw, 0});
        if (*p.parameter) person.Get<engine::Animator>()->SetBool(p.parameter, true);
        ++n;
    }
    // A bench for the one who sits.
    engine::Object& bench = world.CreateObject("Bench");
    engine::MeshBuilder b;
    b.color = {0.45f, 0.3f, 0.2f, 1};
    // In world coordinates, since the bench object stays at the origin; x matches the sitting pose
    // above and has to move with it.
    b.Box({1.6f, 0.22f, -0.35f}, {0.8f, 0.44f, 0.45f});
    auto& r = bench.Add<engine::MeshRenderer>();
    r.mesh = b.Build();
    r.material = std::make_shared<engine::Material>();
    // Lets the animators leave their starting state and take up the poses.
    Frames(40);
    engine::Image shot =
        Shoot(centre + Vec3(1.5f, 1.6f, 5.5f), centre + Vec3(0, 0.9f, 0), "people");
    EXPECT_GT(testing_support::ChangedShare(empty, shot), 0.05f);
}

}  // namespace
