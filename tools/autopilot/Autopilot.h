#pragma once
/// The driver that plays a level for the playtest and the bench. It reads the road and the
/// level's goals (the current stop, the ticket inspections, the prompts) and drives only with
/// the pedals, gear and steering of the control mode in use, through Hands: it holds the right
/// lane, slows for bends, arrives at the stop slowly, stands still in an inspection or a parking
/// bay until it is released, taps prompts away and waits while the vehicle is held. On open
/// ground it drives through a course's gates, at the one the level's arrow points to. It keeps its
/// distance from the AI cars, whose places it reads as it reads the road. Told to crash, it drives
/// into an obstacle instead. It never moves the vehicle or changes the game's state itself.
///
/// Call Act() once before each frame.

#include <limits>
#include <optional>

#include "autopilot/Hands.h"
#include "autopilot/OlderParking.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class RigidBody;
class VehicleController;
}  // namespace engine
namespace content {
class RoadNetwork;
}

namespace autopilot {

class Autopilot {
public:
    explicit Autopilot(app::Game& game);

    /// From now on, drives into an obstacle: the nearest one ahead by the road, else the nearest
    /// one. False when the level has none (or there is no vehicle yet).
    bool ChooseObstacle();
    /// Decides this frame's pedals, gear and steering and puts them in.
    void Act();
    /// Hands off: every control let go.
    void LetGo() { hands.LetGo(); }

    /// While driving by the road: the vehicle's middle has been at the kerb or beyond it for a
    /// while, which a driver holding the lane never lets happen.
    bool RanToTheKerb() const { return offRoadFrames >= kOffRoadFrames; }
    /// The vehicle's nose went over a stop line while its light was red.
    bool RanARedLight() const { return redsRun > 0; }
    /// What the driver aims for now, for a failure report.
    const char* Doing() const { return older.Doing()[0] ? older.Doing() : doing; }

private:
    /// What the driver sees of its vehicle this frame.
    struct Vehicle {
        engine::Object* object = nullptr;
        engine::VehicleController* controller = nullptr;
        engine::RigidBody* body = nullptr;
        float speed = 0;   // m/s along its forward; negative backwards
        float along = 0;   // metres along the road
        float offset = 0;  // metres right of the centre line
    };
    /// A stretch of the road where the vehicle must stop or slow, by distance along it.
    struct Target {
        float from, to;         // the stretch along the road
        float offset;           // across the road, from the centre line
        bool standStill;        // stop inside it (an inspection) rather than roll in (a stop)
        bool redLight = false;  // the stretch before a light's stop line
    };

    /// Where a side mode sends the driver, off any road it knows: the thief to keep behind,
    /// the police spot, the current ring, or an obstacle to clear with a missile first.
    struct Goal {
        engine::Vec3 point{0};
        float speed = 0;    // m/s wanted now
        bool fire = false;  // a missile would clear what is ahead
        const char* doing = "";
    };

    bool See(Vehicle& v) const;
    std::optional<Goal> ModeGoal(const Vehicle& v) const;
    void Pursue(const Vehicle& v, const Goal& goal);
    bool PromptUp(engine::Object*& panel) const;
    /// Taps the prompt away; without a panel, anywhere on the road.
    void DismissPrompt(engine::Object* panel);
    std::optional<Target> NextTarget(const Vehicle& v);
    /// Where to stand for the ferry: short of the water until it comes in, then on its deck
    /// until it is in at the far quay; none once across.
    std::optional<Target> FerryTarget(const Vehicle& v);
    /// The steering that takes the vehicle's front towards a point.
    float SteerTowards(const Vehicle& v, engine::Vec3 point) const;
    /// The highest speed from which the bends ahead and the target can still be taken.
    float SpeedFor(const Vehicle& v, const std::optional<Target>& target) const;
    void Pedals(const Vehicle& v, float wanted, bool hold);
    /// True while the gear is being changed to the one wanted.
    bool Gear(bool reverse);
    /// A stretch of road taken up by obstacles on one side, and the lane that clears it.
    struct Pass {
        float from, to;  // along the road, the first obstacle's near end to the last one's far end
        float lane;      // metres right of the centre line
    };
    /// The obstacles on the paved road near the vehicle that it has yet to get by, with the AI
    /// cars that they hold up, which take the vehicle out of `lane`: those close together make
    /// one stretch, passed in one lane.
    std::optional<Pass> NextPass(const Vehicle& v, float lane) const;
    /// Whether passing takes the vehicle over the centre line, into the oncoming lane.
    bool PullsOut(const Vehicle& v, const Pass& pass) const;
    /// Whether the oncoming lane stays free of cars until the vehicle is past and back in its
    /// own lane, at the passing speed, from where it is now.
    bool OncomingLaneClear(const Vehicle& v, const Pass& pass) const;
    /// The lane nearest the kerb that the vehicle keeps to on the road, in metres right of the
    /// centre line.
    float KerbLane() const;
    /// Where the vehicle's middle is when it swings out to pass: far enough back to get round
    /// the first obstacle, and where it waits while the oncoming lane is not clear.
    float PullOutAt(const Vehicle& v, const Pass& pass) const;
    /// The speed that stops the vehicle in its own lane where it would pull out.
    float WaitShortOf(const Vehicle& v, const Pass& pass) const;
    /// The highest speed that keeps clear of the AI cars: it follows one ahead in its lane with
    /// room to stop behind it, and takes bends slowly, close to the kerb, while one comes the
    /// other way; `lane` moves towards the kerb then, unless the vehicle is out passing.
    float TrafficSpeed(const Vehicle& v, float& lane, bool passing) const;
    /// The lane and the highest speed for getting by the obstacles ahead, if there are any
    /// near: it keeps to its own lane until the oncoming lane is clear; `doing` says which.
    float Passing(const Vehicle& v, float& lane);
    void Cruise(const Vehicle& v);
    /// On open ground: through the course's gates in turn, at the arrow's target; false when
    /// there is none.
    bool DriveTheCourse(const Vehicle& v);
    void Charge(const Vehicle& v);
    /// Backs away after being stuck against something; true while it does.
    bool Unstick(const Vehicle& v, float steering);
    /// A line now and then in the verbose log: what the driver sees and wants.
    void Report(const Vehicle& v, float wanted, float steering) const;

    static constexpr int kOffRoadFrames = 30;

    app::Game& game;
    Hands hands;
    OlderParking older{hands};  // the older levels' vehicles
    const content::RoadNetwork* road = nullptr;
    engine::Ref<engine::Object> obstacle;
    bool crashing = false;
    long frame = 0;
    long promptSince = -1, lastTap = -1000, lastGearTap = -1000;
    long stuckSince = -1, backingUntil = -1, lastFire = -1000;
    int offRoadFrames = 0;
    float passingUntil = 0;  // along the road: out in the oncoming lane to pass until there
    int redsRun = 0;
    float lastNose = std::numeric_limits<float>::max();  // none yet: no line is crossed
    const char* doing = "starting";
    engine::Vec3 lastFerry{0};  // where the pontoon was at the last look
    long ferryStill = 0;        // frames it has lain still
    enum class FerryStep { none, boarding, leaving } ferry = FerryStep::none;
};

}  // namespace autopilot
