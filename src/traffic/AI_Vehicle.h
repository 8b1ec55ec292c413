#pragma once
/// The AI car's driver, beside its Vehicle_Control: puts the car onto its segment after the drop,
/// keeps it on the lane line, speeds it up, brakes while its front detector reports something,
/// and now and then picks another lane. A car held by an obstacle goes back to the pool once it
/// has waited a while out of the player's sight: nothing clears the road for it. A car that has
/// stood nose to nose with the player's vehicle in its lane for a while gives way, as a driver
/// would: it backs off slowly while the vehicle is close (the queue behind it backs with it), then
/// waits until the vehicle has left its lane.
///
/// Content sets: DoNot_ChangingLane, yPos (the height at which the idle car is parked).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "traffic/Useful.h"

class Sides_Detector;
class Vehicle_Control;
class Vehicle_Detector;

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
    float Standoff_Time = 0;            // seconds standing nose to nose with the player
    bool Backing_Off = false;           // giving way to the player's vehicle
    float Backed = 0;                   // metres backed while giving way
    Useful UTL;

private:
    void OnFrame() override;
    void Comparing_Other_Vehicles();
    /// The car's detectors, looked for once: content builds them with the car.
    void FindDetectors();
    void LaneDraw(Vehicle_Control& car);
    void Segue_Linha(const Vehicle_Control& car);
    /// What stands in this car's lane ahead, within `reach` metres, that it gives way to.
    enum class Facing { nothing, player, backingCar };
    Facing Ahead(float reach) const;
    /// Whether the car may back a little further without running into a car behind it.
    bool RearClear() const;
    /// Backs off from, or waits for, the player's vehicle met head on.
    void GiveWay(Vehicle_Control& car);

    bool detectorsFound = false;
    std::vector<engine::Ref<Vehicle_Detector>> detectors;
    std::vector<engine::Ref<Sides_Detector>> sides;
};
