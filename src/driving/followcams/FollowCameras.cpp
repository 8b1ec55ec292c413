/*
 * Places several follow cameras and turns their target for the view presets: a chase camera stands
 * behind its target, so yawing the target swings the view round the vehicle. The first camera
 * chooses its distance from the vehicle number, spawns that vehicle after a delay and only then
 * looks for the body to follow. The second finds its target again whenever it has none, and
 * returns to the vehicle in timed steps. The thief's camera keeps a fixed offset instead, and the
 * last behaviour shows a camera only during one game state.
 */
#include "driving/followcams/FollowCameras.h"

#include <array>

#include "core/GameManager.h"
#include "core/MenuManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/CameraControlPPnew.h"
#include "driving/cameras/SmoothFollow.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

using GameState = GameManager::GameState;
using SoundState = GameManager::SoundState;

constexpr const char* kEmptyBody = "EmptyBody";
constexpr float kTutorialIn = 3;
constexpr float kTutorialOut = 8;
constexpr float kThiefYaw = 43.41f;
constexpr float kBallDelay = 0.5f;
constexpr float kBackDelay = 1;

struct ChaseSetting {
    float distance, height;
};
// By vehicle number 1 to 7.
constexpr std::array<ChaseSetting, 7> kChaseSettings{{
    {11, 3.8f},
    {11, 4.5f},
    {9.4f, 3.2f},
    {9.5f, 3.2f},
    {9.5f, 3.2f},
    {9.5f, 3.2f},
    {9.5f, 3.2f},
}};

// Vehicle 1 is entry 0. Numbers 6 and 7 have a chase setting above but no template, so nothing is
// spawned for them.
constexpr std::array<const char*, 5> kTemplates{"Vehicles/TaxiCar3", "Vehicles/SUV",
                                                "Vehicles/Lamboghini 1", "Vehicles/Car_60",
                                                "Vehicles/Mustang"};

// Yaw of the target for the view presets; the eighth differs between the two chase cameras,
// and the first of them has a ninth, the parked view.
constexpr std::array<float, 7> kPresetYaw{0, 317, 270, 226, 180, 137, 90};
constexpr float kEighthYaw1 = 47;
constexpr float kEighthYawNew = 42;
constexpr float kParkedYaw = 15;

/// Applies a view preset to the target; false for a number without one.
bool ApplyPreset(engine::Object* target, int preset, float eighth, bool parked) {
    // Preset 3 reads entry 2, a yaw of 270. A missing target still counts as success, so the
    // player's choice is not reset just because there is nothing to turn yet.
    float yaw = 0;
    if (preset >= 1 && preset <= int(kPresetYaw.size()))
        yaw = kPresetYaw[size_t(preset - 1)];
    else if (preset == 8)
        yaw = eighth;
    else if (preset == 9 && parked)
        yaw = kParkedYaw;
    else
        return false;
    // A local angle, so the view keeps its side of the vehicle as the vehicle turns.
    if (target) target->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return true;
}

// Damping times frame time is the share of the remaining way covered: a damping of 3 at 0.02 s
// closes 6 percent in a frame.
void Chase(engine::Transform& camera, engine::Object* target, float distance, float height,
           float rotationDamping, float heightDamping) {
    if (!target) return;
    const float dt = engine::Time::DeltaTime();
    FollowBehind(camera, target->GetTransform(), distance, height, rotationDamping * dt,
                 heightDamping * dt);
}

}  // namespace

// Gives an empty string, not null, for an unknown number, so callers can test the first character.
const char* SmoothFollow1::TemplateOf(int vehicle) {
    return vehicle >= 1 && vehicle <= int(kTemplates.size()) ? kTemplates[size_t(vehicle - 1)] : "";
}

bool SmoothFollow1::isNewMenu() {
    return GameManager::isNewMenu();
}

void SmoothFollow1::OnStart() {
    engine::log::Info("in on start");
    // Outside the new menu, episodes 1 to 3 dictate the vehicle of the same number. This has to
    // come before the chase setting is looked up below, and the delayed spawn reads the same
    // value.
    if (!isNewMenu() && UserPrefs::currentEpisode >= 1 && UserPrefs::currentEpisode <= 3)
        UserPrefs::currentVehicle = UserPrefs::currentEpisode;
    Invoke(kSpawnDelay, [this] { InitiateCar(); });
    onlyLookAt = false;
    const int vehicle = UserPrefs::currentVehicle;
    // Any other number leaves the distance and height as they were.
    if (vehicle >= 1 && vehicle <= int(kChaseSettings.size())) {
        distance = kChaseSettings[size_t(vehicle - 1)].distance;
        height = kChaseSettings[size_t(vehicle - 1)].height;
    }
    CameraControlPPnew::distance = distance;
    CameraControlPPnew::height = height;
    OnMessage("SetRealCamera", [this](const engine::MessageArg&) { SetRealCamera(); });
}

void SmoothFollow1::InitiateCar() {
    const int vehicle = UserPrefs::currentVehicle;
    const char* path = TemplateOf(vehicle);
    if (!*path) return;
    engine::Object* car = engine::Instantiate(path);
    if (!car) return;
    // This place holds only if the scene has no "CarPosition" marker.
    car->GetTransform().SetPositionAndRotation(kSpawnPoint, engine::Quat(1, 0, 0, 0));
    newVehicle = car;
    if (engine::Object* marker = engine::FindWithTag("CarPosition")) {
        // Raises the marker itself, so it must happen before the car copies its position.
        if (vehicle == 3) marker->GetTransform().Translate({0, kRaiseForVehicle3, 0}, true);
        car->GetTransform().SetPositionAndRotation(marker->GetTransform().Position(),
                                                   marker->GetTransform().Rotation());
    }
    engine::log::Info("in InitiateCar");
    // Searched for only after the vehicle has been created. The early returns above leave the
    // target as it was, and without one the camera stands still.
    target = engine::Find(kEmptyBody);
}

void SmoothFollow1::SetRealCamera() {
    target = engine::Find(kEmptyBody);
    if (engine::Object* thief = engine::FindWithTag("Thief"))
        thief->GetTransform().SetEulerAngles({0, kThiefYaw, 0});
    // Both delays count from this call, so the tutorial shows from second 3 to second 8. The
    // removal searches by tag and does nothing if it has already gone.
    Invoke(kTutorialIn, [] { engine::Instantiate("SubMenusNew/Tutorial02"); });
    Invoke(kTutorialOut, [] {
        if (engine::Object* tutorial = engine::FindWithTag("Tutorial02"))
            engine::Destroy(*tutorial);
    });
}

// A number past the last preset, such as 10, goes back to 1; the target keeps its present yaw
// until the next call.
void SmoothFollow1::SetCameraAngle() {
    if (!ApplyPreset(target.Get(), UserPrefs::currentCameraControl, kEighthYaw1, true))
        UserPrefs::currentCameraControl = 1;
}

void SmoothFollow1::OnLateFrame() {
    engine::Object* t = target.Get();
    if (!t) return;
    // In this mode the camera keeps its place and only turns.
    if (onlyLookAt) {
        GetTransform().LookAt(t->GetTransform().Position());
        return;
    }
    Chase(GetTransform(), t, distance, height, rotationDamping, heightDamping);
}

void SmoothFollowNew::OnStart() {
    UserPrefs::currentCameraControl = 1;
}

void SmoothFollowNew::SetCameraAngle() {
    // This camera has no parked view, so 9 already goes back to 1.
    if (!ApplyPreset(target.Get(), UserPrefs::currentCameraControl, kEighthYawNew, false))
        UserPrefs::currentCameraControl = 1;
}

void SmoothFollowNew::OnLateFrame() {
    // Holds the camera where it is until ReturnToVehicle clears the flag.
    if (isSpacePoint) return;
    // Searches by tag, where the first camera searches by object name, and tries again each frame
    // until something is found.
    if (!target) target = engine::FindWithTag(kEmptyBody);
    Chase(GetTransform(), target.Get(), distance, height, rotationDamping, heightDamping);
}

void SmoothFollowNew::setEmptyBody(int currentPlayer, int totalPlayer) {
    // With -1 the target changes at once and nothing else is touched; other values go through the
    // timed return.
    if (currentPlayer == -1) {
        target = engine::FindWithTag(kEmptyBody);
        return;
    }
    StartRoutine(ReturnToVehicle(currentPlayer, totalPlayer));
}

engine::Routine SmoothFollowNew::ReturnToVehicle(int currentPlayer, int totalPlayer) {
    // Players count from 0: of three, number 2 is the last.
    const bool last = currentPlayer + 1 == totalPlayer;
    if (last)
        if (engine::Object* ball = engine::FindWithTag("Ball")) engine::Destroy(*ball);
    co_await engine::Seconds{kBallDelay};
    distance = kDistance;
    height = kHeight;
    // Looked up after the pause, so it finds the body present at that moment.
    target = engine::FindWithTag(kEmptyBody);
    GameManager& game = GameManager::Instance();
    if (game.currentGameState != GameState::GAMEPLAY)
        game.ChangeState(SoundState::BUTTONCLICKSOUND, GameState::GAMEPLAY);
    // Released only once target, distance and height are set, so the first moving frame already
    // heads for the vehicle.
    isSpacePoint = false;
    co_await engine::Seconds{kBackDelay};
    // One and a half seconds after the call, the last player's turn completes the parking; earlier
    // turns only straighten the ball for the next one.
    if (last) {
        if (engine::Object* player = engine::FindWithTag("Player"))
            if (auto* controller = player->Get<Wheels4Control>()) controller->ParkingComplete();
    } else if (engine::Object* ball = engine::FindWithTag("Ball")) {
        ball->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
}

void SmoothFollowThief::OnPhysicsStep() {
    if (!target) target = engine::Find("EmptyBodyThief");
    // The offset runs along the world's z axis, not the thief's heading, and the camera's rotation
    // is left alone.
    if (engine::Object* t = target.Get())
        GetTransform().SetPosition(t->GetTransform().Position() - engine::Vec3(0, 0, kBehind));
}

void ViewInState::OnStart() {
    // Applied at the start too, so the camera does not wait for the first late frame to match the
    // state.
    OnLateFrame();
}

void ViewInState::OnLateFrame() {
    engine::Camera* camera = view.Get();
    if (!camera) return;
    const bool on = GameManager::Instance().currentGameState == state;
    // Switches only on a change, not every frame.
    if (camera->Enabled() != on) camera->SetEnabled(on);
}
