/*
 * Takes a passenger vehicle through its stops, ends its level and switches its lamps. Touching a
 * "Parking" trigger leads to ServeStop, which holds the vehicle, turns the camera to the doors and
 * starts the passenger exchange. checkParking closes the stop: after the last one it ends the
 * level through ParkingComplete, otherwise GoForNextStop undoes what ServeStop set up. A crash
 * ends the level as well, and both ends wait in CAMERAROTATION until OnFrame switches to the
 * result. isLevelFinished keeps a second end, or another stop, from counting.
 */
#include "driving/vehicles/Wheels4Control.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/MusicPlayer.h"
#include "core/SoundManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/hurdles/MoveHurdle.h"
#include "driving/level/CoinsHandler.h"
#include "driving/level/LevelProgress.h"
#include "driving/passengers/ParkingLots.h"
#include "driving/passengers/PassengersControler.h"
#include "driving/vehicles/Doors.h"
#include "driving/vehicles/SteerNew.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "hud/HudMenuListenerNew.h"
#include "hud/HudMenuLocalize.h"

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

namespace {

constexpr float kBlinkHalfPeriod = 0.5f;  // seconds on, then as long off
constexpr float kReversingIntensity = 0.8f;
constexpr float kCreditDelay = 2.5f;       // from serving a stop to crediting its coins
constexpr float kDriveOnDelay = 1.5f;      // from the end of a stop to driving on
constexpr float kCrashViewSeconds = 3.0f;  // the crash is watched this long without a tap
constexpr float kSettle = 0.15f;           // how far the body sinks while it stands
constexpr float kDoorSideYaw = -150;       // the camera target's yaw that shows the kerb side
constexpr float kStopCameraHeight = 1.3f;
constexpr float kStopCameraDistance = 5.0f;
constexpr int kCompletionCoins = 250;
constexpr const char* kFastForwardKey = "BKFastForwardPressed";

// Switches the lamp's whole object, not just its light, and passes over a lamp the content has not
// set.
void SetLampActive(const engine::Ref<engine::Light>& lamp, bool active) {
    if (engine::Light* light = lamp.Get()) light->GetObject().SetActive(active);
}

HudMenuLocalize* Hud() {
    engine::Object* hud = engine::FindWithTag("Hud");
    return hud ? hud->Get<HudMenuLocalize>() : nullptr;
}

// Null without a HUD or without the button, so a scene may leave out fast forward.
engine::Object* FastForwardButton() {
    HudMenuLocalize* hud = Hud();
    return hud ? hud->FastForwardBtn.Get() : nullptr;
}

/// The skid source of the player's vehicle, as its vehicle audio plays it.
engine::AudioSource* PlayerSkid() {
    engine::Object* player = GameManager::Instance().CurrentPlayer();
    engine::VehicleAudio* audio = player ? player->Get<engine::VehicleAudio>() : nullptr;
    return audio ? audio->skidSound.Get() : nullptr;
}

void PlayDoorSound(bool open) {
    if (!SoundManager::Exists()) return;
    if (open)
        SoundManager::Instance().VehicleDoorOpenSound();
    else
        SoundManager::Instance().VehicleDoorCloseSound();
}

/// The level's side of a stop: its stop list, its passengers and its coin counter. A level
/// without one of them (a test track) simply has nothing of it to do.
namespace level_side {

/// Arms the next stop; true when the one just served was the last.
bool NextStop() {
    // Without a stop list the answer is false, so checkParking treats no stop as the last and the
    // vehicle drives on.
    auto* stops = engine::FindOfType<ParkingLots>();
    return stops && stops->NextParking();
}
/// Riders for this stop step out and those waiting there board.
void ExchangePassengers() {
    if (auto* passengers = engine::FindOfType<PassengersControler>())
        passengers->checkPassengerDrop();
}
/// The stop's fare pops up on the coin counter.
void Award(int coins, const std::string& text) {
    if (CoinsHandler* counter = CoinsHandler::Find()) counter->AddCoins(coins, text);
}
/// The counter's level total goes to the balance.
void Credit() {
    if (CoinsHandler* counter = CoinsHandler::Find()) counter->SaveCollectedCoins();
}

}  // namespace level_side

}  // namespace

void Wheels4Control::OnCreate() {
    // Other objects can end the level by this message. It reaches the same guarded method as
    // checkParking, so the two cannot both pay.
    OnMessage("ParkingComplete", [this](const engine::MessageArg&) { ParkingComplete(); });
}

void Wheels4Control::OnStart() {
    engine::Object& vehicle = GetObject();
    AudioObj = vehicle.FindInChildren("Audio");
    // With sound off, both the audio object and the component that drives it are disabled.
    if (UserPrefs::isSound) {
        SetSkidMuted(false);
    } else {
        if (engine::Object* audio = AudioObj.Get()) audio->SetActive(false);
        if (auto* vehicleAudio = vehicle.Get<engine::VehicleAudio>())
            vehicleAudio->SetEnabled(false);
    }
    if (BackgroundSoundManager::Exists()) BackgroundSoundManager::Instance().stopBGSound();

    for (auto* lamp : {&brakeLight01, &brakeLight02, &leftLight, &rightLight})
        SetLampActive(*lamp, false);
    brakeOnTexture = engine::TextureLibrary::Find(brakeOn);
    brakeOffTexture = engine::TextureLibrary::Find(brakeOff);

    isLevelFinished = false;
    emptyBody = vehicle.FindInChildren("EmptyBody");
    // Remembered because ServeStop moves this body to the origin and GoForNextStop has to put it
    // back.
    if (engine::Object* body = emptyBody.Get()) emptyBodyPos = body->GetTransform().LocalPosition();

    lightStatus = !lightStatus;
    StartRoutine(Blink(lightStatus));
    UserPrefs::isBusStopped = false;
}

// Runs for as long as the vehicle does. It waits before its first switch and flips the phase even
// while no signal is set, so a new signal joins the rhythm already running.
engine::Routine Wheels4Control::Blink(bool on) {
    for (;;) {
        co_await engine::Seconds{kBlinkHalfPeriod};
        if (UserPrefs::isHazardLightsOn) {
            SetLampActive(leftLight, on);
            SetLampActive(rightLight, on);
        } else if (UserPrefs::isLeftLight) {
            SetLampActive(leftLight, on);
        } else if (UserPrefs::isRightLight) {
            SetLampActive(rightLight, on);
        }
        // The member holds the phase and the local copy is what the next round shows; both change
        // together.
        lightStatus = !lightStatus;
        on = lightStatus;
    }
}

void Wheels4Control::OnPhysicsStep() {
    // Outside play the lamps handled here are left as the last step set them.
    if (GameManager::Instance().currentGameState != GameState::GAMEPLAY) return;

    const bool braking = SteerNew::brakeDown;
    if (engine::Object* lamps = brakeLights.Get())
        if (auto* renderer = lamps->Get<engine::MeshRenderer>(); renderer && renderer->material)
            renderer->material->texture = braking ? brakeOnTexture : brakeOffTexture;
    SetLampActive(brakeLight01, braking);
    SetLampActive(brakeLight02, braking);

    // Needs the accelerator as well as reverse selected: standing still in reverse lights nothing.
    const bool reversing = SteerNew::accelDown && HudMenuListenerNew::reverse;
    for (const auto& lamp : reverseLightsNew)
        if (engine::Light* light = lamp.Get())
            light->intensity = reversing ? kReversingIntensity : 0;

    // Hazard lights win over the left signal, and left over right. Blink touches only the lamps of
    // a signal that is on, so the lamp of a cancelled signal is put out here.
    if (UserPrefs::isHazardLightsOn) {
        SetLampActive(leftLight, true);
        SetLampActive(rightLight, true);
    } else if (UserPrefs::isLeftLight) {
        SetLampActive(leftLight, true);
        SetLampActive(rightLight, false);
    } else {
        SetLampActive(rightLight, UserPrefs::isRightLight);
        SetLampActive(leftLight, false);
    }
}

void Wheels4Control::OnFrame() {
    GameManager& game = GameManager::Instance();
    const GameState state = game.currentGameState;
    // Called on every frame of these states; RemovePhysics ignores a body already held.
    if (state == GameState::LEVELEXIT || state == GameState::TIMEOVER) RemovePhysics();
    if (state != GameState::CAMERAROTATION) return;
    // The end view is left by a tap or by CompleteNow, which checkParking sets at once and a crash
    // after kCrashViewSeconds. A completion that came by message sets neither, so it waits for the
    // tap.
    if (!CompleteNow && !engine::Input::TappedThisFrame()) return;
    CompleteNow = false;
    if (isLevelFailOrComplete)
        game.ChangeState(SoundState::LEVELSUCCESSSOUND, GameState::LEVELCOMPLETE);
    else
        game.ChangeState(SoundState::LEVELFAILSOUND, GameState::CRASHED);
}

void Wheels4Control::OnTriggerEnter(engine::Collider& other) {
    OnStopContact(other);
}

void Wheels4Control::OnTriggerStay(engine::Collider& other) {
    OnStopContact(other);
}

void Wheels4Control::OnTriggerExit(engine::Collider&) {
    UserPrefs::parkingLotLoadingValue = 0;
}

void Wheels4Control::OnStopContact(engine::Collider& other) {
    engine::Object& stop = other.GetObject();
    // A served stop's trigger goes at the end of the frame and goes on reporting until then, on
    // every step of the frame. A level that has ended serves no more stops: a stop reached while
    // the crash is watched would otherwise pay and start an exchange on a level already lost.
    if (stop.Name() == "Parking" && !stop.IsDestroyed() && !isLevelFinished) ServeStop(stop);
    UserPrefs::parkingLotLoadingValue = 0;
}

// Puts the vehicle into its standing state and starts the exchange. What it changes on the body,
// camera, sound and physics is undone in GoForNextStop, so a change added here needs its
// counterpart there.
void Wheels4Control::ServeStop(engine::Object& stop) {
    UserPrefs::parkingLotLoadingValue = 0;
    called = true;
    // Sinks the body by 0.15; checkParking calls Settle with the opposite sign to raise it again.
    Settle(-kSettle);
    RemovePhysics();

    // The camera looks at this body, so turning it swings the view round to the doors while the
    // vehicle itself stays as it stands.
    if (engine::Object* body = emptyBody.Get()) {
        body->GetTransform().SetLocalPosition(engine::Vec3(0));
        body->GetTransform().SetLocalEulerAngles({0, kDoorSideYaw, 0});
    }
    if (auto* chase = engine::FindOfType<SmoothFollow>()) {
        chase->h = kStopCameraHeight;
        chase->d = kStopCameraDistance;
    }

    if (engine::Object* button = FastForwardButton()) {
        button->SetActive(true);
        // A stored 1 presses the button for the player, so fast forward carries over from stop to
        // stop.
        if (engine::KeyValueStore::GetInt(kFastForwardKey) == 1)
            if (auto* listener = button->Get<HudMenuListenerNew>()) listener->OnClick();
    }

    // Leaving GAMEPLAY also suspends the lamp updates and makes OnCollisionEnter ignore contacts
    // during the stop.
    GameManager::Instance().ChangeState(GameState::PASSENGRS);
    if (UserPrefs::isSound) SetSkidMuted(true);
    Doors::OpenAll(GetObject());
    PlayDoorSound(true);

    level_side::Award(UserPrefs::coinsToAddOnParking, UserPrefs::parkingText);
    StartRoutine(ExchangeAtStop());
    // Marks the stop as destroyed, which OnStopContact tests, so further reports in this frame do
    // not serve it twice.
    engine::Destroy(stop);
}

engine::Routine Wheels4Control::ExchangeAtStop() {
    // Despite the name, true means that the stop just served was the last. The answer is kept for
    // checkParking, which runs when the stop is over.
    isNextParkingLotExist = level_side::NextStop();
    level_side::ExchangePassengers();
    // The fare shown by Award reaches the balance only now, 2.5 seconds after the stop was served.
    co_await engine::Seconds{kCreditDelay};
    level_side::Credit();
}

// Closes a stop. The game must be back in GAMEPLAY by then, because ServeStop left it in PASSENGRS
// and ParkingComplete does nothing in any other state than GAMEPLAY.
void Wheels4Control::checkParking() {
    // The stop may have been sped up; driving goes on at normal speed.
    engine::Time::SetTimeScale(1);
    // Returns the button to its resting look before hiding it, so that the next stop shows it
    // fresh. The icon is expected to be its first child.
    if (engine::Object* button = FastForwardButton()) {
        const auto& children = button->Children();
        if (!children.empty())
            if (auto* icon = children.front()->Get<engine::Sprite>())
                icon->sprite = "forward-press";
        if (auto* pulse = button->Get<MoveHurdle>()) pulse->SetEnabled(true);
        button->SetActive(false);
    }
    if (isNextParkingLotExist) {
        Settle(kSettle);
        PlayDoorSound(false);
        ParkingComplete();
        // Makes OnFrame leave the end view without waiting for a tap, since the player has already
        // watched the stop.
        CompleteNow = true;
        if (engine::AudioSource* skid = PlayerSkid()) skid->mute = true;
    } else {
        PlayDoorSound(false);
        Settle(kSettle);
        // The vehicle stays held for these 1.5 seconds, which gives the body time to rise before
        // it can move.
        Invoke(kDriveOnDelay, [this] { GoForNextStop(); });
    }
    // Cleared after use, so the answer for one stop cannot end the level at a later one.
    isNextParkingLotExist = false;
}

// Only the position was remembered at the start; the rotation goes back to zero. Physics returns
// last, when camera and sound are already set for driving.
void Wheels4Control::GoForNextStop() {
    if (engine::Object* body = emptyBody.Get()) {
        body->GetTransform().SetLocalPosition(emptyBodyPos);
        body->GetTransform().SetLocalEulerAngles(engine::Vec3(0));
    }
    if (auto* chase = engine::FindOfType<SmoothFollow>()) {
        // The height and distance come from the preferences, replacing the fixed stop view set by
        // ServeStop.
        chase->h = UserPrefs::currenHeight;
        chase->d = UserPrefs::currentDistance;
    }
    if (UserPrefs::isSound)
        if (engine::AudioSource* skid = PlayerSkid()) skid->mute = false;
    called = false;
    AddPhysics();
}

// Counts only in play and only once, whether it came by message or from checkParking. It pays 250
// coins and raises the level, and OnFrame makes the switch to the result later.
void Wheels4Control::ParkingComplete() {
    GameManager& game = GameManager::Instance();
    engine::log::Info("ParkingComplete in {}", GameManager::StateName(game.currentGameState));
    if (game.currentGameState != GameState::GAMEPLAY || isLevelFinished) return;
    game.ChangeState(SoundState::APPLAUSESOUND, GameState::CAMERAROTATION);
    isLevelFinished = true;
    isLevelFailOrComplete = true;
    game.AddCoins(kCompletionCoins);
    UserPrefs::parkingLotLoadingValue = 0;
    level_progress::RaiseLevel();
}

// There are no lives here: the first touch of an obstacle during play fails the level. Contacts
// with anything else are ignored.
void Wheels4Control::OnCollisionEnter(const engine::Collision& collision) {
    GameManager& game = GameManager::Instance();
    if (game.currentGameState != GameState::GAMEPLAY || isLevelFinished) return;
    const bool obstacle =
        (collision.object && collision.object->HasTag("obstacle")) ||
        (collision.collider && collision.collider->GetObject().HasTag("obstacle"));
    if (!obstacle) return;
    // The result follows after 3 seconds even if the player never taps; a tap before that leaves
    // the view sooner.
    Invoke(kCrashViewSeconds, [this] { CompleteNow = true; });
    game.ChangeState(SoundState::VEHICLECRASHSOUND, GameState::CAMERAROTATION);
    isLevelFinished = true;
    isLevelFailOrComplete = false;
}

// Holds the vehicle by making its body kinematic, so forces no longer move it. AddPhysics is the
// way back, and both do nothing when there is no body or it is already in that state.
void Wheels4Control::RemovePhysics() {
    if (auto* body = GetObject().Get<engine::RigidBody>(); body && !body->isKinematic)
        body->isKinematic = true;
}

void Wheels4Control::AddPhysics() {
    if (auto* body = GetObject().Get<engine::RigidBody>(); body && body->isKinematic)
        body->isKinematic = false;
}

// MoveHurdle plays the movement, so YValue must be set before the animation starts. A vehicle
// without that component simply does not sink or rise.
void Wheels4Control::Settle(float by) {
    if (auto* hurdle = GetObject().Get<MoveHurdle>()) {
        hurdle->YValue = by;
        hurdle->startAnim();
    }
}

// Finds the skid source below the audio object that OnStart looked up, so it has an effect only
// after that. A missing object at any step leaves the sound as it is.
void Wheels4Control::SetSkidMuted(bool muted) {
    engine::Object* audio = AudioObj.Get();
    engine::Object* skid = audio ? audio->Child("Skid") : nullptr;
    if (auto* source = skid ? skid->Get<engine::AudioSource>() : nullptr) source->mute = muted;
}
