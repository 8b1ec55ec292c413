// Every vehicle of the catalogue, driven on flat ground: it settles without creeping, drives
// forward, turns at full lock, stops, and holds on a slope; and each carries the named points
// and doors that game code looks for.

#include "content/models/Vehicles.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;
constexpr int kFramesPerSecond = 60;
const engine::Vec4 kPaint{0.9f, 0.2f, 0.2f, 1};

/// Flat ground as square boxes, `halfWidth` to each side and from `fromZ` to `toZ`, tilted up
/// ahead by `slopeDegrees`. Tiles rather than one big box: wheel rays against a box hundreds of
/// metres long come back centimetres out, and the car would chatter on them.
void Ground(float halfWidth, float fromZ, float toZ, float slopeDegrees = 0) {
    constexpr float kTile = 50;
    engine::Object& ground = engine::World::Get().CreateObject("Ground");
    // A negative pitch raises the +z end. The tiles are children placed in local coordinates, so
    // the whole field tilts as one plane.
    ground.GetTransform().SetEulerAngles({-slopeDegrees, 0, 0});
    // x and z are a tile's near corner, and the half tile added below gives its centre.
    // Ground(150, -50, 300) lays 6 by 7 tiles; a span that isn't a multiple of 50 runs over its
    // far edge.
    for (float x = -halfWidth; x < halfWidth; x += kTile) {
        for (float z = fromZ; z < toZ; z += kTile) {
            engine::Object& tile = engine::World::Get().CreateObject("Tile", &ground);
            tile.GetTransform().SetLocalPosition({x + kTile / 2, 0, z + kTile / 2});
            auto& box = tile.Add<engine::BoxCollider>();
            box.center = {0, -0.5f, 0};
            box.size = {kTile, 1, kTile};
        }
    }
}

// A test lays the ground, calls Vehicle, then sets the controller's inputs and lets Seconds run
// the world. The controller and body pointers are null until Vehicle has been called and refer to
// the vehicle it built last. Inputs keep their value until a test changes them.
class Vehicles : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { engine::World::Get().AddSystem(&physics); }

    engine::Object& Vehicle(int index) {
        engine::Object& car = content::BuildVehicle(engine::World::Get(), index, kPaint, 0);
        // Starts a little above the ground and drops on to its wheels, so tests run some seconds
        // before they measure.
        car.GetTransform().SetPosition({0, 0.15f, 0});
        controller = car.Get<engine::VehicleController>();
        body = car.Get<engine::RigidBody>();
        return car;
    }
    void Seconds(float s) {
        // Whole frames only: 2 seconds are 120 steps, and a fraction of a frame is dropped.
        for (int i = 0; i < int(s * kFramesPerSecond); ++i) engine::World::Get().Step();
    }

    engine::Physics physics;
    engine::VehicleController* controller = nullptr;
    engine::RigidBody* body = nullptr;
};

TEST_P(Vehicles, SettlesDrivesTurnsAndStops) {
    Ground(150, -50, 300);
    engine::Object& car = Vehicle(GetParam());
    Seconds(2);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f) << "still moving after settling";
    EXPECT_LT(glm::length(body->AngularVelocity()), 0.05f) << "still rocking after settling";
    // Taken after settling, so the drop doesn't count as distance driven.
    Vec3 rest = car.GetTransform().Position();

    controller->throttle = 1;
    Seconds(5);
    Vec3 ahead = car.GetTransform().Position() - rest;
    EXPECT_GT(ahead.z, 15.0f) << "did not drive forward";
    EXPECT_LT(std::abs(ahead.x), 1.0f) << "pulled to one side";

    // Full lock at speed turns it right.
    controller->steering = 1;
    // The throttle is still at full, so this is a turn under power.
    Seconds(3);
    // Measured from the resting place and not from where the turn began. The straight run may have
    // drifted up to 1 m, so at least 2 m of the 3 come from the turn.
    EXPECT_GT(car.GetTransform().Position().x - rest.x, 3.0f) << "did not turn right";

    controller->steering = 0;
    controller->throttle = 0;
    controller->brake = 1;
    Seconds(6);
    EXPECT_LT(glm::length(body->Velocity()), 0.1f) << "did not stop";
}

TEST_P(Vehicles, HoldsOnASlopeWithTheBrake) {
    constexpr float kSlope = 8;  // degrees, a steep mountain road
    Ground(25, -50, 50, kSlope);
    engine::Object& car = Vehicle(GetParam());
    // Set before the first step, so the vehicle never stands on the slope with its brake off.
    controller->brake = 1;
    // Settling on to the tilted ground moves the body as well; the holding place is read only
    // after that, so that the check sees sliding alone.
    Seconds(2);
    Vec3 held = car.GetTransform().Position();
    Seconds(3);
    EXPECT_LT(glm::distance(car.GetTransform().Position(), held), 0.05f) << "slid on the slope";
}

TEST_P(Vehicles, CarriesItsNamedPointsWithinBudget) {
    constexpr size_t kTriangleBudget = 4000;
    engine::Object& car = Vehicle(GetParam());
    for (const char* name : {"Truck Body", "Wheels", "Headlights", "Seat1", "DriverSeat",
                             "CameraChase", "CameraNear", "CameraTop", "FrontSensor"})
        EXPECT_NE(car.FindInChildren(name), nullptr) << name;
    // The coach has one door at the front and one at the rear, where the others have a left and a
    // right front door.
    bool coach = GetParam() == content::kCoachIndex;
    for (const char* door : coach ? std::vector<const char*>{"DoorFront", "DoorRear"}
                                  : std::vector<const char*>{"DoorFrontLeft", "DoorFrontRight"})
        EXPECT_NE(car.FindInChildren(door), nullptr) << door;
    ASSERT_EQ(car.Child("Wheels")->Children().size(), 4u);

    // The driver's head and the seats are inside the body.
    const auto& shape = content::DescribeVehicle(GetParam()).shape;
    float roof = shape.clearance + shape.bodyHeight + shape.cabinHeight;
    for (engine::Object* child : car.Children()) {
        // rfind from position 0 tests for a name that starts with "Seat": Seat1 is checked,
        // DriverSeat is not. CameraNear stands for the driver's head. Only direct children of the
        // car are looked at.
        if (child->Name().rfind("Seat", 0) != 0 && child->Name() != "CameraNear") continue;
        Vec3 p = child->GetTransform().LocalPosition();
        EXPECT_LT(std::abs(p.x), shape.width / 2) << child->Name();
        EXPECT_LT(std::abs(p.z), shape.length / 2) << child->Name();
        EXPECT_GT(p.y, shape.clearance) << child->Name();
        EXPECT_LT(p.y, roof) << child->Name();
    }

    std::vector<engine::MeshRenderer*> renderers;
    car.GetAllInChildren(renderers);
    size_t triangles = 0;
    // A mesh shared by several renderers counts once for each, so this is the number of triangles
    // drawn and not the number stored.
    for (auto* r : renderers) triangles += r->mesh->TriangleCount();
    EXPECT_LT(triangles, kTriangleBudget);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Vehicles, ::testing::Range(0, content::kVehicleCount),
                         [](const auto& param) {
                             std::string name = content::DescribeVehicle(param.param).name;
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so "Alpine Coach" has to become "AlpineCoach".
                             std::erase(name, ' ');
                             return name;
                         });

TEST(VehicleHandling, CoachSitsHigherAndIsSlowerToSpeedThanTheTaxi) {
    engine::Physics physics;
    engine::World::Get().AddSystem(&physics);
    // Long enough for a slow vehicle to gather speed, and wide enough for the two to run 40 m
    // apart, since the first stays in the world during the second's run.
    Ground(50, -50, 1000);

    constexpr float kTargetSpeed = 15;  // metres a second
    constexpr int kGiveUp = 40 * kFramesPerSecond;
    // Counts the frames from full throttle to the target speed. The second of settling beforehand
    // isn't counted, and a vehicle that never gets there returns kGiveUp, 2400 frames, instead of
    // looping for ever.
    auto framesToSpeed = [&](int index, float x) {
        engine::Object& car = content::BuildVehicle(engine::World::Get(), index, kPaint, 0);
        car.GetTransform().SetPosition({x, 0.15f, 0});
        auto* controller = car.Get<engine::VehicleController>();
        for (int i = 0; i < kFramesPerSecond; ++i) engine::World::Get().Step();
        controller->throttle = 1;
        int frames = 0;
        while (controller->ForwardSpeed() < kTargetSpeed && frames < kGiveUp) {
            engine::World::Get().Step();
            ++frames;
        }
        controller->throttle = 0;
        // The brake stays on after the return, so the taxi slows down while the coach is being
        // timed.
        controller->brake = 1;
        return frames;
    };
    int taxi = framesToSpeed(0, -20);
    int coach = framesToSpeed(content::kCoachIndex, 20);
    EXPECT_LT(taxi, kGiveUp) << "the taxi never got to speed";
    // Half as long again, in whole frames: if the taxi takes 400, the coach must take more than
    // 600.
    EXPECT_GT(coach, taxi * 3 / 2) << "the coach is not slower to speed";

    auto* taxiHead = engine::World::Get().Find("Cabby")->FindInChildren("CameraNear");
    auto* coachHead = engine::World::Get().Find("Alpine Coach")->FindInChildren("CameraNear");
    // Local heights, measured from each vehicle's own origin, so it doesn't matter where the runs
    // ended or whether the vehicles are still rocking.
    EXPECT_GT(coachHead->GetTransform().LocalPosition().y,
              taxiHead->GetTransform().LocalPosition().y + 0.8f)
        << "the coach's driver does not sit high";
}

}  // namespace
