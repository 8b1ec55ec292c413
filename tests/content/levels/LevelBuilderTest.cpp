// A ride built along a small bending road: everything stands where the ride says, on the side of
// the road it belongs to, and the people who ride together carry the names of different seats.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/levels/LevelBuilder.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/WorldBuilder.h"
#include "driving/level/TickerChecker.h"
#include "driving/level/Tutorial.h"
#include "driving/passengers/ParkingLots.h"
#include "driving/passengers/PassengerControl.h"
#include "driving/passengers/PassengersControler.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/tween/Animator.h"

namespace {

using content::Ride;
using engine::Object;
using engine::Vec3;
using engine::World;

constexpr float kHalfWidth = 4;
constexpr float kNear = 0.3f;  // metres: as near as placing on a sampled road gets

// A small design that still mixes the cases: two riders board at each of the first three stops,
// and up to three are aboard at once. Riders 0, 2 and 3 share the leg from stop 1 to stop 2, while
// rider 1 has left by then. The obstacles lie on opposite sides of the centre line.
Ride BendingRide() {
    Ride r;
    r.start = 20;
    r.stops = {{80}, {160}, {240}, {320}};
    r.riders = {{0, 2}, {0, 1}, {1, 3}, {1, 2}, {2, 3}, {2, 3}};
    r.inspections = {190};
    r.prompts = {{"BusStop", 50}, {"LastStopPoint", 290}};
    r.obstacles = {{content::RideObstacle::Kind::Barrier, 120, 2},
                   {content::RideObstacle::Kind::Boulder, 270, -2}};
    return r;
}

TEST(LevelBuilder, ARideStandsAlongItsRoadWhereItsDesignSays) {
    // A road that bends left and right, so that a mix-up of the sides shows.
    content::RoadPath road({{0, 0, 0}, {0, 2, 100}, {40, 4, 180}, {0, 6, 260}, {0, 8, 360}});
    World& world = World::Get();
    Object& root = world.CreateObject("Level1");
    Ride ride = BendingRide();
    content::LevelBuilder(world, road, kHalfWidth).Build(root, ride);

    // Turns a world position into distance along the road, sideways offset (positive to the right)
    // and height above it, so the expectations below hold on bends as well as on straights.
    auto along = [&](const Object& o) { return road.Project(o.GetTransform().Position()); };
    auto* lots = root.GetInChildren<ParkingLots>(true);
    ASSERT_NE(lots, nullptr);
    // A fatal check, because the loop indexes both lists together; the lots must be in the order
    // of the ride's stops.
    ASSERT_EQ(lots->parkingIndicators.size(), ride.stops.size());
    for (size_t k = 0; k < ride.stops.size(); ++k) {
        SCOPED_TRACE("stop " + std::to_string(k));
        Object* parking = lots->parkingIndicators[k]->Child("Parking");
        ASSERT_NE(parking, nullptr);
        ASSERT_NE(parking->Get<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(parking->Get<engine::BoxCollider>()->isTrigger);
        auto at = along(*parking);
        EXPECT_NEAR(at.distance, ride.stops[k].at, kNear);
        // With a half width of 4, the middle of the right-hand lane is at offset 2.
        EXPECT_NEAR(at.offset, kHalfWidth / 2, kNear) << "in the right-hand lane";
        EXPECT_NEAR(at.heightAbove, 0, 0.1f);
    }

    auto* exchange = root.GetInChildren<PassengersControler>(true);
    ASSERT_NE(exchange, nullptr);
    ASSERT_EQ(exchange->passengers.size(), ride.riders.size());
    for (size_t i = 0; i < ride.riders.size(); ++i) {
        SCOPED_TRACE("rider " + std::to_string(i));
        Object& person = *exchange->passengers[i];
        auto* walker = person.Get<PassengerControl>();
        ASSERT_NE(walker, nullptr);
        EXPECT_EQ(walker->pickUpParkingLot, ride.riders[i].from);
        EXPECT_EQ(walker->dropDownParkingLot, ride.riders[i].to);
        EXPECT_EQ(walker->animator.Get(), person.Get<engine::Animator>());
        auto at = along(person);
        // The tolerance is wider than kNear, which leaves room for riders at one stop to stand
        // apart.
        EXPECT_NEAR(at.distance, ride.stops[size_t(ride.riders[i].from)].at, 2) << "at its stop";
        EXPECT_GT(at.offset, kHalfWidth) << "waiting beyond the right kerb";
        // Facing the road: forward points to its left.
        Vec3 right = road.At(at.distance).right;
        // Below -0.9 means within about 26 degrees of straight left. The road's direction is taken
        // at the rider's own distance, so a bend does not distort the comparison.
        EXPECT_LT(glm::dot(person.GetTransform().Forward(), right), -0.9f);
        // No one aboard at the same time as this rider has its seat's name.
        for (size_t j = 0; j < i; ++j) {
            // Two rides overlap only if each begins before the other ends. Riders 0 (0 to 2) and 2
            // (1 to 3) do, so their names must differ. Rider 1 (0 to 1) gets off where rider 2
            // gets on, 1 < 1 is false, and the seat may be used again.
            bool together =
                ride.riders[j].from < ride.riders[i].to && ride.riders[i].from < ride.riders[j].to;
            if (together) {
                EXPECT_NE(exchange->passengers[j]->Name(), person.Name()) << "and rider " << j;
            }
        }
        EXPECT_EQ(person.Name().rfind("Rider", 0), 0u);
    }

    auto* checker = root.GetInChildren<TickerChecker>(true);
    auto* bypass = root.GetInChildren<TicketCheckedOrNot>(true);
    // Fatal checks, as the lines below dereference all of these.
    ASSERT_TRUE(checker && bypass);
    ASSERT_TRUE(checker->area && checker->Tc && checker->policeMan);
    EXPECT_TRUE(checker->policeMan->Get<engine::Animator>()->GetBool("signal"));
    EXPECT_GT(along(*checker->policeMan).offset, kHalfWidth - kNear) << "on the right shoulder";
    auto area = along(checker->GetObject());
    // The design gives the start of an inspection, 190 here, so the centre of the area lies half
    // its length further on.
    EXPECT_NEAR(area.distance, ride.inspections[0] + content::kInspectionLength / 2, kNear);
    EXPECT_NEAR(area.offset, kHalfWidth / 2, kNear);
    EXPECT_GT(along(bypass->GetObject()).distance, ride.inspections[0] + content::kInspectionLength)
        << "behind the area";
    // At twice the half width, the box spans both lanes, so driving on the other side does not
    // avoid it.
    EXPECT_GE(bypass->GetObject().Get<engine::BoxCollider>()->size.x, 2 * kHalfWidth)
        << "across the whole road";
    // The bypass must point at this very checker, its collider and its area, not merely at objects
    // of the right type.
    EXPECT_EQ(bypass->ticketChecker.Get(), checker);
    EXPECT_EQ(bypass->checker.Get(), checker->GetObject().Get<engine::BoxCollider>());
    EXPECT_EQ(bypass->TicketArea.Get(), checker->area.Get());

    for (const auto& prompt : ride.prompts) {
        // Each trigger is looked up by its prompt's name, so the names must be unique below the
        // root.
        Object* trigger = root.FindInChildren(prompt.name);
        ASSERT_NE(trigger, nullptr) << prompt.name;
        EXPECT_NE(trigger->Get<Tutorial>(), nullptr);
        EXPECT_NEAR(along(*trigger).distance, prompt.at, kNear);
    }
    // Obstacles are matched to the design by index, so they must be direct children of the root,
    // in the order the ride lists them.
    std::vector<Object*> obstacles;
    for (Object* child : root.Children())
        if (child->HasTag(content::kObstacleTag)) obstacles.push_back(child);
    ASSERT_EQ(obstacles.size(), ride.obstacles.size());
    for (size_t i = 0; i < obstacles.size(); ++i) {
        EXPECT_NE(obstacles[i]->Get<engine::Collider>(), nullptr);
        // Obstacles are solid, unlike the parking areas, which are triggers a bus can drive into.
        EXPECT_FALSE(obstacles[i]->Get<engine::Collider>()->isTrigger);
        EXPECT_NEAR(along(*obstacles[i]).offset, ride.obstacles[i].offset, kNear);
    }
}

}  // namespace
