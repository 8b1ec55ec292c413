#pragma once
/// The player's taxi or bus on the main road: lights its lamps from the controls and the HUD's
/// light buttons, serves each stop it reaches (holds the vehicle, opens the doors, pays the
/// stop's coins and starts the passenger exchange), sends it on when the exchange is over,
/// completes the level after the last stop and fails it on a crash into an obstacle. The
/// driving itself is the vehicle package's, fed by SteerNew.
///
/// Set by content: brakeLights (with the brakeOn and brakeOff textures), brakeLight01,
/// brakeLight02, reverseLightsNew, leftLight, rightLight, busInsidePoints, busPassngrs.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

class Wheels4Control : public engine::Behaviour {
public:
    // Set by content.
    engine::Ref<engine::Object> brakeLights;  // the lamp mesh whose texture shows braking
    std::string brakeOn, brakeOff;            // its two textures
    engine::Ref<engine::Light> brakeLight01, brakeLight02;
    std::vector<engine::Ref<engine::Light>> reverseLightsNew;
    engine::Ref<engine::Light> leftLight, rightLight;
    /// The walk from the door to the seats; the last point is the seat.
    std::vector<engine::Ref<engine::Object>> busInsidePoints;
    /// The seated riders, each named as the walker it stands for.
    std::vector<engine::Ref<engine::Object>> busPassngrs;

    // Found at start.
    engine::Ref<engine::Object> AudioObj;   // "Audio", whose child "Skid" holds the skid source
    engine::Ref<engine::Object> emptyBody;  // "EmptyBody", the chase camera's target
    engine::Vec3 emptyBodyPos{0};

    // State.
    bool isLevelFinished = false;
    bool isLevelFailOrComplete = false;  // true for a completion, false for a crash
    bool CompleteNow = false;            // leave the end view on the next frame
    bool called = false;                 // the stop being served has been served
    bool isNextParkingLotExist = false;  // the stop being served is the level's last
    bool lightStatus = false;            // phase of the indicator blink

    /// The passenger exchange at a stop is over: send the vehicle on, or finish the level.
    void checkParking();
    /// Completes the level (only once, and only in GAMEPLAY).
    void ParkingComplete();
    /// Holds the vehicle where it is / lets it drive again.
    void RemovePhysics();
    void AddPhysics();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Indicators on for half a second, off for half a second, for the vehicle's lifetime.
    engine::Routine Blink(bool on);
    void OnStopContact(engine::Collider& other);
    void ServeStop(engine::Object& stop);
    /// The level's half of a stop: the next stop armed, the exchange, the fare credited.
    engine::Routine ExchangeAtStop();
    void GoForNextStop();
    /// The body sinks (negative) while it stands and rises when it drives on.
    void Settle(float by);
    void SetSkidMuted(bool muted);

    std::shared_ptr<engine::Texture> brakeOnTexture, brakeOffTexture;
};
