#pragma once
/// Cars that drive themselves along a fixed chain of waypoints: scripted traffic that loops its
/// route, and the thief (tag "Thief") whom the player chases. The thief drives its route once;
/// at its end the chase is decided by how far behind the player is. A scripted car halts behind
/// another scripted car or the thief, and the thief holds the game at "Wait" points.
///
/// Set by content: the four wheel colliders and their meshes, GearRatio, EngineTorque,
/// MaxEngineRPM, MinEngineRPM and waypointContainer (whose descendants are the route, in order).

#include <vector>

#include "engine/physics/WheelCollider.h"
#include "engine/scene/Behaviour.h"

class TraficCarControls : public engine::Behaviour {
public:
    engine::Ref<engine::WheelCollider> FrontLeftWheel, FrontRightWheel, RearLeftWheel,
        RearRightWheel;
    engine::Ref<engine::Object> FrontLeft, FrontRight, RearLeft, RearRight;
    std::vector<float> GearRatio{4.3f, 2.7f, 1.9f, 1.4f, 1.1f};
    int CurrentGear = 0;
    float EngineTorque = 600;
    float MaxEngineRPM = 3000;
    float MinEngineRPM = 1000;
    float EngineRPM = 0;
    engine::Ref<engine::Object> waypointContainer;

    // State.
    std::vector<engine::Ref<engine::Object>> waypoints;
    int currentWaypoint = 0;
    engine::Ref<engine::Object> startingPoint;
    float inputSteer = 0;
    float inputTorque = 0;

    /// A waypoint counts as reached this near, so a car always aims well ahead of itself.
    static constexpr float kReachDistance = 250;
    /// The player catches the thief from between these distances behind it.
    static constexpr float kCaptureNearest = 15;
    static constexpr float kCaptureFarthest = 35;
    static constexpr float kBlockingRay = 10;

    static bool IsCaptureDistance(float metres) {
        return metres > kCaptureNearest && metres < kCaptureFarthest;
    }
    /// The thief has reached the end of its route and the chase is decided.
    bool RouteEnded() const { return routeEnded; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsThief() const;
    void TurnWheelMeshes();
    void SteerTowardsWaypoint();
    void ShiftGears();
    void EndRoute();
    void DecideChase();
    void SetKinematic(bool kinematic);

    bool routeEnded = false;
};

/// A collider at the end of a traffic route: a scripted car ("Trafic") that runs into it starts
/// its route again from its first waypoint.
class TraficManager : public engine::Behaviour {
private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// On scripted cars: looks 10 m ahead every frame, and leaves the halting to the car itself.
class TraficLightsDetactor : public engine::Behaviour {
public:
    /// Whether the last look met a collider.
    bool SeesSomething() const { return seen; }

private:
    void OnFrame() override;
    bool seen = false;
};
