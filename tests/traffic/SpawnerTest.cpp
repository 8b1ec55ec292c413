// The control points start cars from the pool at random intervals and the cars go back to it.

#include "TrafficFixture.h"
#include "traffic/Detectors.h"

namespace {

using engine::Vec3;

// A straight road along +z, long enough that nothing leaves it during the test.
std::vector<Vec3> Straight(int points, float spacing = 30) {
    std::vector<Vec3> at;
    at.reserve(size_t(points));
    // With 4 points and a spacing of 25 this gives z = 0, 25, 50 and 75, so the last point lies at
    // (points - 1) * spacing.
    for (int i = 0; i < points; ++i) at.emplace_back(0, 0, spacing * float(i));
    return at;
}

TEST_F(TrafficTest, FirstCarComesASecondAfterStartAndTheIntervalsStayInRange) {
    // The manager has to exist before Chain runs, because Chain hangs the points under its
    // "ControlPoints" child.
    Manager(20);
    auto points = Chain(Straight(6, 200));
    Road({{0, 0, 0}, {0, 0, 1000}});
    points[0]->Spawn_Direction1 = true;
    // 54 frames pass here and 12 more below, so the first car must appear between 0.9 and 1.1
    // seconds after the start.
    Seconds(0.9f);
    EXPECT_TRUE(CarsInUse().empty());
    Seconds(0.2f);
    ASSERT_EQ(CarsInUse().size(), 1u);
    Vehicle_Control& car = *CarsInUse()[0];
    EXPECT_EQ(car.Current_CCP, 1);
    EXPECT_FALSE(car.Opposite_Direction);
    EXPECT_EQ(car.Lane, 1) << "a point with one lane";
    EXPECT_EQ(car.GetObject().Parent(), manager->GetObject().Child("SpawnedCars"));
    EXPECT_FALSE(car.GetObject().Get<engine::RigidBody>()->isKinematic);
    EXPECT_GE(car.Max_Aceleration, 8);
    EXPECT_LE(car.Max_Aceleration, 19);
    // Every spawn sets the next one whole seconds from 3 to 26 away.
    int spawns = 1;
    float waited = 0;
    // The longest interval allowed is 26 seconds, so 30 without a spawn ends the loop and the
    // count below fails instead of the test hanging.
    while (spawns < 12 && waited < 30) {
        const float countdown = points[0]->TimeSpwan;
        const engine::Object* last = points[0]->NVehicle.Get();
        Frames(1);
        waited += engine::kFrameSeconds;
        const float next = points[0]->TimeSpwan;
        // The countdown only falls between spawns. A value that has not fallen means that this
        // frame spawned a car and drew a new interval, so countdown holds the last value before
        // the spawn.
        if (next < countdown) continue;
        ++spawns;
        EXPECT_LE(countdown, 0) << "spawned early";
        EXPECT_NE(points[0]->NVehicle.Get(), last);
        EXPECT_FALSE(points[0]->NVehicle->Get<Vehicle_Control>()->isFreeNow);
        EXPECT_GE(next, 3);
        EXPECT_LE(next, 26);
        EXPECT_EQ(next, std::floor(next));
        waited = 0;
    }
    EXPECT_EQ(spawns, 12);
}

TEST_F(TrafficTest, AFullPoolSpawnsNothingUntilACarReturns) {
    Manager(2);
    auto points = Chain(Straight(3, 400));
    Road({{0, 0, 0}, {0, 0, 800}});
    points[0]->Spawn_Direction1 = true;
    points[0]->MaxTimeSpawn = 1;  // a spawn every one to eight seconds
    // The first car is due after 1 second and the second at most 8 later, so both are out by about
    // 9 seconds.
    Seconds(20);
    ASSERT_EQ(CarsInUse().size(), 2u);
    // Zeroing the countdown makes a spawn due at once, so only the lack of a free car can hold it
    // back.
    points[0]->TimeSpwan = 0;
    Frames(2);
    EXPECT_EQ(CarsInUse().size(), 2u);
    CarsInUse()[0]->CustomDestroy();
    points[0]->TimeSpwan = 0;
    Frames(2);
    EXPECT_EQ(CarsInUse().size(), 2u) << "the returned car came out again";
}

TEST_F(TrafficTest, IdleCarsWaitApartAndTheirDetectorsSeeNothing) {
    TrafficEditorManage& pool = Manager(12);
    Frames(3);
    // Each car as one back from the road: it has been given out once, so it has its number.
    std::vector<Vehicle_Control*> cars;
    for (const auto& entry : pool.Car_Pool) {
        cars.push_back(entry->Get<Vehicle_Control>());
        // All cars start from the same spot, so they end up apart only if going back to the pool
        // moves each to its own place.
        cars.back()->GetTransform().SetPosition({0, 0, 0});
        cars.back()->initialize();
        cars.back()->CustomDestroy();
    }
    Frames(3);
    for (size_t i = 0; i < cars.size(); ++i) {
        const Vec3 at = cars[i]->GetTransform().Position();
        // parkSpot is a ground-plane pair whose y holds the world z; the height is left out of the
        // comparison.
        EXPECT_EQ(Vec3(at.x, 0, at.z), Vec3(cars[i]->parkSpot.x, 0, cars[i]->parkSpot.y));
        auto* front = cars[i]->GetObject().GetInChildren<Vehicle_Detector>();
        auto* side = cars[i]->GetObject().GetInChildren<Sides_Detector>();
        ASSERT_TRUE(front && side);
        EXPECT_FALSE(front->VehicleAlert || side->Invert) << "car " << i << " sees another";
    }
}

TEST_F(TrafficTest, WithoutCarTemplatesNothingSpawns) {
    // The list is emptied after the pool is built, so three cars exist and it is the missing
    // templates that must prevent the spawn.
    Manager(3).Car_Prefabs_Obj.clear();
    auto points = Chain(Straight(3));
    points[1]->Spawn_Direction2 = true;
    Seconds(10);
    EXPECT_TRUE(CarsInUse().empty());
}

TEST_F(TrafficTest, ACarGoesBackToThePoolAtTheEndOfItsChainAndComesOutAgain) {
    // With a single car in the pool, the one that comes out again must be the same one.
    Manager(1);
    auto points = Chain(Straight(4, 25));
    Road({{0, 0, -20}, {0, 0, 100}});
    points[0]->Spawn_Direction1 = true;
    Seconds(1.1f);
    ASSERT_EQ(CarsInUse().size(), 1u);
    Vehicle_Control& car = *CarsInUse()[0];
    // Forward cars leave after the last segment that has a point beyond it.
    for (int i = 0; i < 60 * 40 && !car.isFreeNow; ++i) Frames(1);
    ASSERT_TRUE(car.isFreeNow);
    EXPECT_TRUE(car.GetObject().Get<AI_Vehicle>()->isFreeNow);
    EXPECT_TRUE(car.GetObject().Get<engine::RigidBody>()->isKinematic);
    EXPECT_EQ(car.GetTransform().Position().x, Vehicle_Control::kParkX);
    // The points lie at z = 0, 25, 50 and 75, so the last segment with a point beyond it ends at
    // 50; 5 m are allowed for leaving early.
    EXPECT_GT(car.GetTransform().Position().z, 25 * 2 - 5) << "left before the end";
    points[0]->TimeSpwan = 0;
    Frames(1);
    EXPECT_FALSE(car.isFreeNow);
}

}  // namespace

namespace {

TEST_F(TrafficTest, CarsComeAndGoOutOfThePlayersSight) {
    Manager(2);
    auto points = Chain({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}, {0, 0, 400}});
    Road({{0, 0, 0}, {0, 0, 400}});
    engine::Object& player = engine::World::Get().CreateObject("Truck Body");
    player.GetTransform().SetPosition({-1.75f, 0, 60});
    points[0]->Spawn_Direction1 = true;
    points[2]->Destroy_Direction1 = true;
    // The first spawn would be due after 1 second, but the player stands 60 m from the spawn
    // point, which must hold it back.
    Seconds(5);
    EXPECT_TRUE(CarsInUse().empty()) << "a car came down in sight";
    player.GetTransform().SetPosition({-1.75f, 0, 250});  // near the leaving point
    points[0]->TimeSpwan = 0;
    Frames(1);
    ASSERT_EQ(CarsInUse().size(), 1u);
    // The second car of the pool must not follow, so that only this one is watched.
    points[0]->Spawn_Direction1 = false;
    Vehicle_Control& car = *CarsInUse()[0];
    float lastZ = 0;
    while (!car.isFreeNow) {
        // The position is taken before each frame, so after the loop it is the last one on the
        // road and not the parking place.
        lastZ = car.GetTransform().Position().z;
        Frames(1);
    }
    // The leaving point at z = 200 is 50 m from the player and must be passed over. The car then
    // goes on to 300, the end of the last segment with a point beyond it, less 5 m of tolerance.
    EXPECT_GT(lastZ, 295) << "vanished at the leaving point in the player's sight";
}

}  // namespace
