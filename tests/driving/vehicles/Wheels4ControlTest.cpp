// The taxi controller on a small vehicle of boxes: stops served once and not after a crash, the
// end of a level, fast forward at stops, the crash view, and the lamps.

#include "driving/vehicles/Wheels4Control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameTestSupport.h"
#include "core/UserPrefs.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/level/CoinsHandler.h"
#include "driving/passengers/ParkingLots.h"
#include "driving/passengers/PassengerControl.h"
#include "driving/passengers/PassengersControler.h"
#include "driving/vehicles/Doors.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/HudMenuListenerNew.h"
#include "hud/HudMenuLocalize.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;
using GameState = GameManager::GameState;

// Turns seconds into the frame counts that Frames and World::Step work in.
constexpr int kFps = 60;
// Where the camera's target rests in the vehicle's own space. A stop moves it to the origin, and
// the tests compare against this value to see that it has been put back.
const Vec3 kCameraTarget{0, 1, 0};
constexpr float kStopSpacing = 50;  // metres between the stops of a route

// Fixture with a taxi at the origin and the parts its controller drives: door, skid sound, lamps
// and chase camera. Tests add what they need: a whole ride with Route and Arrive, a lone trigger
// with Stop, a crash with Obstacle, or the HUD's button.
class Taxi : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        World& w = World::Get();
        // Both systems are members of the fixture, so TearDown has to remove them before they are
        // destroyed.
        w.AddSystem(&input);
        w.AddSystem(&physics);
        Game().ChangeState(GameState::GAMEPLAY);  // the first change reads the save

        Object& car = w.CreateObject("Taxi");
        car.AddTag("Player2");
        body = &car.Add<engine::RigidBody>();
        // Nothing supports the vehicle, and gravity would carry it away from the triggers and
        // barriers placed round it.
        body->useGravity = false;
        auto& shell = w.CreateObject("Truck Body", &car).Add<engine::BoxCollider>();
        // The shell reaches from z = -2.2 to 2.2 and from the ground to y = 1.4; the sizes in Stop
        // and Obstacle are chosen to fit this.
        shell.size = {1.8f, 1.4f, 4.4f};
        shell.center = {0, 0.7f, 0};
        target = &w.CreateObject("EmptyBody", &car);
        target->GetTransform().SetLocalPosition(kCameraTarget);
        Object& audio = w.CreateObject("Audio", &car);
        skid = &w.CreateObject("Skid", &audio).Add<engine::AudioSource>();
        car.Add<engine::VehicleAudio>().skidSound = skid;
        door = &w.CreateObject("DoorRearRight", &car).Add<Doors>();
        car.Add<MoveHurdle>();

        // Registered under the names handed to the controller below, so that the lamp test can
        // look up the same textures and compare.
        engine::TextureLibrary::Register("brakeOn", std::make_shared<engine::Texture>());
        engine::TextureLibrary::Register("brakeOff", std::make_shared<engine::Texture>());
        taxi = &car.Add<Wheels4Control>();
        Object& glass = w.CreateObject("BrakeGlass", &car);
        glass.Add<engine::MeshRenderer>().material = std::make_shared<engine::Material>();
        taxi->brakeLights = &glass;
        taxi->brakeOn = "brakeOn";
        taxi->brakeOff = "brakeOff";
        taxi->brakeLight01 = Lamp(car, "BrakeLeft");
        taxi->brakeLight02 = Lamp(car, "BrakeRight");
        taxi->reverseLightsNew = {Lamp(car, "ReverseLeft"), Lamp(car, "ReverseRight")};
        taxi->leftLight = Lamp(car, "IndicatorLeft");
        taxi->rightLight = Lamp(car, "IndicatorRight");
        Game().CurrentPlayer(&car);

        // Created after the taxi has been made the current player, so the player is known when the
        // camera starts in the frame that follows.
        chase = &w.CreateObject("Main Camera").Add<SmoothFollow>();
        Frames(1);
    }
    void TearDown() override {
        GameTest::TearDown();
        World::Get().RemoveSystem(&physics);
        World::Get().RemoveSystem(&input);
    }

    // Each lamp sits on a child object of its own, so switching that object off darkens one lamp
    // and leaves the rest of the vehicle active.
    static engine::Light* Lamp(Object& car, const char* name) {
        return &World::Get().CreateObject(name, &car).Add<engine::Light>();
    }
    /// A stop's trigger around the vehicle: it is touched on the next physics step.
    static Object& Stop(Object* route = nullptr) {
        // Without a route the trigger stands at the world's origin, where the vehicle starts. With
        // one it becomes a child and takes the stop's place. The tests look it up by this name.
        Object& stop = World::Get().CreateObject("Parking", route);
        auto& trigger = stop.Add<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {4, 3, 8};
        return stop;
    }
    /// The level's side of a ride: `count` stops kStopSpacing apart ahead of the vehicle (only
    /// the current one's trigger is live), the passenger logic with nobody to walk, and the coin
    /// counter.
    void Route(int count) {
        World& w = World::Get();
        Object& level = w.CreateObject("Stops");
        // The list of stops is filled before the first frame runs, so it is complete when the
        // components start.
        lots = &level.Add<ParkingLots>();
        for (int i = 0; i < count; ++i) {
            Object& stop = w.CreateObject("Stop" + std::to_string(i), &level);
            // Stops lie at z = 50, 100 and so on. A trigger is 8 m long, so the vehicle at the
            // origin touches none of them and cannot be at two stops at once.
            stop.GetTransform().SetPosition({0, 0, kStopSpacing * float(i + 1)});
            Stop(&stop);
            lots->parkingIndicators.emplace_back(&stop);
        }
        w.CreateObject("Passengers").Add<PassengersControler>();
        Object& counter = w.CreateObject("Coins");
        counter.Add<engine::Label>();
        coins = &counter.Add<CoinsHandler>();
        Object& popup = w.CreateObject("Message");
        w.CreateObject("Text", &popup).Add<engine::Label>();
        popup.SetActive(false);
        w.CreateObject("Messages").Add<Messages>().TaficSignalMessage = &popup;
        Frames(1);
        // A static flag, which outlives a single test. Cleared after the frame, so that nothing
        // from start-up or an earlier test makes the stop wait for a walker.
        PassengerControl::isPassenerStillwalking = false;
    }
    /// The vehicle comes to stop `i` of the route: its trigger is touched on the next step.
    void Arrive(int i) {
        // The vehicle is placed there at once, without driving, so its speed plays no part and the
        // arrival falls on a known frame.
        body->GetTransform().SetPosition(
            lots->parkingIndicators[size_t(i)]->GetTransform().Position());
    }
    /// A barrier tagged as an obstacle, overlapping the vehicle's nose.
    static void Obstacle() {
        Object& barrier = World::Get().CreateObject("Barrier");
        barrier.AddTag("obstacle");
        // The near face is at z = 2.4 - 0.25 = 2.15, just behind the nose at 2.2. The overlap of 5
        // cm makes contact without the vehicle having to move.
        barrier.GetTransform().SetPosition({0, 0.7f, 2.4f});
        barrier.Add<engine::BoxCollider>().size = {3, 1, 0.5f};
    }
    /// The HUD's fast-forward button, hidden as the HUD starts it.
    Object& FastForwardButton() {
        World& w = World::Get();
        Object& hud = w.CreateObject("Hud");
        hud.AddTag("Hud");
        Object& button = w.CreateObject("btnSpeed", &hud);
        button.Add<HudMenuListenerNew>();
        button.Add<MoveHurdle>();
        icon = &w.CreateObject("Icon", &button).Add<engine::Sprite>();
        hud.Add<HudMenuLocalize>().FastForwardBtn = &button;
        // The HUD needs this frame to start and hide the button; a test that checks for the offer
        // relies on it being hidden first.
        Frames(1);
        return button;
    }
    // Rounds instead of cutting off, because a product such as 1.4f * 60 may land just below 84
    // and would lose a frame.
    static void Seconds(float s) { Frames(int(std::lround(s * kFps))); }
    /// Steps until the condition holds, for at most `limit` seconds.
    static void RunUntil(const std::function<bool()>& done, float limit) {
        // Checks before stepping, so a condition that already holds costs no frame. Reaching the
        // limit is not reported as a failure: the caller has to check the state afterwards.
        for (int frame = 0; frame < int(limit * kFps) && !done(); ++frame) World::Get().Step();
    }
    static GameManager& Game() { return GameManager::Instance(); }
    static GameState State() { return Game().currentGameState; }

    engine::Input input;
    engine::Physics physics;
    engine::RigidBody* body = nullptr;
    Object* target = nullptr;
    engine::AudioSource* skid = nullptr;
    Doors* door = nullptr;
    Wheels4Control* taxi = nullptr;
    SmoothFollow* chase = nullptr;
    engine::Sprite* icon = nullptr;
    ParkingLots* lots = nullptr;
    CoinsHandler* coins = nullptr;
};

TEST_F(Taxi, AStopIsServedOnceThoughItsTriggerIsReportedOnEveryStep) {
    Route(3);
    // Any value but zero will do; it lets the reset to 0 be seen further down.
    UserPrefs::parkingLotLoadingValue = 0.4f;
    Arrive(0);
    engine::Time::SetTimeScale(6);  // six steps in the frame, each reporting the trigger
    Frames(1);
    // Back to normal speed, so that the seconds counted below are real ones again.
    engine::Time::SetTimeScale(1);

    EXPECT_EQ(State(), GameState::PASSENGRS);
    EXPECT_EQ(lots->currentParking, 1) << "the next stop is armed once";
    // One fare is 200. Had the six reports each been served, the counter would show 1200 and the
    // route would have moved on by more than one stop.
    EXPECT_EQ(coins->finalCoins, 200) << "the fare is paid once";
    Frames(1);
    // The triggers share one name, so getting the second stop's child from this search shows that
    // the first stop's is no longer found.
    EXPECT_EQ(World::Get().Find("Parking"), lots->parkingIndicators[1]->Child("Parking"))
        << "the served trigger goes and the next one is live";
    EXPECT_TRUE(taxi->called);
    EXPECT_TRUE(body->isKinematic) << "held at the stop";
    EXPECT_TRUE(door->OpenDoor);
    EXPECT_FALSE(door->CloseDoor);
    EXPECT_TRUE(skid->mute);
    EXPECT_EQ(UserPrefs::parkingLotLoadingValue, 0);
    // The sign gives the direction of the movement: negative on arrival, and positive again once
    // the vehicle may leave.
    EXPECT_FLOAT_EQ(taxi->GetObject().Get<MoveHurdle>()->YValue, -0.15f);
    // The camera turns to the kerb side.
    EXPECT_EQ(target->GetTransform().LocalPosition(), Vec3(0));
    EXPECT_NEAR(target->GetTransform().LocalEulerAngles().y, 210, 1e-3f);
    EXPECT_FLOAT_EQ(chase->h, 1.3f);
    EXPECT_FLOAT_EQ(chase->d, 5);

    // Nobody walks: the passenger logic hands the road back after 2 s, and the vehicle drives
    // on 1.5 s later, with the chase view back.
    Seconds(2);
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_FLOAT_EQ(taxi->GetObject().Get<MoveHurdle>()->YValue, 0.15f);
    // Brings the wait to 1.4 s after play resumed, just before the release at 1.5 s. The next 0.2
    // s step over it, so the moment is fixed from both sides.
    Seconds(1.4f);
    EXPECT_TRUE(body->isKinematic);
    Seconds(0.2f);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(target->GetTransform().LocalPosition(), kCameraTarget);
    EXPECT_NEAR(target->GetTransform().LocalEulerAngles().y, 0, 1e-3f);
    // The view returns to the height and distance kept in UserPrefs, not to fixed numbers.
    EXPECT_FLOAT_EQ(chase->h, UserPrefs::currenHeight);
    EXPECT_FLOAT_EQ(chase->d, UserPrefs::currentDistance);
    EXPECT_FALSE(skid->mute);

    // The next stop is served as the first was.
    Arrive(1);
    // A single frame is enough here, and the count of 2 shows that whatever blocked repeated
    // service at the first stop has been lifted again.
    Frames(1);
    EXPECT_EQ(State(), GameState::PASSENGRS);
    EXPECT_EQ(lots->currentParking, 2);
}

// A route of one stop makes the first arrival the last as well, so the fare and the end of the
// level are seen in one run.
TEST_F(Taxi, TheLastStopPaysItsFareThenCompletesTheLevel) {
    Route(1);
    UserPrefs::currentEpisode = 1;
    // Level 12 with twelve open is the edge of an episode: the level goes on to 13 and the unlock
    // count falls back to 1.
    UserPrefs::currentLevel = 12;
    UserPrefs::unlockLevelsArrays = {12, 1, 1};
    const int balance = UserPrefs::totalCoins;
    Arrive(0);
    Frames(1);
    ASSERT_EQ(State(), GameState::PASSENGRS);
    EXPECT_EQ(coins->finalCoins, 200);
    EXPECT_TRUE(taxi->isNextParkingLotExist) << "that was the last stop";

    // The passengers' wait comes first, so the level ends only some time after the arrival. The
    // limit of 5 s keeps the test from hanging if it does not end.
    RunUntil([] { return State() != GameState::PASSENGRS; }, 5);
    EXPECT_EQ(State(), GameState::CAMERAROTATION);
    // The balance grows by the 250 for completing the level. The fare of 200 stands in the coin
    // counter and is not part of this sum at this point.
    EXPECT_EQ(UserPrefs::totalCoins, balance + 250);
    EXPECT_EQ(UserPrefs::currentLevel, 13);
    EXPECT_EQ(UserPrefs::unlockLevelsArrays[0], 1) << "the episode starts again from its first";
    EXPECT_TRUE(body->isKinematic) << "held for good";
    Frames(1);
    EXPECT_EQ(State(), GameState::LEVELCOMPLETE) << "without waiting for a tap";
}

// Both ways out of the crash view run in one level. The waiting case comes first, and the end of
// the loop lets its timers lapse before the tap case begins.
TEST_F(Taxi, ACrashIsWatchedForThreeSecondsOrUntilATapAndServesNoStopMeanwhile) {
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tap" : "wait");
        // A fresh level for each case.
        Game().ChangeState(GameState::GAMEPLAY);
        // The crash of the preceding case leaves this set, and the collision may have pushed and
        // turned the body. Flags, speeds and pose are therefore all put back before the next
        // barrier appears.
        taxi->isLevelFinished = false;
        taxi->CompleteNow = false;
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
        body->GetTransform().SetPositionAndRotation(Vec3(0), engine::Quat(1, 0, 0, 0));
        Obstacle();
        Frames(1);
        ASSERT_EQ(State(), GameState::CAMERAROTATION);
        EXPECT_TRUE(taxi->isLevelFinished);
        // A crash ends the level but does not raise this second flag, whereas a completed level
        // raises both.
        EXPECT_FALSE(taxi->isLevelFailOrComplete);

        // A stop reached while the crash is watched is not served.
        Object& stop = Stop();
        // Time for the physics to report the new trigger, so that the checks below show it being
        // ignored and not merely unseen.
        Frames(2);
        EXPECT_EQ(State(), GameState::CAMERAROTATION);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_FALSE(door->OpenDoor);
        // A served stop loses its trigger; this one must still be there.
        EXPECT_NE(World::Get().Find("Parking"), nullptr);
        // Left in place it would surround the vehicle in the next case and could be served there.
        World::Get().Destroy(stop);

        if (tap) {
            // Down and up at the same point within one frame make a tap without any drag.
            input.InjectTouch(0, engine::Input::Action::Down, {400, 300});
            input.InjectTouch(0, engine::Input::Action::Up, {400, 300});
            Frames(1);
        } else {
            // 3 frames have passed since the barrier was placed. These 168 make 171, still short
            // of the 180 of three seconds, and the 12 after them make 183.
            Seconds(2.8f);
            EXPECT_EQ(State(), GameState::CAMERAROTATION);
            Seconds(0.2f);
        }
        EXPECT_EQ(State(), GameState::CRASHED);
        for (Object* barrier : World::Get().FindAllWithTag("obstacle"))
            World::Get().Destroy(*barrier);
        Seconds(3.5f);  // the wait of the first crash runs out
    }
}

// Takes away one condition of a crash at a time: first the tag, then the state of play.
TEST_F(Taxi, OnlyObstaclesCrashAndOnlyInPlay) {
    Object& wall = World::Get().CreateObject("Wall");
    wall.GetTransform().SetPosition({0, 0.7f, 2.4f});
    // Same place and size as the barrier from Obstacle, so the missing tag is the only difference.
    wall.Add<engine::BoxCollider>().size = {3, 1, 0.5f};
    Frames(2);
    EXPECT_EQ(State(), GameState::GAMEPLAY) << "an untagged wall is no crash";
    World::Get().Destroy(wall);
    // The state is changed before the barrier appears, so the contact begins while passengers are
    // being served.
    Game().ChangeState(GameState::PASSENGRS);
    Obstacle();
    Frames(2);
    EXPECT_EQ(State(), GameState::PASSENGRS);
    EXPECT_FALSE(taxi->isLevelFinished);
}

TEST_F(Taxi, TheVehicleIsHeldOnceTheFuelRunsOutOrTheLevelIsLeft) {
    for (GameState state : {GameState::TIMEOVER, GameState::LEVELEXIT}) {
        // Undoes the hold that the case before has left on the body; without it the second case
        // would start out held and fail the check before the state changes.
        taxi->AddPhysics();
        Game().ChangeState(GameState::GAMEPLAY);
        Frames(1);
        ASSERT_FALSE(body->isKinematic);
        Game().ChangeState(state);
        Frames(1);
        EXPECT_TRUE(body->isKinematic) << GameManager::StateName(state);
    }
}

TEST_F(Taxi, CompletingALevelPaysRaisesTheLevelAndSavesTheUnlock) {
    struct Case {
        int level, unlocked;
        int nextLevel, nextUnlocked;
    };
    // Level 3 opens the fourth, level 11 finds the twelfth already open, and level 12 moves on to
    // 13 with the unlock count set back to 1.
    for (Case c : {Case{3, 3, 4, 4}, Case{11, 12, 12, 12}, Case{12, 12, 13, 1}}) {
        SCOPED_TRACE(c.level);
        Game().ChangeState(GameState::GAMEPLAY);
        // Still set from the case before, and a level counted as finished would not be paid again.
        taxi->isLevelFinished = false;
        UserPrefs::currentEpisode = 2;
        UserPrefs::currentLevel = c.level;
        // Episode 2 is entry 1 of the array; its neighbours hold 1 and take no part.
        UserPrefs::unlockLevelsArrays = {1, c.unlocked, 1};
        const int coins = UserPrefs::totalCoins;

        taxi->ParkingComplete();
        EXPECT_EQ(State(), GameState::CAMERAROTATION);
        EXPECT_TRUE(taxi->isLevelFinished && taxi->isLevelFailOrComplete);
        EXPECT_EQ(UserPrefs::totalCoins, coins + 250);
        EXPECT_EQ(UserPrefs::currentLevel, c.nextLevel);
        EXPECT_EQ(UserPrefs::unlockLevelsArrays[1], c.nextUnlocked);
        // What is on disk is what a relaunch finds.
        UserPrefs::unlockLevelsArrays = {0, 0, 0};
        // Memory has just been zeroed, so the number checked next can only have come from the
        // save.
        UserPrefs::Load();
        EXPECT_EQ(UserPrefs::unlockLevelsArrays[1], c.nextUnlocked);

        // Called again without clearing the flag or returning to play, so the balance must stay as
        // it was after the first payment.
        taxi->ParkingComplete();
        EXPECT_EQ(UserPrefs::totalCoins, coins + 250) << "a level completes once";
    }
}

TEST_F(Taxi, ParkingCompleteOutsidePlayOnlyLogs) {
    for (GameState state : {GameState::PASSENGRS, GameState::PAUSED, GameState::CRASHED}) {
        Game().ChangeState(state);
        const int coins = UserPrefs::totalCoins, level = UserPrefs::currentLevel;
        // Sent by name, so the test also covers the route by which a message reaches the
        // controller's method.
        World::Get().SendMessage(taxi->GetObject(), "ParkingComplete");
        EXPECT_EQ(State(), state);
        EXPECT_EQ(UserPrefs::totalCoins, coins);
        EXPECT_EQ(UserPrefs::currentLevel, level);
        EXPECT_FALSE(taxi->isLevelFinished);
    }
}

// First the offer without a choice, then two stops with the choice stored. The second of these
// shows that speeding up at one stop does not use the choice up.
TEST_F(Taxi, FastForwardIsTakenUpAtEveryStopAndEndsWithIt) {
    Object& button = FastForwardButton();
    ASSERT_FALSE(button.ActiveSelf());
    Stop();
    Frames(1);
    EXPECT_TRUE(button.ActiveSelf()) << "offered at the stop";
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "not chosen yet";

    // Kept in the key-value store and not in the button, which is why it still counts at the stops
    // that follow.
    engine::KeyValueStore::SetInt("BKFastForwardPressed", 1);  // the player chose it once
    Game().ChangeState(GameState::GAMEPLAY);
    // Ends the stop from the vehicle's side: it hides the button and, as the loop below shows,
    // also returns time to normal speed.
    taxi->checkParking();
    EXPECT_FALSE(button.ActiveSelf());
    // Leaves the waits begun at this stop time to run out before another trigger is put round the
    // vehicle.
    Seconds(2);
    for (int stop = 0; stop < 2; ++stop) {
        Stop();
        Frames(1);
        EXPECT_EQ(engine::Time::TimeScale(), 6) << "stop " << stop;
        Game().ChangeState(GameState::GAMEPLAY);
        button.Get<MoveHurdle>()->SetEnabled(false);  // as the fast-forward tap leaves it
        taxi->checkParking();
        EXPECT_EQ(engine::Time::TimeScale(), 1);
        EXPECT_FALSE(button.ActiveSelf());
        // The icon and the movement switched off above must be restored on leaving, so that the
        // button is ready for its next appearance.
        EXPECT_EQ(icon->sprite, "forward-press");
        EXPECT_TRUE(button.Get<MoveHurdle>()->Enabled());
        Seconds(2);
    }
}

TEST_F(Taxi, LampsFollowThePedalsAndTheGear) {
    struct Case {
        bool brake, accel, reverse;
        float reversing;
    };
    // Reversing lamps need both the pedal and the gear: the second case has both and gives 0.8,
    // the last two have one each and give 0. The brake lamps depend on the brake alone.
    for (Case c : {Case{true, false, false, 0}, Case{false, true, true, 0.8f},
                   Case{false, true, false, 0}, Case{false, false, true, 0}}) {
        SteerNew::brakeDown = c.brake;
        SteerNew::accelDown = c.accel;
        HudMenuListenerNew::reverse = c.reverse;
        Frames(1);
        for (const auto& lamp : taxi->reverseLightsNew)
            EXPECT_FLOAT_EQ(lamp->intensity, c.reversing);
        // Brake lamps are switched through their objects, while the reversing lamps above stay in
        // place and change their intensity.
        EXPECT_EQ(taxi->brakeLight01->GetObject().ActiveSelf(), c.brake);
        EXPECT_EQ(taxi->brakeLight02->GetObject().ActiveSelf(), c.brake);
        auto* glass = taxi->brakeLights->Get<engine::MeshRenderer>();
        EXPECT_EQ(glass->material->texture,
                  engine::TextureLibrary::Find(c.brake ? "brakeOn" : "brakeOff"));
    }
}

TEST_F(Taxi, IndicatorsAreHeldOnInPlayAndBlinkOutsideIt) {
    // In play the lamp is lit again at every step; the blink's off phase shows for one frame
    // a second at most.
    UserPrefs::isLeftLight = true;
    int litFrames = 0;
    for (int frame = 0; frame < kFps; ++frame) {
        Frames(1);
        // Adds 1 for a lit frame and 0 for a dark one.
        litFrames += taxi->leftLight->GetObject().ActiveSelf();
        EXPECT_FALSE(taxi->rightLight->GetObject().ActiveSelf());
    }
    // Allows one dark frame in 60. A lamp that really blinked at half-second steps would reach
    // only about 30.
    EXPECT_GE(litFrames, kFps - 1);

    UserPrefs::isLeftLight = false;
    UserPrefs::isHazardLightsOn = true;
    // One frame in play lets the controller take up the hazard setting before the game is paused.
    Frames(1);
    Game().ChangeState(GameState::PAUSED);
    // Both together, half a second on and half a second off.
    std::vector<int> changes;
    bool was = taxi->leftLight->GetObject().ActiveSelf();
    // Three seconds hold about six changes at half a second each; five are asked for, since the
    // first may fall anywhere in the phase.
    for (int frame = 0; frame < 3 * kFps; ++frame) {
        Frames(1);
        bool now = taxi->leftLight->GetObject().ActiveSelf();
        ASSERT_EQ(now, taxi->rightLight->GetObject().ActiveSelf()) << frame;
        // Only the frame of a change is noted. The spacing is then measured between neighbours, so
        // it does not matter when the first one came.
        if (now != was) changes.push_back(frame);
        was = now;
    }
    ASSERT_GE(changes.size(), 5u);
    // Starts at 1 because each change is compared with the one before it, and the gap must be
    // exactly 30 frames.
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], kFps / 2);
}

}  // namespace
