#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

constexpr float kRampGrade = 0.15f;
constexpr float kRampStart = 100;  // z where the flat road turns into the ramp
constexpr float kRampRun = 40;     // metres of z the ramp takes
constexpr float kPlateau = kRampGrade * kRampRun;

void StaticBox(const char* name, Vec3 topCentre, Vec3 size, float pitch = 0) {
    Object& o = World::Get().CreateObject(name);
    const Quat rotation = FromEuler({pitch, 0, 0});
    o.GetTransform().SetPositionAndRotation(topCentre - rotation * kUp * (size.y * 0.5f), rotation);
    o.Add<BoxCollider>().size = size;
}

/// A flat road, a 15 % ramp up to a plateau.
void BuildTrack() {
    StaticBox("Road", {0, 0, 40}, {60, 1, 120});
    const float slope = std::atan(kRampGrade) * kRadToDeg;
    const float length = std::hypot(kRampRun, kPlateau);
    StaticBox("Ramp", {0, kPlateau * 0.5f, kRampStart + kRampRun * 0.5f}, {60, 1, length}, -slope);
    StaticBox("Plateau", {0, kPlateau, kRampStart + kRampRun + 150}, {60, 1, 300});
}

float Heading(const Object& car) {
    const Vec3 f = car.GetTransform().Forward();
    return std::atan2(f.x, f.z) * kRadToDeg;
}

/// What the drive saw at the end of each leg, and the car's path frame by frame.
struct Drive {
    bool settledOnWheels = false;
    float settledSpeed = 0;
    float settledHeight = 0;
    float speedAfterLaunch = 0;
    float headingAfterRightTurn = 0;
    float highestPoint = 0;
    float speedAfterBraking = 0;
    float reverseSpeed = 0;
    float zAfterReversing = 0;
    float handbrakeCreep = 0;
    std::vector<Vec3> path;
};

Drive RunDrive() {
    Drive d;
    test::FramedPhysics physics;
    BuildTrack();
    VehicleController& car = test::BuildCar({0, 0.6f, 0});
    Object& root = car.GetObject();
    auto frames = [&](int n, auto until) {
        for (int i = 0; i < n && !until(); ++i) {
            World::Get().Step();
            d.path.push_back(root.GetTransform().Position());
            d.highestPoint = std::max(d.highestPoint, root.GetTransform().Position().y);
        }
    };
    auto never = [] { return false; };

    frames(90, never);
    d.settledOnWheels = true;
    for (WheelCollider* w : car.Wheels()) d.settledOnWheels &= w->IsGrounded();
    d.settledSpeed = car.Speed();
    d.settledHeight = root.GetTransform().Position().y;

    car.throttle = 1;
    frames(180, never);
    d.speedAfterLaunch = car.ForwardSpeed();

    car.throttle = 0.5f;
    car.steering = 0.5f;
    frames(40, never);
    d.headingAfterRightTurn = Heading(root);
    car.steering = -0.5f;  // and back, roughly parallel to the road
    frames(200, [&] { return Heading(root) <= 0; });
    car.steering = 0;

    car.throttle = 1;
    frames(1200, [&] { return root.GetTransform().Position().z > kRampStart + kRampRun + 20; });

    car.throttle = 0;
    car.brake = 1;
    frames(600, [&] { return car.Speed() < 0.01f; });
    frames(30, never);
    d.speedAfterBraking = car.Speed();

    car.brake = 0;
    car.throttle = -1;
    frames(120, never);
    d.reverseSpeed = car.ForwardSpeed();
    frames(1200, [&] { return root.GetTransform().Position().z < kRampStart + kRampRun * 0.5f; });
    d.zAfterReversing = root.GetTransform().Position().z;

    car.throttle = 0;
    car.brake = 1;
    frames(600, [&] { return car.Speed() < 0.01f; });
    car.brake = 0;
    car.handbrake = true;
    frames(30, never);
    const Vec3 held = root.GetTransform().Position();
    frames(180, never);
    d.handbrakeCreep = glm::length(root.GetTransform().Position() - held);

    EXPECT_EQ(World::Get().Faults(), 0);
    for (Object* o : World::Get().Roots()) World::Get().Destroy(*o);
    World::Get().Step();
    return d;
}

TEST(VehicleDriveTest, ScriptedDriveOnTheTestTrack) {
    const Drive d = RunDrive();
    EXPECT_TRUE(d.settledOnWheels);
    EXPECT_LT(d.settledSpeed, 0.05f);
    // Wheel tops at the root: radius plus the travel left at the target point.
    const VehicleTuning t;
    EXPECT_NEAR(d.settledHeight, t.wheelRadius + t.suspensionDistance * (1 - t.targetPosition),
                0.03f);
    EXPECT_GT(d.speedAfterLaunch, 8.0f);
    EXPECT_GT(d.headingAfterRightTurn, 5.0f);    // positive steering turns right
    EXPECT_GT(d.highestPoint, kPlateau + 0.3f);  // up the ramp and onto the plateau
    EXPECT_LT(d.speedAfterBraking, 0.02f);
    EXPECT_LT(d.reverseSpeed, -1.0f);
    EXPECT_LT(d.zAfterReversing, kRampStart + kRampRun * 0.5f);  // backed down onto the ramp
    EXPECT_LT(d.handbrakeCreep, 0.02f);
}

TEST(VehicleDriveTest, SameDriveTwiceGivesTheSamePathBitForBit) {
    const Drive first = RunDrive();
    const Drive second = RunDrive();
    ASSERT_EQ(first.path.size(), second.path.size());
    EXPECT_EQ(std::memcmp(first.path.data(), second.path.data(), first.path.size() * sizeof(Vec3)),
              0);
}

}  // namespace

namespace {

/// Launches on the flat road for four seconds, then brakes to a stop.
struct Launch {
    float speed = 0;
    float stoppingDistance = 0;
};

Launch LaunchAndStop(float engineFactor, float brakeFactor) {
    test::FramedPhysics physics;
    BuildTrack();
    VehicleController& car = test::BuildCar({0, 0.6f, 0});
    car.engineFactor = engineFactor;
    car.brakeFactor = brakeFactor;
    for (int i = 0; i < 60; ++i) World::Get().Step();
    car.throttle = 1;
    for (int i = 0; i < 240; ++i) World::Get().Step();
    Launch l;
    l.speed = car.Speed();
    const float start = car.GetTransform().Position().z;
    car.throttle = 0;
    car.brake = 1;
    for (int i = 0; i < 600 && car.Speed() > 0.01f; ++i) World::Get().Step();
    l.stoppingDistance = car.GetTransform().Position().z - start;
    for (Object* o : World::Get().Roots()) World::Get().Destroy(*o);
    World::Get().Step();
    return l;
}

TEST(VehicleDriveTest, UpgradeFactorsScaleTheEngineAndTheBrakes) {
    const Launch base = LaunchAndStop(1, 1);
    const Launch strong = LaunchAndStop(1.5f, 1);
    const Launch weakBrakes = LaunchAndStop(1, 0.5f);
    // Mostly grip-bound at launch, so the gain shows only once the gears are long.
    EXPECT_GT(strong.speed, base.speed * 1.02f);
    EXPECT_FLOAT_EQ(weakBrakes.speed, base.speed);
    // Half the brake from the same speed: close to twice the distance.
    EXPECT_GT(weakBrakes.stoppingDistance, base.stoppingDistance * 1.6f);
    EXPECT_EQ(World::Get().Faults(), 0);
}

TEST(VehicleDriveTest, HandbrakeTurnSkidsTheRearWheelsOnly) {
    test::FramedPhysics physics;
    BuildTrack();
    VehicleController& car = test::BuildCar({0, 0.6f, 0});
    for (int i = 0; i < 60; ++i) World::Get().Step();
    car.throttle = 1;
    float cruiseSkid = 0;
    for (int i = 0; i < 240; ++i) {
        World::Get().Step();
        cruiseSkid = std::max(cruiseSkid, car.MaxSkid());
    }
    EXPECT_LT(cruiseSkid, 0.1f);  // traction control keeps the launch clean
    EXPECT_GT(car.EngineRpm(), car.tuning.idleRpm);
    EXPECT_GT(car.EnginePitch(), car.tuning.minPitch);  // the engine sound rises with the revs
    // A free front wheel turns with the road and its visual sits on it.
    const WheelCollider& front = *car.Wheels()[0];
    EXPECT_NEAR(front.Rpm(), car.ForwardSpeed() / front.radius * 60 / (2 * kPi),
                0.05f * front.Rpm());
    Vec3 centre;
    Quat turned;
    front.GetWorldPose(centre, turned);
    EXPECT_NEAR(centre.y, front.radius, 0.02f);

    car.throttle = 0;
    car.handbrake = true;
    car.steering = 1;
    std::vector<float> worst(car.Skids().size(), 0.0f);
    for (int i = 0; i < 30; ++i) {
        World::Get().Step();
        for (size_t w = 0; w < worst.size(); ++w) worst[w] = std::max(worst[w], car.Skids()[w]);
    }
    ASSERT_EQ(worst.size(), 4u);  // front left, front right, rear left, rear right
    EXPECT_GT(std::min(worst[2], worst[3]), 0.5f);  // the locked rear slides
    EXPECT_LT(std::max(worst[0], worst[1]), worst[2]);
    EXPECT_EQ(World::Get().Faults(), 0);
}

}  // namespace
