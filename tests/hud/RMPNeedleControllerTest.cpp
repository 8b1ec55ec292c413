#include "hud/RMPNeedleController.h"

#include "HudTestSupport.h"
#include "core/UserPrefs.h"
#include "engine/physics/VehicleController.h"

namespace {

RMPNeedleController& Needle() {
    return *engine::Find("rpmNeedle")->Get<RMPNeedleController>();
}
float Angle() {
    return Needle().GetTransform().LocalEulerAngles().z;
}

}  // namespace

TEST_F(HudTest, RevNeedleFollowsTheThrottle) {
    StartLevel();
    engine::Object& car = engine::World::Get().CreateObject("Taxi");
    auto& controller = car.Add<engine::VehicleController>();
    Frames(1);
    controller.throttle = 1;
    Frames(10);
    EXPECT_EQ(Needle().needleValue, 0) << "the needle waits for the player";
    Game().CurrentPlayer(&car);
    Frames(2);                // the needle finds the vehicle
    controller.throttle = 1;  // the driving controls bound it at rest
    float start = Needle().needleValue;
    Frames(10);
    EXPECT_NEAR(Needle().needleValue - start, 2.0f, 1e-3f);
    EXPECT_NEAR(Angle(), 360 - Needle().needleValue, 1e-2f);  // turns clockwise as revs rise
    Frames(600);
    EXPECT_FLOAT_EQ(Needle().needleValue, 90);

    // Off the throttle it drops a degree a frame and then flickers about zero.
    controller.throttle = 0;
    Frames(45);
    EXPECT_NEAR(Needle().needleValue, 45, 1e-3f);
    Frames(50);
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        EXPECT_GE(Needle().needleValue, 0);
        EXPECT_LE(Needle().needleValue, 1);
    }

    // In reverse it sinks a tenth a frame and stays within a tenth of zero.
    controller.throttle = 1;
    Frames(50);
    controller.throttle = -1;
    Frames(10);
    float sinking = Needle().needleValue;
    Frames(10);
    EXPECT_NEAR(sinking - Needle().needleValue, 1.0f, 1e-3f);
    Frames(200);
    EXPECT_LE(Needle().needleValue, 0.1f + 1e-4f);

    // At a stop it rests whatever the throttle.
    controller.throttle = 1;
    Frames(100);
    UserPrefs::isBusStopped = true;
    Frames(1);
    EXPECT_EQ(Needle().needleValue, 0);
    EXPECT_NEAR(std::fmod(Angle(), 360.0f), 0, 1e-3f);
}
