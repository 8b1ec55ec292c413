// A passenger figure and the real taxi, on the real passenger logic: the rider waiting on the
// kerb walks round the held taxi, in by its door and into its seat, and at the next stop walks
// out on to the pavement. Pictures of the walk are saved to be looked at.

#include <string>

#include "content/models/PersonModel.h"
#include "driving/passengers/ParkingLots.h"
#include "driving/passengers/PassengerControl.h"
#include "driving/passengers/PassengersControler.h"
#include "driving/vehicles/RideScene.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Animator.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

constexpr float kStopSpacing = 30;   // between the stops, along +z
constexpr float kWaitingOut = 3.5f;  // how far from the taxi's side the rider waits

class Boarding : public RideScene {
protected:
    void SetUp() override {
        RideScene::SetUp();
        World& w = World::Get();
        Ground({0, 0, kStopSpacing}, 3 * kStopSpacing);

        // Three stops, so that the second is not the last; the taxi is put on each in turn.
        Object& level = w.CreateObject("Stops");
        auto& lots = level.Add<ParkingLots>();
        for (int i = 0; i < 3; ++i) {
            Object& stop = w.CreateObject("Stop" + std::to_string(i + 1), &level);
            stop.GetTransform().SetPosition({0, 0, kStopSpacing * float(i)});
            auto& trigger = w.CreateObject("Parking", &stop).Add<engine::BoxCollider>();
            trigger.isTrigger = true;
            trigger.size = {3, 3, 4};
            lots.parkingIndicators.emplace_back(&stop);
        }
        auto& exchange = level.Add<PassengersControler>();

        // A rider waiting on the kerb by the first stop, boarding there and leaving at the next.
        Object& person = content::BuildPerson(w, content::PassengerLook(0));
        person.SetName("Rider1");
        person.GetTransform().SetPosition({1 + kWaitingOut, 0, -1});
        person.GetTransform().SetEulerAngles({0, -90, 0});
        walker = &person.Add<PassengerControl>();
        walker->pickUpParkingLot = 0;
        walker->dropDownParkingLot = 1;
        walker->animator = person.Get<engine::Animator>();
        exchange.passengers.emplace_back(&person);

        taxi = &Spawn(1, {0, 0.2f, -kStopSpacing});  // on its way
        Frames(1);
    }

    void Arrive(float z) {
        taxi->GetTransform().SetPosition({0, 0.2f, z});
        taxi->Get<engine::RigidBody>()->SetVelocity(Vec3(0));
    }
    Object& Seated() const {
        for (const auto& rider : taxi->Get<Wheels4Control>()->busPassngrs)
            if (rider->Name() == "Rider1") return *rider;
        throw std::runtime_error("no seated Rider1");
    }

    Object* taxi = nullptr;
    PassengerControl* walker = nullptr;
};

TEST_F(Boarding, TheRiderWalksRoundTheTaxiIntoItsSeatAndOutAtTheNextStop) {
    Arrive(0);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PASSENGRS; }, 1));
    const Vec3 view{6, 2.2f, 5};
    RunUntil([&] { return walker->insideBus; }, 20);
    Shoot(view, {0.5f, 0.8f, -0.5f}, "ride-boarding-at-the-door");
    ASSERT_TRUE(walker->insideBus) << "never reached the door";

    ASSERT_TRUE(RunUntil([] { return State() == GameState::GAMEPLAY; }, 30))
        << "the rider never took a seat";
    EXPECT_FALSE(walker->GetObject().ActiveSelf());
    EXPECT_TRUE(Seated().ActiveSelf()) << "the seated twin sits in for the walker";
    ASSERT_TRUE(RunUntil([&] { return !taxi->Get<engine::RigidBody>()->isKinematic; }, 2));

    // The next stop: out of the door and on to the pavement on the kerb side.
    Arrive(kStopSpacing);
    ASSERT_TRUE(RunUntil([] { return State() == GameState::PASSENGRS; }, 1));
    ASSERT_TRUE(RunUntil([] { return State() == GameState::GAMEPLAY; }, 30))
        << "the rider never got out";
    EXPECT_FALSE(Seated().ActiveSelf());
    ASSERT_TRUE(walker->GetObject().ActiveSelf());
    Vec3 out = taxi->GetTransform().InverseTransformPoint(walker->GetTransform().Position());
    EXPECT_GT(out.x, 1.5f) << "on the kerb side, clear of the taxi";
    Vec3 here = taxi->GetTransform().Position();
    Shoot(here + view, here + Vec3(1, 0.8f, 0), "ride-off-at-the-next-stop");
}

}  // namespace
