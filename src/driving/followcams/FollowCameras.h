#pragma once
/// Follow cameras that a scene's camera may carry instead of the main chase camera:
/// SmoothFollow1, a chase camera with its own vehicle spawning that answers "SetRealCamera";
/// SmoothFollowNew, a chase camera that can leave the vehicle to show something else and come
/// back at the end of a stop; and SmoothFollowThief, which holds a camera behind the thief car.

#include <array>

#include "core/GameManager.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

/// Set by content: target (optional), heightDamping, rotationDamping.
class SmoothFollow1 : public engine::Behaviour {
public:
    static constexpr engine::Vec3 kSpawnPoint{-48.2f, -10.26f, -0.0281144f};
    static constexpr float kSpawnDelay = 0.5f;
    static constexpr float kRaiseForVehicle3 = 0.5f;

    engine::Ref<engine::Object> target;
    static inline float distance = 0;
    static inline float height = 0;
    static inline bool onlyLookAt = false;
    float heightDamping = 2;
    float rotationDamping = 3;

    // State.
    engine::Ref<engine::Object> newVehicle;

    /// The template of a vehicle number, empty when this camera spawns nothing for it.
    static const char* TemplateOf(int vehicle);
    /// Applies the view preset of UserPrefs::currentCameraControl (1 to 9).
    void SetCameraAngle();
    static bool isNewMenu();
    void InitiateCar();

private:
    void OnStart() override;
    void OnLateFrame() override;
    void SetRealCamera();
};

/// Set by content: target (or the object tagged "EmptyBody"), isSpacePoint.
class SmoothFollowNew : public engine::Behaviour {
public:
    static constexpr float kDistance = 10;
    static constexpr float kHeight = 4;

    engine::Ref<engine::Object> target;
    bool isSpacePoint = false;  // holds the camera still
    static inline float distance = kDistance;
    static inline float height = kHeight;
    float heightDamping = 2;
    float rotationDamping = 3;

    void SetCameraAngle();
    /// Hands the view back to the vehicle; after the last of `totalPlayer` the stop completes.
    void setEmptyBody(int currentPlayer, int totalPlayer);

private:
    void OnStart() override;
    void OnLateFrame() override;
    engine::Routine ReturnToVehicle(int currentPlayer, int totalPlayer);
};

/// Holds the camera 5.5 m behind the thief's camera point on the world z axis, its rotation
/// untouched.
class SmoothFollowThief : public engine::Behaviour {
public:
    static constexpr float kBehind = 5.5f;

    engine::Ref<engine::Object> target;

private:
    void OnPhysicsStep() override;
};

/// Puts its camera's view over the main one while the game is in one state, and takes it off
/// again when the state ends: a chase shows the thief from behind while he waits for the player.
/// Set by content: view, state.
class ViewInState : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> view;
    GameManager::GameState state = GameManager::GameState::WAIT;

private:
    void OnStart() override;
    void OnLateFrame() override;
};
