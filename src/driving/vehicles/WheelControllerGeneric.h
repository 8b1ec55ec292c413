#pragma once
/// The player's vehicle in the levels that are not rides (parking, courses and the side modes
/// that end the level from outside): lights its lamps from the controls, follows the level's
/// triggers (bays, checkpoints, the finish line, spawn points, camera switches), counts the lives
/// that collisions cost and ends the level once, completed or failed. The driving itself is the
/// vehicle package's, fed by SteerNew.
///
/// Set by content: FrontLight, LeftIndicator, RightIndicator, brakeMaterial with the textures
/// brakeLights and lights, workingWheelsTransform (one point per wheel, counted for parking).

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

class WheelControllerGeneric : public engine::Behaviour {
public:
    // Set by content.
    engine::Ref<engine::Object> FrontLight, LeftIndicator, RightIndicator;
    std::shared_ptr<engine::Material> brakeMaterial;
    std::string brakeLights, lights;  // the lamp texture while braking, and otherwise
    std::vector<engine::Ref<engine::Object>> workingWheelsTransform;

    // Shared with the level's objects and the HUD.
    static inline bool isLevelFinished = false;
    static inline bool isLevelFailOrComplete = false;  // true for a completion
    static inline bool atparking = false;              // inside a bay's trigger
    static inline bool isParkComplete = false;         // the current bay has been parked in
    static inline bool CopinPosition = false;          // the police have taken their places

    // State.
    int life = 3;
    engine::Ref<engine::Label> lifeText;  // the HUD's "Life" label
    bool roofCollided = false;  // an obstacle was hit: collisions count in every state now
    engine::Ref<engine::Object> respawnPoint;  // the last "SpawnPoint" passed
    bool isParkingValid = false;
    float validParkingStartTime = 0;
    float waitBeforeParkingCompletion = 3;
    float missionCompleteTime = 0;
    bool isTimeSaved = false, isTimeSaved2 = false;
    float time = 0, time2 = 0;
    engine::Ref<engine::Object> CarAudio;

    /// Completes the level: the finish line, the last bay, the ring course and the police scene
    /// call it. Only the first call of a level counts.
    void LevelCompleted();
    /// Fails the level (the scene may bind it); only the first end of a level counts.
    void LevelFailed();
    /// Holds the vehicle where it is.
    void RemovePhysics();
    /// Whether the game runs the newer menus.
    static bool isNewMenu();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Indicator(bool held, bool& timing, float& since, engine::Ref<engine::Object>& lamp);
    /// The wheels' test against a bay, on every report of its trigger.
    void Park(engine::Collider& bay);
    void LoseLife();
    /// Switches to the result once the end has been watched.
    void LeaveEndView();

    std::shared_ptr<engine::Texture> brakeLightsTexture, lightsTexture;
    bool endViewLeft = false;                 // the result has been switched to
    engine::Ref<engine::Object> lastKnocked;  // what the last life was lost against, and when
    double lastKnock = 0;
};
