// The driving controls on the real HUD: keys and fingers become the vehicle's four inputs in each
// control mode, a later binding leaves a held pedal alone, and W drives the taxi up the winter
// pass.

#include "driving/vehicles/SteerNew.h"

#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "content/screens/Hud.h"
#include "content/worlds/RoadNetwork.h"
#include "core/GameManager.h"
#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/LevelCameraControl.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "hud/HudMenuListenerNew.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::World;
using Action = engine::Input::Action;

constexpr int kFps = 60;

class Steering : public GameTest {
protected:
    Steering() : ui(input) {
        World::Get().AddSystem(&input);
        World::Get().AddSystem(&ui);
        World::Get().AddSystem(&physics);
        World::Get().AddSystem(&tweens);
    }
    ~Steering() override {
        for (engine::System* s :
             std::initializer_list<engine::System*>{&tweens, &physics, &ui, &input})
            World::Get().RemoveSystem(s);
    }

    /// A player vehicle (inputs only, no body) and the HUD in that control mode, bound.
    engine::VehicleController& StartLevel(int mode) {
        UserPrefs::accelerometerFactor = mode;
        ui.SetScreenSize(Vec2(1280, 720));
        engine::Object& car = World::Get().CreateObject("Taxi");
        auto& vehicle = car.Add<engine::VehicleController>();
        GameManager::Instance().CurrentPlayer(&car);
        GameManager::Instance().currentGameState = GameManager::GameState::GAMEPLAY;
        content::RegisterHud();
        World::Get().Instantiate(content::kHudTemplate);
        Frames(1);
        return vehicle;
    }
    void Key(const char* name, bool down) {
        input.InjectKey(name, down);
        Frames(1);
    }
    /// Frames while the key is held, until the steering reaches `lock`, at most `limit`.
    int FramesToLock(const engine::VehicleController& v, float lock, int limit = 200) {
        int n = 0;
        while (std::abs(v.steering) < lock && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }

    engine::Input input;
    engine::UiSystem ui;
    engine::Physics physics;
    engine::Tweens tweens;
};

TEST_F(Steering, ThePedalsAndTheirKeysDriveInEitherGear) {
    engine::VehicleController& v = StartLevel(2);
    EXPECT_EQ(v.brake, 1) << "a binding holds the vehicle";

    Key("W", true);
    EXPECT_EQ(v.throttle, 1);
    EXPECT_EQ(v.brake, 0) << "the first throttle lets go of the hold";
    EXPECT_TRUE(SteerNew::accelDown && UserPrefs::isAccelaratorPressed);
    Key("W", false);
    EXPECT_EQ(v.throttle, 0);
    EXPECT_FALSE(SteerNew::accelDown || UserPrefs::isAccelaratorPressed);

    Key("S", true);
    EXPECT_EQ(v.brake, 1);
    EXPECT_TRUE(SteerNew::brakeDown);
    Key("S", false);
    EXPECT_EQ(v.brake, 0);
    EXPECT_FALSE(SteerNew::brakeDown);

    Key("Space", true);
    EXPECT_TRUE(v.handbrake);
    Key("Space", false);
    EXPECT_FALSE(v.handbrake);

    // R selects reverse on the HUD's lever; the accelerator then backs, the up arrow still goes
    // forward.
    Key("R", true);
    Key("R", false);
    ASSERT_TRUE(HudMenuListenerNew::reverse);
    Key("W", true);
    EXPECT_EQ(v.throttle, -1);
    Key("W", false);
    Key("Up", true);
    EXPECT_EQ(v.throttle, 1);
    Key("Up", false);
    EXPECT_EQ(v.throttle, 0);
}

TEST_F(Steering, TheButtonsReachFullLockFasterWithBetterHandling) {
    struct Case {
        int handling;
        int frames;  // to full lock, at 0.015 and 0.021 a frame
    };
    for (Case c : {Case{1, 67}, Case{4, 48}}) {
        SCOPED_TRACE(c.handling);
        VehicleDatabase::Instance()
            ->GetVehicleFromIndex(UserPrefs::currentVehicle - 1)
            ->handlingCurrentUpgradeLevel = c.handling;
        engine::VehicleController& v = StartLevel(2);
        input.InjectKey("A", true);
        EXPECT_EQ(FramesToLock(v, 1), c.frames);
        EXPECT_LT(v.steering, 0) << "A steers left";
        EXPECT_TRUE(SteerNew::isLeft);
        Key("A", false);
        EXPECT_EQ(v.steering, 0) << "let go, the wheels straighten";

        input.InjectKey("D", true);
        EXPECT_EQ(FramesToLock(v, 1), c.frames);
        EXPECT_GT(v.steering, 0) << "D steers right";
        Key("D", false);
        // The arrow keys steer through the buttons as well.
        input.InjectKey("Left", true);
        Frames(3);
        EXPECT_LT(v.steering, 0);
        Key("Left", false);
        Frames(1);  // the keys are read after the frame's steering
        EXPECT_EQ(v.steering, 0);
        World::Get().Destroy(*World::Get().Find("HUDNew"));
        World::Get().Destroy(v.GetObject());
        Frames(1);
    }
}

TEST_F(Steering, TiltSteersWithADeadBandAndThePauseMenuSwitchesModes) {
    engine::VehicleController& v = StartLevel(1);
    EXPECT_FALSE(World::Get().Find("Steer")->Get<engine::Sprite>()->Enabled());
    EXPECT_EQ(World::Get().Find("btlLeftsteer"), nullptr) << "the buttons hide for tilt";
    for (auto [x, steering] : {std::pair{0.09f, 0.0f}, {0.1f, 0.0667f}, {-0.6f, -0.4f}}) {
        input.SetTilt(x);
        Frames(1);
        EXPECT_NEAR(v.steering, steering, 1e-4f) << "tilt " << x;
    }

    // The pause menu switches to the buttons, and then to the wheel.
    SteerNew& wheel = *World::Get().Find("Steer")->Get<SteerNew>();
    UserPrefs::accelerometerFactor = 2;
    wheel.SetControlsOnRuntime();
    EXPECT_NE(World::Get().Find("btlLeftsteer"), nullptr);
    EXPECT_NE(World::Get().Find("btnRightSteer"), nullptr);
    UserPrefs::accelerometerFactor = 0;
    wheel.SetControlsOnRuntime();
    EXPECT_EQ(World::Get().Find("btnRightSteer"), nullptr);
    EXPECT_TRUE(wheel.GetObject().Get<engine::Sprite>()->Enabled());
}

TEST_F(Steering, TheWheelTurnsWithTheDragAndSpringsBackWhenLetGo) {
    engine::VehicleController& v = StartLevel(0);
    engine::Object& wheel = *World::Get().Find("Steer");
    EXPECT_TRUE(wheel.Get<engine::Sprite>()->Enabled());
    EXPECT_EQ(World::Get().Find("btnRightSteer"), nullptr);
    const Vec2 centre = wheel.Get<SteerNew>()->steeringScreenPoint;
    ASSERT_GT(centre.x, 0);

    // Right of and below the centre, a drag to the right goes anticlockwise: left.
    Vec2 at = centre + Vec2(40, -60);
    input.InjectTouch(0, Action::Down, at);
    Frames(2);
    at.x += 5;  // within the dead zone of the resting finger
    input.InjectTouch(0, Action::Move, at);
    Frames(1);
    EXPECT_EQ(SteerNew::timer, 0);
    for (int i = 0; i < 25; ++i) {
        at.x += 6;
        input.InjectTouch(0, Action::Move, at);
        Frames(1);
    }
    EXPECT_LT(v.steering, -0.2f);
    EXPECT_LT(SteerNew::timer, -0.3f);
    EXPECT_NE(wheel.GetTransform().LocalEulerAngles().z, 0);
    // Back the other way, clockwise: right.
    const float turned = SteerNew::timer;
    for (int i = 0; i < 5; ++i) {
        at.x -= 6;
        input.InjectTouch(0, Action::Move, at);
        Frames(1);
    }
    EXPECT_GT(SteerNew::timer, turned);

    input.InjectTouch(0, Action::Up, at);
    Frames(2);
    EXPECT_EQ(v.steering, 0) << "let go, the wheels straighten at once";
    EXPECT_LT(SteerNew::timer, 0) << "while the wheel springs back";
    Frames(kFps);
    EXPECT_EQ(SteerNew::timer, 0);
    EXPECT_NEAR(engine::DeltaAngle(0, wheel.GetTransform().LocalEulerAngles().z), 0, 0.01f);
}

TEST_F(Steering, ALaterBindingLeavesAHeldPedalAlone) {
    engine::VehicleController& v = StartLevel(2);
    input.InjectKey("W", true);
    Frames(3 * kFps);  // past the delayed binding
    EXPECT_EQ(v.throttle, 1);
    EXPECT_EQ(v.brake, 0);

    // Another vehicle starts from rest.
    engine::Object& bus = World::Get().CreateObject("Bus");
    auto& other = bus.Add<engine::VehicleController>();
    other.throttle = 1;
    GameManager::Instance().CurrentPlayer(&bus);
    World::Get().Find("btnAccel")->Get<SteerNew>()->SetVehicle();
    EXPECT_EQ(SteerNew::m_vehicle.Get(), &other);
    EXPECT_EQ(other.throttle, 0);
    EXPECT_EQ(other.brake, 1);
}

// While a lost vehicle waits for its try-again, the controls log nothing; the next vehicle is
// taken up as soon as it is there.
TEST_F(Steering, DuringARespawnTheControlsWaitQuietlyForTheNextVehicle) {
    StartLevel(2);
    Frames(3 * kFps);  // past the delayed binding
    World::Get().Destroy(*GameManager::Instance().CurrentPlayer());
    Frames(1);
    const int errors = engine::log::ErrorCount();
    Frames(2 * kFps);
    EXPECT_EQ(engine::log::ErrorCount(), errors);
    engine::Object& back = World::Get().CreateObject("Taxi");
    auto& again = back.Add<engine::VehicleController>();
    GameManager::Instance().CurrentPlayer(&back);
    Frames(1);
    EXPECT_EQ(SteerNew::m_vehicle.Get(), &again);
}

TEST_F(Steering, NitroPushesWhileItsBarLastsAndHardBrakingFillsTheSlider) {
    // The HUD's nitro and brake, on a free body without gravity.
    engine::VehicleController& v = StartLevel(2);
    auto& body = v.GetObject().Add<engine::RigidBody>();
    body.useGravity = false;
    v.GetObject().Add<engine::BoxCollider>();
    SteerNew& nitro = *engine::Find("btnNitro")->Get<SteerNew>();
    SteerNew& brake = *engine::Find("btnBrake")->Get<SteerNew>();
    ASSERT_TRUE(nitro.boostSprite && nitro.buyNitroPanel && brake.brakeSlider);
    EXPECT_FALSE(nitro.buyNitroPanel->ActiveSelf());
    Frames(1);

    CameraControlPPnew::distance = 5;
    input.InjectKey("N", true);
    int boosted = 0;
    while (nitro.boostSprite->size.y > 0 && boosted < 300) {
        Frames(1);
        ++boosted;
    }
    EXPECT_EQ(boosted, 164) << "a full bar at half a unit a frame";
    const float speed = glm::dot(body.Velocity(), v.GetTransform().Forward());
    EXPECT_GT(speed, 50);
    EXPECT_LE(speed, v.tuning.topSpeed * 1.3f + 1) << "the push stops at the nitro's top speed";
    Frames(1);
    EXPECT_TRUE(nitro.buyNitroPanel->ActiveSelf()) << "an empty bar offers more";
    EXPECT_NEAR(CameraControlPPnew::distance, 5 + 164 * 0.05f, 1e-3f) << "the camera drew back";
    Key("N", false);
    Frames(200);
    EXPECT_NEAR(CameraControlPPnew::distance, 12.8f, 0.1f) << "and comes back in to a cruise";

    input.InjectKey("S", true);
    Frames(30);
    EXPECT_NEAR(brake.brakeSlider->value, 0.3f, 0.011f) << "a hundredth a step at speed";
    Key("S", false);
    Frames(9);  // at speed it drains three hundredths a step
    EXPECT_EQ(brake.brakeSlider->value, 0) << "it drains once the brake is let go";
}

TEST_F(Steering, HoldingWDrivesTheTaxiUpTheWinterPass) {
    UserPrefs::accelerometerFactor = 2;
    UserPrefs::currentLevel = 1;
    UserPrefs::currentVehicle = 1;
    ui.SetScreenSize(Vec2(1280, 720));
    content::RegisterAll();
    World::Get().LoadScene("Crag_Bus_Driving_Win");
    // The HUD comes on when the intro flight ends, as a touch ends it.
    int flown = 0;
    while (!LevelCameraControl::SkipIntro() && flown < kFps) {
        Frames(1);
        ++flown;
    }
    ASSERT_LT(flown, kFps) << "no intro flight to end";
    Frames(kFps);  // settled on its wheels
    engine::Object* taxi = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(taxi, nullptr);
    engine::VehicleController* v = taxi->Get<engine::VehicleController>();
    ASSERT_EQ(SteerNew::m_vehicle.Get(), v);
    const auto* road = World::Get().Find("Road")->Get<content::RoadNetwork>();
    const engine::Transform& at = taxi->GetTransform();
    const Vec3 start = at.Position();
    Frames(kFps);
    EXPECT_LT(glm::length(at.Position() - start), 0.05f) << "held on the slope by the binding";

    input.InjectKey("W", true);
    Frames(5 * kFps);
    EXPECT_GT(road->Project(at.Position()).distance - road->Project(start).distance, 20)
        << "forward along the road";
    EXPECT_TRUE(road->OnRoad(at.Position()));

    // Full right lock at speed: a narrower lock, a turn to the right, and all wheels down.
    const float heading = at.EulerAngles().y;
    input.InjectKey("D", true);
    Frames(kFps + kFps / 2);
    EXPECT_GE(v->steering, 1.0f);
    EXPECT_LT(v->SteerAngle(), v->tuning.maxSteerAngle - 5) << "the lock narrows with speed";
    EXPECT_GT(engine::DeltaAngle(heading, at.EulerAngles().y), 5) << "turned right";
    EXPECT_GT(at.Up().y, 0.9f) << "on its wheels";

    // Stopped with S on the grade, it stays.
    input.InjectKey("D", false);
    input.InjectKey("W", false);
    input.InjectKey("S", true);
    Frames(4 * kFps);
    const Vec3 stopped = at.Position();
    Frames(kFps);
    EXPECT_LT(glm::length(at.Position() - stopped), 0.05f) << "no sliding back";
}

}  // namespace
