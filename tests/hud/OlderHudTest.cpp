// The older HUD from its template: a finger on a pedal, the gear lever or a steering zone, and
// the same control's key, set the older controls' flags; the steering zones count only in play.

#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "content/screens/OlderLevelScreens.h"
#include "core/AssetFolder.h"
#include "core/UserPrefs.h"
#include "driving/cameras/CameraRotation.h"
#include "driving/older/Steer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "hud/older/OlderHud.h"

namespace {

using GameState = GameManager::GameState;

// Runs the older HUD in play at 1280 by 720. Window and canvas are given the same size, so a pixel
// position read from a widget can be used directly as a touch position. The screens are registered
// before the HUD template is instantiated, because the template comes from that registration, and
// the state becomes GAMEPLAY last since the steering zones ignore input outside it.
class OlderHud : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
        input.SetWindowSize(1280, 720, 1280, 720);
        ui.SetScreenSize({1280, 720});
        testing_support::StartGame(MenuManager::kOlderMenus);
        content::RegisterOlderLevelScreens();
        engine::World::Get().Instantiate(content::kOlderHudTemplate);
        Game().ChangeState(GameState::GAMEPLAY);
        Frames(2);
    }
    /// Holds a finger on the middle of the named control, or lifts it.
    void Finger(const char* name, bool down) {
        // Laying out first makes the centre match the control's current place. Down and up share
        // finger id 7, so the lift ends the very touch that the press began.
        ui.LayOut();
        engine::Vec2 at = engine::Widget::Of(*engine::Find(name))->PixelCenter();
        input.InjectTouch(7, down ? engine::Input::Action::Down : engine::Input::Action::Up, at);
        Frames(2);
    }
    void Key(const char* key, bool down) {
        input.InjectKey(key, down);
        Frames(2);
    }
};

// The same sequence runs twice, first with fingers and then with keys. Every control is let go and
// the gear is put back to forward before the pass ends, so the second pass starts from the same
// flags as the first.
TEST_F(OlderHud, FingersAndKeysWorkThePedalsTheGearAndTheSteering) {
    EXPECT_EQ(UserPrefs::accelerometerFactor, 2) << "the older controls start with the buttons";
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "keys" : "fingers");
        // Takes both names of a control and uses just one: the object's name for a finger, the
        // key's name on the keyboard pass.
        auto hold = [&](const char* control, const char* key, bool down) {
            byKey ? Key(key, down) : Finger(control, down);
        };
        hold("btnAccel", "W", true);
        EXPECT_TRUE(Steer::forward);
        EXPECT_TRUE(UserPrefs::isAccelaratorPressed);
        hold("btnAccel", "W", false);
        EXPECT_FALSE(Steer::forward);
        hold("btnBrake", "S", true);
        EXPECT_TRUE(Steer::brake);
        hold("btnBrake", "S", false);
        EXPECT_FALSE(Steer::brake);
        // The lever turns once per touch: to reverse, where the accelerator backs, and back.
        hold("Gear", "R", true);
        // The lever is let go before the check, so reverse has to outlast the touch, unlike the
        // pedal flags, which drop on release.
        hold("Gear", "R", false);
        EXPECT_TRUE(Steer::reverse);
        hold("btnAccel", "W", true);
        EXPECT_TRUE(Steer::back);
        EXPECT_FALSE(Steer::forward);
        hold("btnAccel", "W", false);
        // A second press and release undoes the first; without it the accelerator in the next pass
        // would set back instead of forward.
        hold("Gear", "R", true);
        hold("Gear", "R", false);
        EXPECT_FALSE(Steer::reverse);
        // Steering is a signed value: -1 while left is held, 1 while right is held, and 0 again on
        // release.
        hold("btlLeftsteer", "A", true);
        EXPECT_EQ(RightLeftControl::move, -1);
        hold("btlLeftsteer", "A", false);
        EXPECT_EQ(RightLeftControl::move, 0);
        hold("btnRightSteer", "D", true);
        EXPECT_EQ(RightLeftControl::move, 1);
        hold("btnRightSteer", "D", false);
        EXPECT_EQ(RightLeftControl::move, 0);
    }
}

// All four controls share one flag, so each is lifted and the flag seen to clear before the next
// is pressed; a true value can then only come from the control under test.
TEST_F(OlderHud, ThePedalsAndSteeringZonesReportThatAButtonIsHeld) {
    for (const char* control : {"btnAccel", "btnBrake", "btlLeftsteer", "btnRightSteer"}) {
        SCOPED_TRACE(control);
        Finger(control, true);
        EXPECT_TRUE(CameraRotation::isBtnClicked);
        Finger(control, false);
        EXPECT_FALSE(CameraRotation::isBtnClicked);
    }
    Finger("Gear", true);
    EXPECT_FALSE(CameraRotation::isBtnClicked) << "the gear lever is no pedal";
    Finger("Gear", false);
}

TEST_F(OlderHud, TheSteeringZonesCountOnlyInPlay) {
    Game().ChangeState(GameState::LEVELEXIT);
    Key("A", true);
    EXPECT_EQ(RightLeftControl::move, 0);
    // Lifted before play resumes, so that the next press is a new one and not a key still held
    // from LEVELEXIT.
    Key("A", false);
    Game().ChangeState(GameState::GAMEPLAY);
    Key("A", true);
    EXPECT_EQ(RightLeftControl::move, -1);
}

}  // namespace

namespace {

TEST_F(OlderHud, InWheelModeADragRoundTheWheelTurnsItAndItSpringsBack) {
    UserPrefs::accelerometerFactor = 0;  // as the pause menu chooses it
    engine::Object* wheel = engine::World::Get().FindWithTag("Steering");
    ASSERT_NE(wheel, nullptr);
    // The mode was changed after the HUD was built, so the wheel is told to take it up now, and
    // the layout is redone before its rectangle is measured.
    wheel->Get<Steer>()->SetControlsOnRuntime();
    ui.LayOut();
    const engine::Vec4 r = engine::Widget::Of(*wheel)->PixelRect();
    // Right of the middle, a drag upwards goes anticlockwise: a turn to the left.
    const engine::Vec2 from(r.x + r.z * 0.9f, r.y + r.w * 0.3f);
    input.InjectTouch(3, engine::Input::Action::Down, from);
    Frames(1);
    // Twenty steps of 4 pixels, one a frame, carry the finger 80 pixels from its start, so the
    // wheel follows a gradual drag and not one jump.
    for (int i = 1; i <= 20; ++i) {
        input.InjectTouch(3, engine::Input::Action::Move, from + engine::Vec2(0, 4.0f * float(i)));
        Frames(1);
    }
    EXPECT_LT(Steer::timer, 0);
    EXPECT_TRUE(Steer::isStreeringMoving);
    // Lifts at the last dragged position, 80 pixels up, so the release itself adds no turn.
    input.InjectTouch(3, engine::Input::Action::Up, from + engine::Vec2(0, 80));
    Frames(120);
    EXPECT_EQ(Steer::timer, 0) << "let go, the wheel comes back to the middle";
}

}  // namespace

namespace {

// Compares pointers, so a reference to another object's sprite fails even if it looks the same.
// Both needles use one component type, and the speed needle leaves its RPMsprite null.
TEST_F(OlderHud, EachNeedleHoldsItsOwnSprite) {
    auto own = [](const char* name) { return engine::Find(name)->Get<engine::Sprite>(); };
    auto meter = [](const char* name) { return engine::Find(name)->Get<HudMenuListenerMeter>(); };
    EXPECT_EQ(meter("rpmNeedle")->RPMsprite.Get(), own("rpmNeedle"));
    EXPECT_EQ(meter("mphNeedle")->MPHsprite.Get(), own("mphNeedle"));
    EXPECT_EQ(meter("mphNeedle")->RPMsprite.Get(), nullptr);
    EXPECT_EQ(engine::Find("Thumb")->Get<HudMenuListener>()->timerSprite.Get(), own("Thumb"));
}

TEST_F(OlderHud, TheParkingGaugeFillsWithTheParkingValue) {
    engine::Object* gauge = engine::World::Get().Instantiate("SubMenus/ParkStatus");
    ASSERT_NE(gauge, nullptr);
    Frames(1);
    auto* fill =
        gauge->FindInChildren("ParkingStatusLoading")->Child("Fill")->Get<engine::Sprite>();
    // A fill of 0.5 for 0.6 puts the full gauge at 1.2.
    UserPrefs::parkingLotLoadingValue = 0.6f;  // half of a full gauge
    Frames(1);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-3f);
    UserPrefs::parkingLotLoadingValue = 0;  // an empty value leaves the gauge as it was
    Frames(1);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-3f);
}

}  // namespace
