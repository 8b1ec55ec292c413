// Level objects that carry or drop things on the vehicle: a platform that carries only the
// player's vehicle and stops its tweens after one run, a rock that falls when the vehicle drives
// under it in play, trigger points that hang the vehicle on a carrier and let it go, and a
// rolling object pushed after its wait and caught.

#include <gtest/gtest.h>

#include "driving/hurdles/Carriers.h"
#include "driving/vehicles/RideScene.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/WheelCollider.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

class Carriers : public RideScene {
protected:
    /// A platform 0.3 m high that slides to and fro along x after a second, with its tween's
    /// settings.
    Object& Platform(Vec3 at) {
        World& w = World::Get();
        Object& platform = w.CreateObject("Platform");
        platform.GetTransform().SetPosition(at);
        auto& body = platform.Add<engine::RigidBody>();
        body.isKinematic = true;
        auto& box = platform.Add<engine::BoxCollider>();
        box.size = {8, 0.3f, 8};
        box.center = {0, -0.15f, 0};
        auto& hurdle = platform.Add<MoveHurdle>();
        hurdle.target = &platform;
        hurdle.duration = 2;
        hurdle.Delay = 0.5f;
        // It leaves once the vehicle has settled on it.
        engine::Tween::MoveBy(platform, {.position = Vec3(6, 0, 0),
                                         .time = hurdle.duration,
                                         .delay = 1,
                                         .ease = engine::Ease::Linear,
                                         .loop = engine::Loop::PingPong});
        platform.Add<CarDetection>();
        return platform;
    }
    static Object& Crate(Vec3 at, const char* tag = nullptr) {
        Object& crate = World::Get().CreateObject("Crate");
        if (tag) crate.AddTag(tag);
        crate.GetTransform().SetPosition(at);
        crate.Add<engine::RigidBody>();
        crate.Add<engine::BoxCollider>();
        return crate;
    }
};

TEST_F(Carriers, APlatformCarriesThePlayersVehicleOnItsWheelsAloneAndStopsAfterOneRun) {
    Ground(Vec3(0), 80);
    Object& platform = Platform({0, 0.3f, 0});
    // A crate set down on the platform rides on nothing but its own contact.
    Object& crate = Crate({-3, 1.5f, 3});
    Frames(kFps / 2);
    EXPECT_NE(crate.Parent(), &platform) << "only a vehicle tagged Player2 is carried";
    EXPECT_FALSE(platform.Get<CarDetection>()->isChildMade);
    World::Get().Destroy(crate);
    // A taxi set down on it, standing on its wheels' rays.
    Object& car = Spawn(1, {0, 0.5f, -1});
    ASSERT_TRUE(RunUntil([&] { return car.Parent() == &platform; }, 1));
    EXPECT_TRUE(platform.Get<CarDetection>()->isChildMade);
    Frames(kFps / 2);

    // Carried along: it keeps its place on the platform, which its wheels stand on.
    const Vec3 onPlatform = car.GetTransform().Position() - platform.GetTransform().Position();
    const Vec3 from = car.GetTransform().Position();
    Frames(kFps);
    EXPECT_GT(glm::length(car.GetTransform().Position() - from), 2.0f);
    EXPECT_LT(glm::length(car.GetTransform().Position() - platform.GetTransform().Position() -
                          onPlatform),
              0.1f);
    for (const auto& axle : car.Get<engine::VehicleController>()->axles)
        for (engine::WheelCollider* wheel : {axle.left.Get(), axle.right.Get()}) {
            engine::WheelHit hit;
            ASSERT_TRUE(wheel && wheel->GetGroundHit(hit));
            EXPECT_EQ(&hit.collider->GetObject(), &platform);
        }
    Shoot({8, 4, -8}, platform.GetTransform().Position(), "hazard-carrier");

    // 2.5 s after the vehicle came aboard the platform's tween pauses, wherever it is.
    Frames(kFps * 3 / 4);
    const Vec3 before = platform.GetTransform().Position();
    Frames(kFps / 10);
    EXPECT_GT(glm::length(platform.GetTransform().Position() - before), 0.1f) << "not yet";
    Frames(kFps * 4 / 10);
    Vec3 stopped = platform.GetTransform().Position();
    Frames(kFps);
    EXPECT_LT(glm::length(platform.GetTransform().Position() - stopped), 1e-4f);
    EXPECT_EQ(engine::Tween::Count(platform), 1) << "paused, not stopped";

    // Off the platform, on the ground beside it, it is let go.
    car.GetTransform().SetPosition(platform.GetTransform().Position() + Vec3(0, 0.3f, 9));
    ASSERT_TRUE(RunUntil([&] { return car.Parent() == nullptr; }, 1));
    EXPECT_FALSE(platform.Get<CarDetection>()->isChildMade);
}

TEST_F(Carriers, ARockFallsOnlyWhenTheVehicleDrivesUnderItInPlay) {
    for (GameState state : {GameState::PAUSED, GameState::GAMEPLAY}) {
        World& w = World::Get();
        GameManager::Instance().ChangeState(state);
        Object& rock = w.CreateObject("Rock");
        rock.GetTransform().SetPosition({0, 8, 0});
        auto& body = rock.Add<engine::RigidBody>();
        body.useGravity = false;
        rock.Add<engine::BoxCollider>();
        Object& under = w.CreateObject("Trigger", &rock);
        under.GetTransform().SetLocalPosition({0, -7, 0});
        auto& trigger = under.Add<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {4, 2, 4};
        under.Add<RockSliding>();
        // The vehicle's body, driven through the trigger.
        Object& truck = w.CreateObject("Truck");
        truck.GetTransform().SetPosition({0, 1, -10});
        truck.Add<engine::RigidBody>().isKinematic = true;
        Object& shell = w.CreateObject("Truck Body", &truck);
        shell.Add<engine::BoxCollider>().size = {1.8f, 1, 4};
        for (int i = 0; i < 2 * kFps; ++i) {
            truck.GetTransform().SetPosition({0, 1, -10 + 10 * float(i) / kFps});
            Frames(1);
        }
        Frames(kFps / 2);
        bool inPlay = state == GameState::GAMEPLAY;
        EXPECT_EQ(rock.GetTransform().Position().y < 7, inPlay) << GameManager::StateName(state);
        EXPECT_EQ(under.Get<RockSliding>() == nullptr, inPlay) << "a rock falls once";
        w.Destroy(rock);
        w.Destroy(truck);
        Frames(1);
    }
}

TEST_F(Carriers, TriggerPointsHangTheVehicleOnItsCarrierAndLetItGo) {
    World& w = World::Get();
    Object& carrier = w.CreateObject("Carrier");
    auto point = [&](const char* name, float z) -> Object& {
        Object& o = w.CreateObject(name);
        o.GetTransform().SetPosition({0, 0.5f, z});
        auto& box = o.Add<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 2, 1};
        return o;
    };
    auto& enter = point("Enter", -10).Add<ChildMaker>();
    enter.isEnterPoint = true;
    enter.parent = &carrier;
    auto& leave = point("Leave", 0).Add<ChildMaker>();
    leave.isExitPoint = true;
    Object& start = point("Start", 10);
    auto& activator = start.Add<AnimActivator>();
    activator.parent = &carrier;
    activator.move = &start.Add<MoveHurdle>();
    // The points start before the vehicle that they carry is there, as after a try-again.
    Frames(1);
    Object& car = Crate({0, 0.5f, -20}, "Player2");
    car.Get<engine::RigidBody>()->isKinematic = true;
    GameManager::Instance().CurrentPlayer(&car);
    auto driveTo = [&](float z) {
        car.GetTransform().SetPosition({0, 0.5f, z});
        Frames(3);
    };
    driveTo(-10);
    EXPECT_EQ(car.Parent(), &carrier) << "the entry point hangs it on the carrier";
    driveTo(0);
    driveTo(5);
    EXPECT_EQ(car.Parent(), nullptr) << "leaving the exit point lets it go";
    driveTo(10);
    EXPECT_EQ(car.Parent(), &carrier) << "the activator carries it off";
    EXPECT_FALSE(start.Get<engine::BoxCollider>()->Enabled()) << "and fires once";
}

TEST_F(Carriers, ARollingObjectIsPushedAfterItsWaitAndVanishesAtTheCatch) {
    World& w = World::Get();
    Ground(Vec3(0), 60);
    Object& ball = w.CreateObject("Barrel");
    ball.GetTransform().SetPosition({0, 0.6f, 0});
    ball.Add<engine::RigidBody>().mass = 10;
    ball.Add<engine::SphereCollider>();
    auto& roll = ball.Add<DestroyObj>();
    roll.ForceTime = 1;
    roll.force = {0, 0, 60};
    Object& catcher = w.CreateObject("dest");
    catcher.GetTransform().SetPosition({0, 1, 12});
    catcher.Add<engine::BoxCollider>().size = {6, 2, 1};
    Frames(kFps - 5);
    EXPECT_LT(std::abs(ball.GetTransform().Position().z), 0.05f) << "it waits";
    ASSERT_TRUE(RunUntil([&] { return w.Find("Barrel") == nullptr; }, 8)) << "caught";
}

}  // namespace
