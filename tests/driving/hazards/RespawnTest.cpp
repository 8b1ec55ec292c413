// The mishaps on the real vehicle templates: the blast, a long rest on the roof, the plunge into
// water, and the try-again offer that follows them, with its countdown, the new vehicle in its
// paint at the respawn point, and a level started after a countdown that ran out.

#include <gtest/gtest.h>

#include "content/models/HazardEffects.h"
#include "core/UserPrefs.h"
#include "core/VehicleDatabase.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hazards/CarRespawn.h"
#include "driving/hazards/Crashes.h"
#include "driving/level/LevelSetup.h"
#include "driving/vehicles/CarBalance.h"
#include "driving/vehicles/RideScene.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/HudMenuLocalize.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

// Plays out mishaps frame by frame on a spawned vehicle and reads the outcome from the UserPrefs
// flags, the camera target, the panel and the objects in the World. The fixture builds the ground,
// the respawn marker, a CarRespawn and a small panel wired to TryAgainCounter and TryAgain.
// ReSpawnMsg() raises UserPrefs::isRespawn at once, and the panel opens kOfferDelay seconds later.
// From there a tap brings a new vehicle, while an ignored countdown ends in GameState::CRASHED.
// The flags and SmoothFollow::target are static, so they do not belong to any one vehicle and have
// to be released when play goes on.
constexpr float kOfferDelay = 3;
const Vec3 kRespawnAt{6, 0.6f, -12};

class Respawn : public RideScene {
protected:
    void SetUp() override {
        RideScene::SetUp();
        content::RegisterHazardEffects();
        World& w = World::Get();
        Ground(Vec3(0), 120);
        w.Find("Ground")->AddTag("MainBase");
        Object& marker = w.CreateObject("CarPos");
        marker.GetTransform().SetPosition(kRespawnAt);
        // The quarter turn differs from the zero yaw that Player() gives by default, so a new
        // vehicle that merely kept the old heading would fail the yaw check in the blast test.
        marker.GetTransform().SetEulerAngles({0, 90, 0});
        respawn = &w.CreateObject("CarRespawn").Add<CarRespawn>();
        // The HUD's part: the panel with its countdown and button, and the respawn button.
        Object& hud = w.CreateObject("Hud");
        hud.AddTag("Hud");
        auto& labels = hud.Add<HudMenuLocalize>();
        labels.respawnBtn = &w.CreateObject("btnRespawn", &hud);
        panel = &w.CreateObject("TryAgainPanel", &hud);
        counter = &w.CreateObject("Countdown", panel).Add<TryAgainCounter>();
        counter->label = &w.CreateObject("CountdownText", panel).Add<engine::Label>();
        counter->Panel = panel;
        button = &w.CreateObject("btnTryAgain", panel).Add<engine::Button>();
        button->GetObject().Add<TryAgain>().msg = panel;
        // Hidden only after its children are in place; PanelShown() has to start out false for the
        // waits on the offer to measure anything.
        panel->SetActive(false);
        respawn->setMsgPanel(*panel);
        // Vehicle numbers start at one here and catalogue indexes at zero: this is the vehicle
        // Player() spawns with Spawn(1, at) and the blast test paints through
        // GetVehicleFromIndex(0).
        UserPrefs::currentVehicle = 1;
    }
    Object& Player(Vec3 at, Vec3 euler = Vec3(0)) {
        Object& car = Spawn(1, at);
        car.GetTransform().SetEulerAngles(euler);
        car.Get<CarPosition>()->hasSetPosition = true;  // stays where the test puts it
        // The roof and water tests expect a mishap to clear this target, which proves something
        // only if it pointed at the vehicle beforehand.
        SmoothFollow::target = car.FindInChildren("EmptyBody");
        return car;
    }
    bool PanelShown() const { return panel->ActiveInHierarchy(); }
    // Fires the button's event directly, so the tests need neither a touch position nor a laid out
    // screen.
    void Tap() { button->onClick.Fire(*button, "onClick", button->GetObject()); }
    std::string Seconds() const { return counter->label->text; }

    CarRespawn* respawn = nullptr;
    Object* panel = nullptr;
    TryAgainCounter* counter = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(Respawn, ABlastOffersTheSameVehicleInItsPaintAtTheRespawnPoint) {
    VehicleDatabase* catalogue = VehicleDatabase::Instance();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_GE(catalogue->m_colors.size(), 3u);
    // Colour numbers count from one: 3 selects m_colors[2], the entry compared at the end, which
    // is why at least three colours are required above.
    catalogue->GetVehicleFromIndex(0)->currentColor = 3;
    Object& car = Player({0, 0.6f, 10});
    Frames(kFps);
    Shoot({6, 3, 2}, car.GetTransform().Position(), "hazard-before-blast");

    // The test does by hand what the roof test sees happen after the long rest: the camera lets
    // go, the blast is switched on and the respawn is asked for.
    SmoothFollow::target = nullptr;
    car.Get<CarBlast>()->SetEnabled(true);
    respawn->ReSpawnMsg();
    respawn->ReSpawnMsg();  // a second mishap while the first is offered changes nothing
    EXPECT_TRUE(UserPrefs::isRespawn);
    EXPECT_TRUE(UserPrefs::isTutorialBlast);
    Object* body = World::Get().Find("Truck Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Parent(), nullptr) << "the body flies off on its own";
    EXPECT_NE(body->Get<engine::RigidBody>(), nullptr);
    // The pivot stays a child of the body, so it moves with the flying body although the body has
    // left the vehicle.
    EXPECT_EQ(World::Get().Find("EmptyBody")->Parent(), body) << "the camera pivot rides along";
    for (const char* part : kWreckParts) {
        Object* o = World::Get().Find(part);
        ASSERT_NE(o, nullptr) << part;
        EXPECT_EQ(o->Parent(), nullptr) << part;
    }
    ASSERT_NE(World::Get().Find("explosion"), nullptr);
    EXPECT_EQ(World::Get().Find("Fire1")->Parent(), body);
    Frames(12);
    Shoot({7, 3.5f, 3}, body->GetTransform().Position(), "hazard-blast");
    Frames(kFps);
    Shoot({7, 3.5f, 3}, body->GetTransform().Position(), "hazard-wreck-burning");

    int frames = 0;
    // The limit of ten seconds turns a panel that stays closed into a failed check instead of an
    // endless loop. At 60 frames a second, 60 + 12 frames have gone by, so about 108 more are
    // expected, give or take 6.
    while (!PanelShown() && frames < 10 * kFps) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(float(frames) / kFps, kOfferDelay - 1.0f - 0.2f, 0.1f)
        << "three seconds from the mishap (a second and a fifth had passed)";
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Seconds(), "4");
    Frames(1);
    EXPECT_EQ(GameManager::Instance().CurrentPlayer(), nullptr) << "the old vehicle is gone";

    Tap();
    Frames(1);
    EXPECT_FALSE(PanelShown());
    Object* again = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(again, nullptr);
    // The distance leaves room for the vehicle to settle on its wheels in the frame since it was
    // made.
    EXPECT_LT(glm::length(again->GetTransform().Position() - kRespawnAt), 0.3f);
    EXPECT_NEAR(again->GetTransform().EulerAngles().y, 90, 0.5f);
    EXPECT_EQ(World::Get().FindAllWithTag("Player").size(), 1u) << "the wreck is cleared away";
    EXPECT_TRUE(UserPrefs::isRespawn) << "until the camera follows again";
    // The flags and the camera target are looked at only after half a second and two frames, since
    // the respawn does not hand the camera over in the frame of the tap.
    Frames(kFps / 2 + 2);
    EXPECT_FALSE(UserPrefs::isRespawn);
    EXPECT_FALSE(UserPrefs::isTutorialBlast);
    EXPECT_EQ(SmoothFollow::target.Get(), again->FindInChildren("EmptyBody"));
    auto* paint = again->FindInChildren("Truck Body")->Get<engine::MeshRenderer>();
    EXPECT_EQ(paint->material->color, catalogue->m_colors[2]);
    Shoot({12, 3, -6}, kRespawnAt, "hazard-respawned");

    // The offer is open again.
    respawn->ReSpawnMsg();
    EXPECT_TRUE(UserPrefs::isRespawn);
}

TEST_F(Respawn, ACountdownThatRunsOutCrashesTheLevelAndTheNextLevelStartsClean) {
    Object& car = Player({0, 0.6f, 10});
    Frames(10);
    car.Get<CarBlast>()->SetEnabled(true);
    const engine::Vec3 wreck = car.GetTransform().Position();  // the vehicle goes with the offer
    respawn->ReSpawnMsg();
    ASSERT_TRUE(RunUntil([&] { return PanelShown(); }, kOfferDelay + 0.1f));
    Shoot({0, 4, -6}, wreck, "hazard-countdown-world");
    // Seeded with the reading at the moment the panel opens, so back() is valid in the loop and
    // the opening \"4\" is part of the sequence.
    std::vector<std::string> shown{Seconds()};
    int frames = 0;
    while (State() == GameState::GAMEPLAY && frames < 8 * kFps) {
        Frames(1);
        ++frames;
        // Only changes are recorded, and only while the panel is up, so what the label holds after
        // closing does not count.
        if (PanelShown() && shown.back() != Seconds()) shown.push_back(Seconds());
    }
    EXPECT_EQ(State(), GameState::CRASHED);
    // Five readings from 4 down to 0 take between four and five seconds, with two frames of slack
    // at either end: 238 < frames <= 302.
    EXPECT_GT(frames, 4 * kFps - 2);
    EXPECT_LE(frames, 5 * kFps + 2);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));

    // The player leaves for the next level: its launcher starts with the offer open and the
    // vehicle placed on its start.
    EXPECT_TRUE(UserPrefs::isRespawn);
    World::Get().CreateObject("NextLevel").Add<CarRespawn>();
    Frames(1);
    EXPECT_FALSE(UserPrefs::isRespawn);
    EXPECT_FALSE(UserPrefs::isTutorialBlast);
}

TEST_F(Respawn, SixSecondsOnTheRoofBlowTheVehicleUpAndShowTheRespawnButton) {
    // Stuck on its back where its balance cannot right it.
    Object& car = Player({0, 1.8f, 10}, {0, 0, 180});
    car.Get<CarBalance>()->SetEnabled(false);
    Object* button = World::Get().Find("btnRespawn");
    ASSERT_NE(button, nullptr);
    button->SetActive(false);
    // The button was hidden just above, so its return marks the touchdown, and the rest is timed
    // from there. The respawn itself must not have been asked for yet.
    ASSERT_TRUE(RunUntil([&] { return button->ActiveSelf(); }, 3)) << "the roof touched down";
    Shoot({5, 2.5f, 4}, car.GetTransform().Position(), "hazard-on-the-roof");
    EXPECT_FALSE(UserPrefs::isRespawn);
    float rested = 0;
    while (!UserPrefs::isRespawn && rested < 8) {
        Frames(1);
        rested += 1.0f / kFps;
    }
    EXPECT_NEAR(rested, RoofCollision::kRestSeconds, 0.2f);
    EXPECT_TRUE(car.Get<CarBlast>()->Enabled());
    EXPECT_EQ(SmoothFollow::target.Get(), nullptr);
    EXPECT_FALSE(car.Child("Audio")->ActiveSelf());
}

TEST_F(Respawn, DeepWaterSwallowsTheVehicleAndOffersARespawn) {
    World& w = World::Get();
    Object& water = w.CreateObject("Lake");
    water.GetTransform().SetPosition({0, 0, 30});  // its top a metre over the ground
    auto& volume = water.Add<engine::BoxCollider>();
    volume.isTrigger = true;
    // Half of the two metre height above a centre at y = 0 puts the surface at y = 1, where the
    // splash is expected.
    volume.size = {12, 2, 12};
    auto& deep = water.Add<WaterEff>();
    deep.splash = content::kPlungeSplash;
    Object& car = Player({0, 4, 30});
    ASSERT_TRUE(RunUntil([&] { return w.Find(content::kPlungeSplash) != nullptr; }, 3));
    EXPECT_EQ(SmoothFollow::target.Get(), nullptr) << "the camera stays where it was";
    EXPECT_NEAR(w.Find(content::kPlungeSplash)->GetTransform().Position().y, 1, 0.01f)
        << "a metre over the water's middle";
    Frames(10);
    Shoot({6, 3, 22}, car.GetTransform().Position(), "hazard-sinking");
    // Ten frames after the splash the respawn is still pending, and a second later it has been
    // asked for, so the vehicle is seen sinking first.
    EXPECT_FALSE(UserPrefs::isRespawn);
    Frames(kFps);
    EXPECT_TRUE(UserPrefs::isRespawn);
}

}  // namespace
