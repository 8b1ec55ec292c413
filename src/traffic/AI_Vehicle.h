#pragma once
/// The AI car's driver, beside its Vehicle_Control: puts the car onto its segment after the drop,
/// keeps it on the lane line, speeds it up, brakes while its front detector reports something,
/// and now and then picks another lane. A car held by an obstacle goes back to the pool once it
/// has waited a while out of the player's sight: nothing clears the road for it.
///
/// Content sets: DoNot_ChangingLane, yPos (the height at which the idle car is parked).

#include "engine/scene/Behaviour.h"
#include "traffic/Useful.h"

class Vehicle_Control;

class AI_Vehicle : public engine::Behaviour {
public:
    bool DoNot_ChangingLane = false;
    float yPos = 0;

    // State.
    bool isFreeNow = true;              // idle in the pool, as Vehicle_Control says
    bool Initiate = false;              // put onto its segment since the spawn
    bool Speed_Reduce = false;          // something is in front this frame
    float Changing_Lane_Time = 0;       // seconds to the next lane draw
    bool deviation_of_vehicle = false;  // an avoidance episode is running
    float Blocked_Time = 0;             // seconds held by an obstacle, without a break
    Useful UTL;

private:
    void OnFrame() override;
    void Comparing_Other_Vehicles();
    void LaneDraw(Vehicle_Control& car);
    void Segue_Linha(const Vehicle_Control& car);
};
