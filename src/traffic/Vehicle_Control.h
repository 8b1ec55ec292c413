#pragma once
/// Drives a pooled AI car along the chain of control points: which segment it is on, the lane
/// line half a road to the right of the centre, the heading and the speed limits, braking at red
/// lights, tipping, and the return to the pool. The car is a rigid body with gravity, moved by
/// translation along its own forward axis every frame; the wheels only spin for show.
///
/// Content sets: parkSpot; the spawner (CCP) sets CPP_C, Current_CCP, Opposite_Direction, Lane,
/// Aceleration, Max_Aceleration and ChangingGears, then calls initialize.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "traffic/Useful.h"

class CCP;

class Vehicle_Control : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ET_AI";
    static constexpr float kDefaultMaxSpeed = 37.5f;
    /// Where an idle car waits, out of the world.
    static constexpr float kParkX = 2000, kParkZ = 2000;
    static constexpr float kRecycleSeconds = 5;  // of contact with cars or lying tipped
    /// Further than this from the player's vehicle, a car may appear or leave unseen.
    static constexpr float kSightDistance = 110;
    /// Cars come only this near the player's vehicle, and those that have got twice as far go
    /// back to the pool: the pool is spent where the player drives, not over the whole map.
    static constexpr float kTrafficReach = 600;

    /// Where this car waits while idle (x, z). Each car of a pool has its own spot, so that idle
    /// cars never touch and their detectors do not see one another.
    engine::Vec2 parkSpot{kParkX, kParkZ};

    // State.
    bool isFreeNow = true;            // idle in the pool
    float Aceleration = 0;            // the speed, in metres per second
    float Max_Aceleration = 0;        // the speed limit; 0 means kDefaultMaxSpeed
    engine::Vec3 StrWheel{0, 0, 1};   // the travel direction in the car's own frame
    float Slope = 1;                  // speed factor
    engine::Ref<CCP> CPP_C;           // the point the current segment starts at
    int Current_CCP = 0;              // its number
    bool Opposite_Direction = false;  // travelling towards lower numbers
    int Lane = 1;
    float Progress_Lane = 0;    // the lane line's offset from the centre, in road sizes
    engine::Vec2 Direction{0};  // unit direction of the segment, in the ground plane
    float Vector_Size = 0, Vector_Final_Size = 0;  // the segment's length
    float Degrees = 0;                             // the segment's heading
    engine::Vec2 Fake_CCP1{0}, Fake_CCP2{0};       // the lane line's ends
    engine::Vec2 Normal{0};      // the foot of the car on the segment's centre line
    bool Pos_Create = false;     // the first segment check after a start is due
    bool ChangingGears = false;  // keep the speed when starting
    int Vehicle_ID = 0;          // unique to the car, read by the other cars' detectors
    float TimeContact = 0;       // seconds of contact and of lying tipped
    float SemapTime = 0;         // seconds during which red heads are let pass
    Useful UTL;

    /// Starts the car on the segment at CPP_C.
    void initialize();
    /// Turns the car to the way it will travel from CPP_C. A car dropped facing elsewhere would
    /// have to turn on the spot, and a turn costs more speed than a standing car gains.
    void FaceTravel();
    /// Returns the car to the pool.
    void CustomDestroy();
    /// Stops or starts the show spin of this car's wheels, rolling it forwards or backwards.
    void SpinWheels(bool spin, bool backwards = false);

    /// Whether the player's vehicle ("Truck Body") is too far off to see a car come or go there.
    static bool OutOfPlayersSight(engine::Vec3 at);
    /// How far the player's vehicle is from there; 0 without one.
    static float FromPlayer(engine::Vec3 at);

    /// A world position in the ground plane.
    static engine::Vec2 Plane(engine::Vec3 p) { return {p.x, p.z}; }

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    /// Moves on to the next segment when the car has passed the end of this one.
    void CCP_Conduct();
    /// Goes back to the segment before this one when the car has backed out of it; false when
    /// it has not.
    bool BackOutOfSegment(engine::Vec2 p);
    /// Sets up the segment from CPP_C to its next point.
    void New_VPD();
    /// The lane line of the segment, `lanes` road sizes right of its centre towards `end`.
    void SetLaneLine(const CCP& end, float sizeRoad);
    /// Lifts a car whose foot has sunk below the road back onto it; gravity does the rest.
    void SitOnRoad();
    void Balance_of_forces();
    void Angle_Sensor_Vehicle();
    void Changing_Lane();
    void RollCar();
    /// Pushed or left alone by the physics.
    void SetKinematic(bool kinematic);
};
