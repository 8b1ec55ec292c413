// A passenger figure walks from its stop round the back of the real taxi, in at the open door
// and into a seat, and at the next stop gets up, steps out and turns round on the pavement.
// Pictures of the walk in and of the rider out on the pavement are saved to be looked at.

#include <cstdlib>
#include <memory>

#include "StopFixture.h"
#include "content/models/CarModel.h"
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

namespace stops {
namespace {

constexpr int kTaxi = 0;
constexpr float kRingOut = 1.0f;      // metres between the body and the ring round it
constexpr float kLongestWalk = 40;    // seconds
constexpr float kTurnSeconds = 1.5f;  // to turn round once out

class StopPicture : public StopFixture {
protected:
    void SetUp() override {
        drawing = std::make_unique<testing_support::Offscreen>();
        World::Get().AddSystem(&physics);
        StopFixture::SetUp();

        World& world = World::Get();
        world.CreateObject("Sun").GetTransform().SetEulerAngles({50, -30, 0});
        world.Find("Sun")->Add<engine::Light>();
        camera = &world.CreateObject("Main Camera");
        camera->AddTag("MainCamera");
        camera->Add<engine::Camera>().fieldOfView = 40;
    }

    void MakeVehicle() override {
        World& world = World::Get();
        engine::Object& ground = world.CreateObject("Ground");
        auto& box = ground.Add<engine::BoxCollider>();
        box.center = {0, -0.5f, 0};
        box.size = {60, 1, 60};
        engine::MeshBuilder b;
        b.color = {0.5f, 0.52f, 0.55f, 1};
        b.Box({0, -0.5f, 0}, {60, 1, 60});
        b.color = {0.72f, 0.7f, 0.66f, 1};  // the pavement on the kerb side
        b.Box({7, 0.01f, 0}, {6, 0.02f, 60});
        auto& r = ground.Add<engine::MeshRenderer>();
        r.mesh = b.Build();
        r.material = std::make_shared<engine::Material>();

        vehicle = &content::BuildVehicle(world, kTaxi, {1.0f, 0.76f, 0.1f, 1}, 0);
        bus = vehicle->Get<Wheels4Control>();
        if (!bus) bus = &vehicle->Add<Wheels4Control>();
        content::SetDoorOpen(*vehicle, "DoorFrontRight", 1);
        const content::CarShape& shape = content::DescribeVehicle(kTaxi).shape;
        float x = shape.width / 2 + kRingOut, z = shape.length / 2 + kRingOut;
        seat = vehicle->FindInChildren("Seat1")->GetTransform().LocalPosition();
        // The way in keeps to the ground, so the walker stays upright, and ends under the seat,
        // where the seated figure takes its place.
        float sill = shape.width / 2 - 0.15f;
        FitPoints({0, 0, 0}, {{x, 0, seat.z}, {x, 0, -z}, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}},
                  {{sill, 0, seat.z}, {seat.x, 0, seat.z}}, {shape.width / 2 + 0.3f, 0, seat.z});
    }

    Object& SeatedTwin(const content::PersonLook& look) override {
        Object& figure = content::BuildPerson(World::Get(), look);
        figure.SetParent(vehicle, false);
        figure.GetTransform().SetLocalPosition(seat);
        figure.Get<engine::Animator>()->SetBool("IsSit", true);
        return figure;
    }

    void Shoot(const std::string& name) {
        camera->GetTransform().SetPosition({8, 3.2f, -7});
        camera->GetTransform().LookAt({0.5f, 0.8f, -0.8f});
        drawing->renderer.Draw(World::Get(), nullptr);
        EXPECT_TRUE(engine::SavePng(drawing->renderer.Capture(),
                                    std::string(VELMONTRA_SHOT_DIR) + "/" + name + ".png"));
    }

    engine::Physics physics;
    std::unique_ptr<testing_support::Offscreen> drawing;
    Object* camera = nullptr;
    Vec3 seat{0};
};

TEST_F(StopPicture, APassengerWalksRoundTheTaxiIntoItsSeatAndBackOut) {
    Route(2);
    const content::CarShape& shape = content::DescribeVehicle(kTaxi).shape;
    auto& walker = Passenger("Mila", {-shape.width / 2 - 2.5f, 0, -shape.length / 2 - 2}, 0, 1);
    Frames(kFps);  // the taxi settles on its wheels

    ServeStop();
    EXPECT_FALSE(walker.isForwardLoop) << "round the back is the shorter way";
    FramesUntil([&] { return walker.TargetDoor->Name() == "point1"; }, kLongestWalk);
    Frames(kFps / 2);
    Shoot("stop-boarding");
    float leastUpright = 1;
    FramesUntil(
        [&] {
            if (walker.GetObject().ActiveSelf())
                leastUpright = std::min(leastUpright, walker.GetTransform().Up().y);
            return InPlay();
        },
        kLongestWalk);
    ASSERT_TRUE(InPlay()) << "never sat down";
    EXPECT_GT(leastUpright, 0.97f) << "leant over on the way in";
    EXPECT_TRUE(Seated(walker).ActiveSelf());
    ServeStop();
    FramesUntil(StopOver, kLongestWalk);
    ASSERT_TRUE(bus->CompleteNow) << "never stepped out";
    Frames(int(kTurnSeconds * kFps));
    Shoot("stop-out");
    engine::Transform& t = walker.GetTransform();
    EXPECT_FALSE(Seated(walker).ActiveSelf());
    EXPECT_GT(t.Position().x, shape.width / 2 + 2) << "on the pavement";
    EXPECT_NEAR(t.Position().y, 0, 0.1f) << "on the ground";
    EXPECT_GT(t.Up().y, 0.97f) << "stands upright";
}

}  // namespace
}  // namespace stops
