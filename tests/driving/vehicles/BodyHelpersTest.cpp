// The vehicle body helpers: turning a rolled vehicle upright, and the garage's wheel design.

#include <gtest/gtest.h>

#include <string>

#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/vehicles/ApplyWheelTexture.h"
#include "driving/vehicles/CarBalance.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;
using engine::World;

/// How far a roll is from upright, in degrees.
float Tilt(float roll) {
    // The shorter way round counts, so a roll of 320 is a tilt of 40 and rolls either side of
    // upright can be compared.
    return std::abs(engine::DeltaAngle(roll, 0));
}

TEST(CarBalance, AVehicleRolledPastSixtyDegreesIsTurnedUprightAndLiftedOffItsRoof) {
    struct Case {
        float roll;
        bool turned, lifted;
    };
    // Rows sit on both sides of each threshold. Turning starts at a roll of 60 and still happens
    // at 320, which is only 40 from upright, but not at 321. The lift covers 150 to 210 inclusive.
    const Case cases[] = {{0, false, false},   {59, false, false},   {60, true, false},
                          {149, true, false},  {150, true, true},    {180, true, true},
                          {210, true, true},   {211, true, false},   {320, true, false},
                          {321, false, false}, {300.5f, true, false}};
    for (Case c : cases) {
        SCOPED_TRACE(c.roll);
        engine::Object& car = World::Get().CreateObject("Car");
        car.GetTransform().SetPosition({5, 1, -3});
        car.GetTransform().SetEulerAngles({10, 40, c.roll});
        auto& balance = car.Add<CarBalance>();
        // A single step, so the checks below see one frame's worth of turning and lifting, not the
        // end of the movement.
        World::Get().Step();
        EXPECT_EQ(balance.doLerp, c.turned);
        // One lifted frame adds 0.1 to the height: 1 becomes 1.1.
        EXPECT_NEAR(car.GetTransform().Position().y, c.lifted ? 1.1f : 1.0f, 1e-5f);
        Vec3 after = car.GetTransform().EulerAngles();
        if (c.turned) {
            EXPECT_LT(Tilt(after.z), Tilt(c.roll)) << "turning upright";
            EXPECT_NEAR(after.y, 40, 3) << "keeping its heading";
        } else {
            // Compared as tilts because a roll of 0 may be read back as just under 360.
            EXPECT_NEAR(Tilt(after.z), Tilt(c.roll), 1e-3f);
        }
        World::Get().Destroy(car);
    }
    EXPECT_EQ(World::Get().Faults(), 0);
}

TEST(CarBalance, ARolledVehicleComesBackUprightAndStaysThere) {
    engine::Object& car = World::Get().CreateObject("Car");
    car.GetTransform().SetEulerAngles({0, 120, 180});
    car.Add<CarBalance>();
    int frames = 0;
    // The lift ends 30 degrees either side of upside down, so by a tilt of 59.9 the height has to
    // be final. The cap of 600 frames turns a car that never rights itself into a failure rather
    // than an endless loop.
    while (Tilt(car.GetTransform().EulerAngles().z) > 59.9f && frames < 600) {
        World::Get().Step();
        ++frames;
    }
    EXPECT_LT(frames, 600);
    const float y = car.GetTransform().Position().y;
    EXPECT_GT(y, 0.5f) << "lifted while on its roof";
    for (int i = 0; i < 60; ++i) World::Get().Step();
    // Exact equality works because even one more lifted frame would add 0.1.
    EXPECT_FLOAT_EQ(car.GetTransform().Position().y, y) << "no longer climbing";
}

class WheelDesign : public GameTest {};

TEST_F(WheelDesign, TheWheelsWearTheDesignChosenInTheGarage) {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    ASSERT_NE(catalogue, nullptr);
    // Design 3 is looked up at index 2 below, so three names are the least this test can run with.
    ASSERT_GE(catalogue->m_wheels.size(), 3u);
    // Each name gets a texture object of its own, so comparing pointers later tells one design
    // from another.
    for (const std::string& name : catalogue->m_wheels)
        engine::TextureLibrary::Register(name, std::make_shared<engine::Texture>());

    for (int design : {1, 3}) {
        SCOPED_TRACE(design);
        // The preference counts vehicles from 1 and the catalogue from 0: vehicle 2 is entry 1,
        // which is also the number the component is expected to hold after its step.
        UserPrefs::currentVehicle = 2;
        catalogue->GetVehicleFromIndex(1)->currentWheel = design;
        World& w = World::Get();
        engine::Object& car = w.CreateObject("Car");
        // Both hubs start on this one material. The component has to put the texture on another
        // one, since writing to this would change everything that shares it.
        auto shared = std::make_shared<engine::Material>();
        auto& dressing = car.Add<ApplyWheelTexture>();
        for (const char* name : {"FL", "FR"}) {
            engine::Object& hub = w.CreateObject(name, &car);
            hub.Add<engine::MeshRenderer>().material = shared;
            dressing.VehicleWheels.emplace_back(&hub);
        }
        // The component dresses the wheels in this step, so the preference, the design and the
        // list of hubs must all be set before it.
        w.Step();
        EXPECT_EQ(dressing.currentVehicle, 1);
        // Designs count from 1 as well: design 3 is the name at index 2.
        auto chosen = engine::TextureLibrary::Find(catalogue->m_wheels[size_t(design - 1)]);
        for (const auto& hub : dressing.VehicleWheels)
            EXPECT_EQ(hub->Get<engine::MeshRenderer>()->material->texture, chosen);
        EXPECT_EQ(shared->texture, nullptr) << "other vehicles keep their wheels";
        w.Destroy(car);
    }
}

}  // namespace
