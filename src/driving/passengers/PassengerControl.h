#pragma once
/// One passenger figure: walks round the vehicle to its door and on to a seat when it boards,
/// and out of the vehicle along the exit path when it leaves. Its walk animation carries it;
/// this only says where it heads.
///
/// Set by content: pickUpParkingLot, dropDownParkingLot, animator, isForwardLoop.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/tween/Animator.h"

class SmoothLookAt;
class Wheels4Control;

class PassengerControl : public engine::Behaviour {
public:
    /// Some passenger is walking (or waiting to step out); the stop and the doors wait for it.
    static inline bool isPassenerStillwalking = true;
    /// The staggered start of the next passenger sent out, in seconds; grows over a level.
    static inline float delay = 0;

    int pickUpParkingLot = 0;
    int dropDownParkingLot = 99;  // never
    engine::Ref<engine::Animator> animator;

    engine::Ref<engine::Object> TargetDoor;
    bool doordetected = false;  // walking now
    bool isWalkingUp = false;   // boarding, as opposed to leaving
    bool isPassengerDroping = false;

    // The way in: round the ring "Path" to its "point1", then the vehicle's seat path.
    std::vector<engine::Ref<engine::Object>> points;
    int index = 0;
    bool isForwardLoop = true;
    bool insideBus = false;
    int currnetInsidePoint = 0;
    engine::Ref<Wheels4Control> bus;

    // The way out: "Exit" and what lies below it.
    std::vector<engine::Ref<engine::Object>> ExitPath;
    int currntExitindex = 0;

    void startWalkingForUp();
    void startWalkingForDown(engine::Object& exit);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ReachedOnTheWayIn();
    void ReachedOnTheWayOut();
    /// The delayed start of a leaving walk: the seated figure gets up as this walker.
    void StepOut();
    /// Clears the shared walking flag, unless a rider still waits to step out.
    static void WalkEnded();

    /// Riders sent out who have not stepped out yet.
    static inline int stepOutsPending = 0;
    bool waitingToStepOut = false;
    float circling = 0;  // seconds spent close to the point without reaching it
    engine::Ref<SmoothLookAt> look;
};
