// Every player vehicle as the chase camera spawns it carries what a ride needs: the controller
// and its lamps, kerb-side doors that swing outwards, seated riders on its seats, the walk from
// the door to a seat, the ring round it and the way out to the pavement; and it drives with the
// garage's upgrades.

#include "content/models/VehicleTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "content/models/CarModel.h"
#include "content/models/Vehicles.h"
#include "core/GameTestSupport.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/vehicles/ApplyWheelTexture.h"
#include "driving/vehicles/CarBalance.h"
#include "driving/vehicles/Doors.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/audio/Audio.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

constexpr float kOpenFrames = 90;  // more than any door needs to swing open

class Template : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        content::RegisterVehicleTemplates();
    }
    Object& Spawn() {
        Object* vehicle = World::Get().Instantiate(SmoothFollow::TemplateOf(GetParam() + 1));
        EXPECT_NE(vehicle, nullptr);
        World::Get().Step();
        return *vehicle;
    }
    const content::CarShape& Shape() const { return content::DescribeVehicle(GetParam()).shape; }
    /// Inside the body's footprint, seen from above.
    bool Under(Vec3 local) const {
        return std::abs(local.x) < Shape().width / 2 && std::abs(local.z) < Shape().length / 2;
    }
};

Vec3 Local(Object& vehicle, const Object& o) {
    return vehicle.GetTransform().InverseTransformPoint(o.GetTransform().Position());
}

TEST_P(Template, TheControllerHasItsLampsSoundAndHelpers) {
    Object& vehicle = Spawn();
    auto* ride = vehicle.Get<Wheels4Control>();
    ASSERT_NE(ride, nullptr);
    ASSERT_TRUE(ride->brakeLights && ride->brakeLights->Get<engine::MeshRenderer>());
    EXPECT_NE(engine::TextureLibrary::Find(ride->brakeOn), nullptr);
    EXPECT_NE(engine::TextureLibrary::Find(ride->brakeOff), nullptr);
    EXPECT_NE(ride->brakeOn, ride->brakeOff);
    for (const auto* lamp :
         {&ride->brakeLight01, &ride->brakeLight02, &ride->leftLight, &ride->rightLight})
        EXPECT_TRUE(*lamp);
    ASSERT_EQ(ride->reverseLightsNew.size(), 2u);
    // Each lamp on its own side, the brake and reversing lamps at the tail.
    EXPECT_LT(Local(vehicle, ride->leftLight->GetObject()).x, 0);
    EXPECT_GT(Local(vehicle, ride->rightLight->GetObject()).x, 0);
    for (const auto& lamp : {ride->brakeLight01, ride->brakeLight02, ride->reverseLightsNew[0],
                             ride->reverseLightsNew[1]}) {
        ASSERT_TRUE(lamp);
        EXPECT_LT(Local(vehicle, lamp->GetObject()).z, -Shape().length / 2 + 0.1f);
    }
    EXPECT_EQ(ride->AudioObj.Get(), vehicle.Child("Audio"));
    ASSERT_NE(vehicle.Child("Audio")->Child("Skid"), nullptr);
    EXPECT_EQ(vehicle.Get<engine::VehicleAudio>()->skidSound.Get(),
              vehicle.Child("Audio")->Child("Skid")->Get<engine::AudioSource>());
    EXPECT_EQ(ride->emptyBody.Get(), vehicle.Child("EmptyBody"));
    EXPECT_NE(vehicle.Get<MoveHurdle>(), nullptr);
    EXPECT_NE(vehicle.Get<CarBalance>(), nullptr);
    ASSERT_NE(vehicle.Get<ApplyWheelTexture>(), nullptr);
    EXPECT_EQ(vehicle.Get<ApplyWheelTexture>()->VehicleWheels.size(), 4u);
    EXPECT_EQ(World::Get().Faults(), 0);
}

TEST_P(Template, TheKerbSideDoorsSwingOutwards) {
    Object& vehicle = Spawn();
    std::vector<Doors*> doors;
    vehicle.GetAllInChildren(doors, true);
    ASSERT_FALSE(doors.empty());
    Doors::OpenAll(vehicle);
    for (int i = 0; i < kOpenFrames; ++i) World::Get().Step();
    for (const content::DoorOpening& opening : content::DoorOpenings(Shape())) {
        Object* pivot = vehicle.FindInChildren(opening.name);
        ASSERT_NE(pivot, nullptr) << opening.name;
        const bool kerb = opening.pivot.x > 0;
        EXPECT_EQ(pivot->Get<Doors>() != nullptr, kerb) << opening.name;
        if (!kerb) continue;
        // The door's rear edge has come well out from the side.
        Vec3 edge = pivot->GetTransform().TransformPoint({0, 0, -opening.width});
        EXPECT_GT(vehicle.GetTransform().InverseTransformPoint(edge).x,
                  Shape().width / 2 + opening.width * 0.6f)
            << opening.name;
    }
}

TEST_P(Template, RidersSitOnTheSeatsAndTheWalksLeadInAndOut) {
    Object& vehicle = Spawn();
    auto* ride = vehicle.Get<Wheels4Control>();
    ASSERT_EQ(ride->busPassngrs.size(), 8u);
    std::vector<Vec3> seats;
    for (int i = 1; Object* seat = vehicle.FindInChildren("Seat" + std::to_string(i)); ++i)
        seats.push_back(seat->GetTransform().LocalPosition());
    ASSERT_FALSE(seats.empty());
    auto onASeat = [&](Vec3 at, bool floor) {
        for (Vec3 seat : seats)
            if (glm::distance(floor ? Vec3(seat.x, 0, seat.z) : seat, at) < 0.01f) return true;
        return false;
    };
    for (size_t i = 0; i < ride->busPassngrs.size(); ++i) {
        Object& rider = *ride->busPassngrs[i];
        EXPECT_EQ(rider.Name(), "Rider" + std::to_string(i + 1));
        EXPECT_FALSE(rider.ActiveSelf());
        EXPECT_TRUE(onASeat(Local(vehicle, rider), false)) << rider.Name();
    }

    // In at the kerb-side door, and on to the floor by a seat.
    ASSERT_FALSE(ride->busInsidePoints.empty());
    Vec3 first = Local(vehicle, *ride->busInsidePoints.front());
    EXPECT_GT(first.x, Shape().width / 2 - 0.5f);
    EXPECT_TRUE(onASeat(Local(vehicle, *ride->busInsidePoints.back()), true));

    // The ring: its root first, then "point1" just outside the door, all clear of the body and
    // never far apart, on the ground's level.
    Object* path = vehicle.Child("Path");
    ASSERT_NE(path, nullptr);
    const auto& ring = path->Children();
    ASSERT_GE(ring.size(), 6u);
    EXPECT_EQ(ring.front()->Name(), "point1");
    Vec3 door = Local(vehicle, *ring.front());
    EXPECT_NEAR(door.x, Shape().width / 2 + 0.7f, 0.01f);
    EXPECT_NEAR(door.z, first.z, 0.01f) << "point1 faces the door the walk goes in by";
    for (size_t i = 0; i < ring.size(); ++i) {
        Vec3 p = Local(vehicle, *ring[i]), next = Local(vehicle, *ring[(i + 1) % ring.size()]);
        EXPECT_FALSE(Under(p)) << ring[i]->Name();
        EXPECT_EQ(p.y, 0);
        EXPECT_LE(glm::distance(p, next), 2.0f + 1e-3f) << ring[i]->Name();
    }

    // Out at a kerb-side door and two or three metres on to the pavement.
    Object* exit = vehicle.Child("Exit");
    ASSERT_NE(exit, nullptr);
    ASSERT_FALSE(exit->Children().empty());
    Vec3 out = Local(vehicle, *exit), kerb = Local(vehicle, *exit->Children().back());
    EXPECT_GT(out.x, Shape().width / 2 - 0.5f);
    EXPECT_GT(kerb.x - Shape().width / 2, 2.0f);
    EXPECT_LT(kerb.x - Shape().width / 2, 3.0f);
}

TEST_P(Template, TheEngineAndTheBrakesAreAsUpgraded) {
    VehicleClass::Vehicle* record = VehicleDatabase::Instance()->GetVehicleFromIndex(GetParam());
    ASSERT_NE(record, nullptr);
    float engine[2], brakes[2];
    for (int level : {1, 4}) {
        record->engineCurrentUpgradeLevel = level;
        record->brakeCurrentUpgradeLevel = level;
        auto* drive = Spawn().Get<engine::VehicleController>();
        engine[level / 4] = drive->engineFactor;
        brakes[level / 4] = drive->brakeFactor;
    }
    EXPECT_EQ(engine[0], 1);
    EXPECT_EQ(brakes[0], 1);
    EXPECT_GT(engine[1], 1.1f);
    EXPECT_GT(brakes[1], 1.1f);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Template, ::testing::Range(0, content::kVehicleCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                             std::string name = content::DescribeVehicle(param.param).name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
