#include "autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Game.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/WorldBuilder.h"
#include "core/GameManager.h"
#include "driving/chase/TraficCarControls.h"
#include "driving/level/TickerChecker.h"
#include "driving/level/Tutorial.h"
#include "driving/navigation/ArrowDirection.h"
#include "driving/navigation/ParkingLotEffects.h"
#include "driving/police/PoliceSpot.h"
#include "driving/rings/Missiles.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "hud/HudMenuListenerNew.h"
#include "traffic/AI_Vehicle.h"
#include "traffic/Semaphore.h"
#include "traffic/SemiUnit.h"
#include "traffic/Vehicle_Control.h"

namespace autopilot {
namespace {

using engine::Vec2;
using engine::Vec3;
using State = GameManager::GameState;

long Frames(float seconds) {
    return std::lround(seconds * 60);
}

// Speeds, in m/s. A cautious driver on a snowy pass: the bends are taken with little grip to
// spare, and the brakes are counted on for less than they give.
constexpr float kCruise = 16;
constexpr float kCruiseShareOfTop = 0.55f;  // of the vehicle's top speed, for the slow bus
constexpr float kLateralGrip = 2.5f;        // m/s² taken in a bend
constexpr float kBraking = 2.2f;            // m/s² counted on when planning to slow
constexpr float kReaction = 0.4f;           // seconds before the brakes bite
constexpr float kArrival = 2.5f;            // into the stop's box
constexpr float kCreep = 1.5f;              // up to a place to stand still
constexpr float kCrashSpeed = 9;
constexpr float kPassingSpeed = 5;  // by an obstacle on the road
// The side modes.
constexpr float kGoalSpeed = 11;      // to the rings, the police spot and the obstacles
constexpr float kArriveGain = 0.5f;   // m/s per metre left to the spot
constexpr float kArriveSpeed = 2.5f;  // rolling into the spot
constexpr float kChaseGap = 25;       // the middle of the gap the thief allows
constexpr float kChaseGain = 0.6f;    // m/s more per metre too far behind
constexpr float kChaseTopSpeed = 24;
constexpr float kObstacleSight = 60;  // metres ahead that an obstacle is seen
constexpr float kObstacleAcross = 5;  // ... and no further to either side
constexpr float kFireFrom = 25;       // stands this far off an obstacle that is still there
constexpr float kFireMargin = 15;     // and fires from this much further
constexpr float kFireEvery = 1.5f;    // seconds between shots

// Pedals: brake above the wanted speed by this much, accelerate below it by this much.
constexpr float kBrakeAbove = 0.8f;
constexpr float kAccelerateBelow = 0.2f;
constexpr float kStandingStill = 0.3f;

// The road ahead.
constexpr float kLookAheadMin = 5, kLookAheadMax = 25, kLookAheadPerSpeed = 0.8f;
constexpr float kBendSpan = 3;      // metres either side over which a bend's turn is measured
constexpr float kPlanStep = 2;      // metres between the points looked at ahead
constexpr float kPlanMargin = 40;   // looked at beyond the distance needed to stop
constexpr float kLaneShare = 0.5f;  // the right lane's middle, as a share of the half width
constexpr float kKerbClearance = 1.3f;
constexpr float kKerbMargin = 0.5f;  // nearer the kerb than this, the vehicle is scraping it
// Passing an obstacle: the vehicle's side this far from it, and on the other side of the road
// from this far before it until this far past it.
constexpr float kPassingGap = 1;
constexpr float kSwerveBefore = 40;
constexpr float kSwerveAfter = 4;
// An obstacle that takes the vehicle into the oncoming lane: it swings out this far behind the
// obstacle (counted from its rear axle), once no oncoming car would meet it there before it is
// back in its lane, with this much road to spare. The AI cars gather speed this fast.
constexpr float kPassSight = 70;  // metres before the obstacle that the driver plans for it
constexpr float kPullOutRoom = 16;
constexpr float kPullOutSeconds = 2;  // from standing to under way
constexpr float kOncomingMargin = 15;
constexpr float kAiGain = 3.75f;  // m/s per second
constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr float kLaneKept = 0.3f;      // metres: an obstacle that moves the lane less is not passed
constexpr float kGoalRange = 400;      // goals further along than this are not yet looked at
constexpr float kGoalBehind = 3;       // a goal this far behind the vehicle's middle is passed
constexpr float kStandMargin = 0.75f;  // inside an inspection area by at least this
constexpr float kNose = 2.5f;          // from the vehicle's middle to its front, near enough
constexpr float kWheelsInBay = 0.8f;   // the wheels stand at least this far inside a bay's ends
// The ferry: it is boarded only just after it has come in, so that all of the vehicle is on the
// deck before it leaves; the vehicle waits with its nose this far short of the water.
constexpr float kBoardWithin = 1.2f;  // seconds
constexpr float kShortOfTheWater = 2, kFerryStand = 1;
constexpr float kFerryLineUp = 24;    // metres before the water where it moves to the middle
constexpr float kFerryForget = 15;    // metres behind where it waits
constexpr float kFerryStill = 1e-5f;  // metres a frame
// A course's gates: driven through at this speed, slower when the next one lies off to a side.
constexpr float kGateSpeed = 9, kGateTurnSpeed = 4;
constexpr float kGateTurnCosine = 0.8f;
// A red light: the nose stands this far short of the stop line, in a stretch this long, at the
// head of a light that faces the vehicle at least this squarely (a cosine).
constexpr float kShortOfTheLine = 1.5f, kRedStretch = 3, kFacingUs = 0.7f;
// The traffic: a car ahead is followed with this much road between the two, counted from
// middle to middle; one coming the other way is watched from this far off, and met slowly.
constexpr float kFollowGap = 11;
constexpr float kTrafficRange = 70;
constexpr float kSameLane = 2.2f;  // metres across within which a car is in the lane
constexpr float kMeetingSpeed = 7;
constexpr float kMeetingTurn = 0.01f;  // radians per metre: a bend worth slowing for
// The AI cars hold a line a metre right of the centre and see only what is straight ahead of
// their middle: a vehicle further right than this is not seen by one coming up behind, which
// would drive into its side.
constexpr float kSeenFromBehind = 2.3f;

// Prompts are read before they are tapped away, and not tapped at again at once.
constexpr float kReadSeconds = 0.6f;
constexpr float kTapAgainSeconds = 1.5f;
constexpr float kGearTapSeconds = 0.5f;
constexpr long kReportEvery = 30;     // frames between the lines of the verbose log
constexpr float kRoadEndMargin = 10;  // the vehicle stops this short of the road's end

// Stuck against something: no progress with the accelerator held for this long, then back
// away for a while.
constexpr float kStuckSeconds = 2.5f;
constexpr float kBackingSeconds = 2;
constexpr float kStuckSpeed = 0.5f;
constexpr float kGettingAway = 3;  // seconds a drive has to move away from where it began

// The crash: an obstacle at least this far ahead, so that there is room to aim.
constexpr float kObstacleAheadMin = 25, kObstacleAheadMax = 2000;
constexpr float kObstacleBeside = 4;
constexpr float kObstacleLongest =
    20;  // metres corner to corner  // metres beyond the kerb that still count as by the road
constexpr float kObstacleOffCentre = 1;
constexpr float kAimBeyond = 3;
constexpr float kAimFrom = 40;  // metres along the road from which the obstacle itself is aimed at

/// Half the length of a bay's trigger along the road.
float BayHalfLength(engine::Object& area) {
    auto* box = area.Get<engine::BoxCollider>();
    return box ? box->size.z / 2 : 1;
}

/// Where an object is solid or sensing: its own collider, else those below it.
engine::Bounds BoundsOf(engine::Object& o) {
    if (auto* own = o.Get<engine::Collider>()) return own->Bounds();
    std::vector<engine::Collider*> colliders;
    o.GetAllInChildren(colliders);
    if (colliders.empty()) {
        Vec3 p = o.GetTransform().Position();
        return {p, p};
    }
    engine::Bounds b = colliders.front()->Bounds();
    for (auto* c : colliders) {
        b.Encapsulate(c->Bounds().min);
        b.Encapsulate(c->Bounds().max);
    }
    return b;
}

/// Half the vehicle's body along its length.
float HalfLength(engine::Object& vehicle) {
    engine::Object* body = vehicle.FindInChildren("Truck Body");
    auto* box = body ? body->Get<engine::BoxCollider>() : nullptr;
    return box ? box->size.z / 2 : kNose;
}

/// Where the axles are along the vehicle, in its own space: pure pursuit steers the front
/// about the rear.
struct Axles {
    float front = 1.3f, rear = -1.3f;
    float Base() const { return std::max(1.0f, front - rear); }
};

Axles AxlesOf(const engine::VehicleController& c) {
    Axles a;
    if (c.axles.size() < 2 || !c.axles.front().left || !c.axles.back().left) return a;
    const engine::Transform& t = c.GetTransform();
    a.front = t.InverseTransformPoint(c.axles.front().left->GetTransform().Position()).z;
    a.rear = t.InverseTransformPoint(c.axles.back().left->GetTransform().Position()).z;
    return a;
}

float AxleHalfTrack(const engine::VehicleController& c) {
    constexpr float kDefault = 0.9f;
    if (c.axles.empty() || !c.axles.front().left) return kDefault;
    const engine::Transform& t = c.GetTransform();
    return std::abs(t.InverseTransformPoint(c.axles.front().left->GetTransform().Position()).x);
}

State StateNow() {
    auto* manager = engine::World::Get().FindOfType<GameManager>();
    return manager ? manager->currentGameState : State::INTRO;
}

}  // namespace

Autopilot::Autopilot(app::Game& g) : game(g), hands(g) {}

bool Autopilot::See(Vehicle& v) const {
    auto* manager = engine::World::Get().FindOfType<GameManager>();
    v.object = manager ? manager->CurrentPlayer() : nullptr;
    if (!v.object) return false;
    v.controller = v.object->Get<engine::VehicleController>();
    v.body = v.object->Get<engine::RigidBody>();
    if (!v.controller || !v.body) return false;
    const engine::Transform& t = v.object->GetTransform();
    v.speed = glm::dot(v.body->Velocity(), t.Forward());
    if (!road) return true;  // on open ground: the course's gates or a side mode's goal lead
    auto projection = road->Project(t.Position());
    v.along = projection.distance;
    v.offset = projection.offset;
    return true;
}

bool Autopilot::PromptUp(engine::Object*& panel) const {
    engine::World& world = engine::World::Get();
    // A prompt that holds the vehicle waits for a tap, on its panel when there is one.
    for (Tutorial* prompt : world.FindAllOfType<Tutorial>())
        if (prompt->isPopupShown) {
            engine::Object* p = prompt->TutorialPanel.Get();
            panel = p && p->ActiveInHierarchy() ? p : nullptr;
            return true;
        }
    for (TutorialInit* teaching : world.FindAllOfType<TutorialInit>())
        if (engine::Object* p = teaching->TutorialPanel.Get(); p && p->ActiveInHierarchy()) {
            panel = p;
            return true;
        }
    // A lesson's message, which stops the game or holds the vehicle until its OK.
    for (TutorialColliders* lesson : world.AllOfType<TutorialColliders>())
        if (engine::Object* p = lesson->msg.Get(); p && p->ActiveInHierarchy()) {
            panel = p;
            return true;
        }
    // The instructions that a side mode's "Wait" point opens.
    if (engine::Object* instructions = world.Find("LevelInstructions")) {
        panel = instructions;
        return true;
    }
    // The tap hint that holds the game until it is tapped.
    if (engine::Object* hint = world.Find("tap")) {
        panel = hint;
        return true;
    }
    return false;
}

void Autopilot::DismissPrompt(engine::Object* panel) {
    // A control on the prompt if it has one, else the prompt itself, else the middle of the
    // screen: wherever a player's finger would go.
    if (!panel) {
        hands.Tap(game.GetInput().ScreenSize() / 2.0f);
        return;
    }
    for (const auto& control : game.Ui().Tappables())
        for (engine::Object* o = control.object; o; o = o->Parent())
            if (o == panel) {
                hands.TapControl(control.name);
                return;
            }
    if (auto* widget = panel->Get<engine::Widget>()) {
        hands.Tap(widget->PixelCenter());
        return;
    }
    hands.Tap(game.GetInput().ScreenSize() / 2.0f);
}

std::optional<Autopilot::Target> Autopilot::NextTarget(const Vehicle& v) {
    std::optional<Target> best;
    auto consider = [&](engine::Object& o, bool standStill) {
        engine::Bounds b = BoundsOf(o);
        auto centre = road->Project(b.Center());
        content::RoadSample s = road->At(centre.distance);
        Vec3 size = b.Size();
        float half = 0.5f * (std::abs(size.x * s.forward.x) + std::abs(size.z * s.forward.z));
        Target t{centre.distance - half, centre.distance + half, centre.offset, standStill};
        if (t.to < v.along - kGoalBehind || t.from > v.along + kGoalRange) return;
        if (!best || t.from < best->from) best = t;
    };
    engine::World& world = engine::World::Get();
    if (engine::Object* stop = world.Find("Parking")) consider(*stop, false);
    // The bay to park in: the vehicle's middle is stood where all its wheels are inside.
    if (engine::Object* bay = ArrowDirection::target.Get(); bay && bay->Get<ParkingLotEffects>())
        if (engine::Object* area = bay->Child("parkingCollider")) {
            auto centre = road->Project(area->GetTransform().Position());
            float half = std::max(
                0.5f, BayHalfLength(*area) - AxlesOf(*v.controller).Base() / 2 - kWheelsInBay);
            Target t{centre.distance - half, centre.distance + half, centre.offset, true};
            if (t.to >= v.along - kGoalBehind && (!best || t.from < best->from)) best = t;
        }
    // A light that is not green on the vehicle's way is stood at before its stop line, unless
    // its yellow lasts until the vehicle is over the line.
    const float nose = v.along + kNose;
    for (SemiUnit* head : world.FindAllOfType<SemiUnit>()) {
        auto* trigger = head->GetObject().Get<engine::BoxCollider>();
        if (head->State == SemiUnit::kGreen || !trigger) continue;
        engine::Transform& t = head->GetTransform();
        auto line =
            road->Project(t.TransformPoint(trigger->center - Vec3(0, 0, trigger->size.z / 2)));
        content::RoadSample s = road->At(line.distance);
        bool facesUs = glm::dot(t.Forward(), s.forward) < -kFacingUs;
        if (!facesUs || line.offset < 0 || std::abs(line.offset) > road->halfWidth) continue;
        if (head->State == SemiUnit::kRed && lastNose < line.distance && nose >= line.distance)
            ++redsRun;
        float room = line.distance - nose;
        if (room < 0) continue;
        if (head->State == SemiUnit::kYellow) {
            const auto* junction =
                head->GetObject().Parent() ? head->GetObject().Parent()->Get<Semaphore>() : nullptr;
            float now = std::max(v.speed, 0.0f);
            if (junction && now * junction->TimeAtack > room) continue;
        }
        float standAt = line.distance - kNose - kShortOfTheLine;
        Target red{standAt - kRedStretch / 2, standAt + kRedStretch / 2,
                   road->halfWidth * kLaneShare, true, true};
        if (!best || red.from < best->from) best = red;
    }
    lastNose = nose;
    for (TickerChecker* checker : world.FindAllOfType<TickerChecker>())
        if (checker->canCheck && !checker->Ticketchecked) consider(checker->GetObject(), true);
    if (std::optional<Target> ferry = FerryTarget(v); ferry && (!best || ferry->from < best->from))
        best = ferry;
    return best;
}

std::optional<Autopilot::Target> Autopilot::FerryTarget(const Vehicle& v) {
    engine::World& world = engine::World::Get();
    engine::Object* deck = world.Find("Deck");
    engine::Object* water = world.Find("Crossing");
    if (!deck || !water || !deck->Parent()) return std::nullopt;
    // Each is a box along the road.
    auto stretch = [&](engine::Object& o) {
        auto* box = o.Get<engine::BoxCollider>();
        const engine::Transform& t = o.GetTransform();
        const float centre = road->Project(t.TransformPoint(box ? box->center : Vec3(0))).distance;
        const float half = box ? box->size.z * t.LossyScale().z / 2 : 0;
        return std::pair{centre - half, centre + half};
    };
    const auto [deckFrom, deckTo] = stretch(*deck);
    const auto [waterFrom, waterTo] = stretch(*water);
    // Whether the pontoon lies still at a quay, and for how long.
    const Vec3 at = deck->Parent()->GetTransform().Position();
    ferryStill = glm::distance(at, lastFerry) < kFerryStill ? ferryStill + 1 : 0;
    lastFerry = at;
    const bool atNear = ferryStill > 0 && deckFrom < waterFrom;
    const bool atFar = ferryStill > 0 && deckTo > waterTo;
    const float half = HalfLength(*v.object);
    const float standAt = waterFrom - half - kShortOfTheWater;
    if (v.along - half > waterTo || v.along < standAt - kFerryForget) ferry = FerryStep::none;
    if (v.along - half > waterTo || ferry == FerryStep::leaving) return std::nullopt;
    const bool onDeck = v.along > deckFrom && v.along < deckTo;
    if (atFar && onDeck) {  // carried over, or set down on it there by a try-again
        ferry = FerryStep::leaving;
        return std::nullopt;
    }
    const bool waiting = std::abs(v.along - standAt) < kFerryStand + kStandMargin;
    if (ferry == FerryStep::none && atNear && waiting && ferryStill < Frames(kBoardWithin))
        ferry = FerryStep::boarding;
    // All of the vehicle on the deck, between the rails; before that short of the water, in its
    // lane until it lines up with the pontoon.
    if (ferry == FerryStep::boarding) return Target{deckFrom + half, deckTo - half, 0, true};
    const float lane = v.along > waterFrom - kFerryLineUp ? 0 : road->halfWidth * kLaneShare;
    return Target{standAt - kFerryStand, standAt + kFerryStand, lane, true};
}

float Autopilot::SteerTowards(const Vehicle& v, Vec3 point) const {
    // Pure pursuit: the arc through the front axle's way to the point, as a share of the lock
    // the vehicle has at this speed.
    const engine::VehicleController& c = *v.controller;
    Axles axles = AxlesOf(c);
    Vec3 local = v.object->GetTransform().InverseTransformPoint(point);
    local.z -= axles.rear;
    float reach = std::max(1.0f, std::hypot(local.x, local.z));
    float alpha = std::atan2(local.x, local.z);
    float angle = std::atan(2 * axles.Base() * std::sin(alpha) / reach) * engine::kRadToDeg;
    const engine::VehicleTuning& tuning = c.tuning;
    float share = std::clamp(std::abs(v.speed) / tuning.steerReductionSpeed, 0.0f, 1.0f);
    float lock = tuning.maxSteerAngle + (tuning.highSpeedSteerAngle - tuning.maxSteerAngle) * share;
    return std::clamp(angle / std::max(lock, 1.0f), -1.0f, 1.0f);
}

float Autopilot::SpeedFor(const Vehicle& v, const std::optional<Target>& target) const {
    const engine::VehicleTuning& tuning = v.controller->tuning;
    float speed = std::min(kCruise, kCruiseShareOfTop * tuning.topSpeed);
    float now = std::max(v.speed, 0.0f);
    float reaction = now * kReaction;
    // Slow enough at every bend ahead, with room to brake down to it.
    float horizon = now * now / (2 * kBraking) + kPlanMargin;
    for (float ahead = 0; ahead <= horizon; ahead += kPlanStep) {
        float at = v.along + ahead;
        Vec3 before = road->At(at - kBendSpan).forward, after = road->At(at + kBendSpan).forward;
        before.y = after.y = 0;
        float cosine = glm::dot(glm::normalize(before), glm::normalize(after));
        float turn = std::acos(std::clamp(cosine, -1.0f, 1.0f)) / (2 * kBendSpan);
        if (turn < 1e-4f) continue;
        float bend = std::sqrt(kLateralGrip / turn);
        float room = std::max(0.0f, ahead - reaction);
        speed = std::min(speed, std::sqrt(bend * bend + 2 * kBraking * room));
    }
    float toEnd = std::max(0.0f, road->Length() - kRoadEndMargin - v.along - reaction);
    speed = std::min(speed, std::sqrt(2 * kBraking * toEnd));
    if (target) {
        // The nose reaches a stop's box slowly; an inspection is stood in, its middle reached.
        float arrival = target->standStill ? 0.0f : kArrival;
        float stopAt = target->standStill ? (target->from + target->to) / 2 : target->from - kNose;
        float room = std::max(0.0f, stopAt - v.along - reaction);
        float limit = std::sqrt(arrival * arrival + 2 * kBraking * room);
        if (target->standStill && stopAt - v.along > kStandMargin) limit = std::max(limit, kCreep);
        if (!target->standStill) limit = std::max(limit, kArrival);
        speed = std::min(speed, limit);
    }
    return speed;
}

void Autopilot::Pedals(const Vehicle& v, float wanted, bool hold) {
    bool brake = hold || v.speed > wanted + kBrakeAbove ||
                 (wanted <= 0 && std::abs(v.speed) < kStandingStill);
    bool accelerate = !brake && v.speed < wanted - kAccelerateBelow;
    hands.Hold("btnAccel", accelerate);
    hands.Hold("btnBrake", brake);
}

bool Autopilot::Gear(bool reverse) {
    if (HudMenuListenerNew::reverse == reverse) return false;
    hands.Hold("btnAccel", false);
    if (frame - lastGearTap >= Frames(kGearTapSeconds)) {
        hands.TapControl(reverse ? "btnR" : "btnD");
        lastGearTap = frame;
    }
    return true;
}

bool Autopilot::Unstick(const Vehicle& v, float steering) {
    if (frame < backingUntil) {
        doing = "backing away from what stopped it";
        if (Gear(true)) return true;
        hands.Hold("btnBrake", false);
        hands.Hold("btnAccel", true);
        hands.Steer(-steering);
        return true;
    }
    if (HudMenuListenerNew::reverse) {
        Gear(false);
        return true;
    }
    bool pushing = hands.Holding("btnAccel") && std::abs(v.speed) < kStuckSpeed;
    if (!pushing) {
        stuckSince = -1;
        return false;
    }
    if (stuckSince < 0) stuckSince = frame;
    if (frame - stuckSince < Frames(kStuckSeconds)) return false;
    stuckSince = -1;
    backingUntil = frame + Frames(kBackingSeconds);
    return true;
}

std::optional<Autopilot::Pass> Autopilot::NextPass(const Vehicle& v, float lane) const {
    // An obstacle on the paved road is passed on its other side; the rails along the kerb are
    // left where they are. An AI car held up by one stands there while the player is near (it
    // leaves only unseen), so it is passed with it.
    engine::World& world = engine::World::Get();
    // Where each stands, and its size along the world's x and z, or a car's along its own.
    struct Thing {
        Vec3 centre, size, right{1, 0, 0}, forward{0, 0, 1};
    };
    std::vector<Thing> things;
    for (engine::Object* o : world.FindAllWithTag(content::kObstacleTag)) {
        const engine::Bounds b = BoundsOf(*o);
        things.push_back({b.Center(), b.Size()});
    }
    for (AI_Vehicle* car : world.FindAllOfType<AI_Vehicle>()) {
        auto* box = car->GetObject().Get<engine::BoxCollider>();
        if (car->isFreeNow || car->Blocked_Time <= 0 || !box) continue;
        const engine::Transform& t = car->GetTransform();
        things.push_back({t.TransformPoint(box->center), box->size, t.Right(), t.Forward()});
    }
    const float clearance = AxleHalfTrack(*v.controller) + kPassingGap;
    const float tail = AxlesOf(*v.controller).Base();  // a long vehicle swings back in later
    std::vector<Pass> each;
    for (const Thing& thing : things) {
        if (glm::length(thing.size) > kObstacleLongest) continue;  // an edge along the road
        const auto at = road->Project(thing.centre);
        if (std::abs(at.offset) >= road->halfWidth) continue;
        // Its reach along the road and across it.
        const content::RoadSample s = road->At(at.distance);
        auto reach = [&](Vec3 axis) {
            return 0.5f * (thing.size.x * std::abs(glm::dot(thing.right, axis)) +
                           thing.size.z * std::abs(glm::dot(thing.forward, axis)));
        };
        const float along = reach(s.forward), across = reach(s.right);
        // The vehicle keeps its lane where that clears it already.
        const float clear =
            at.offset > 0 ? at.offset - across - clearance : at.offset + across + clearance;
        const float lo = kKerbClearance - road->halfWidth, hi = KerbLane();
        Pass p{at.distance - along, at.distance + along + tail + kSwerveAfter,
               std::clamp(at.offset > 0 ? std::min(lane, clear) : std::max(lane, clear), lo, hi)};
        // Its own lane may clear it, but the vehicle need not be there yet: brought back beside
        // the centre line just short of it (at a course's gate, say), it moves over all the same.
        const float clearAt = std::clamp(clear, lo, hi);
        const bool inTheWay =
            at.offset > 0 ? v.offset > clearAt + kLaneKept : v.offset < clearAt - kLaneKept;
        if (p.to >= v.along && (std::abs(p.lane - lane) > kLaneKept || inTheWay)) each.push_back(p);
    }
    std::sort(each.begin(), each.end(),
              [](const Pass& a, const Pass& b) { return a.from < b.from; });
    // The nearest not yet passed, once it is in sight, and those after it on the same side that
    // come too soon to swing back in between.
    std::optional<Pass> pass;
    for (const Pass& p : each) {
        if (!pass) {
            if (v.along < p.from - kPassSight) break;
            pass = p;
        } else if (p.from - pass->to < kSwerveBefore && (p.lane < 0) == (pass->lane < 0)) {
            pass->to = std::max(pass->to, p.to);
            pass->lane =
                pass->lane < 0 ? std::min(pass->lane, p.lane) : std::max(pass->lane, p.lane);
        } else {
            break;
        }
    }
    return pass;
}

bool Autopilot::PullsOut(const Vehicle& v, const Pass& pass) const {
    return pass.lane < AxleHalfTrack(*v.controller) + kPassingGap;
}

bool Autopilot::OncomingLaneClear(const Vehicle& v, const Pass& pass) const {
    // Seconds until the vehicle is back in its own lane, from a standing start at worst.
    const float time = std::max(0.0f, pass.to - v.along) / kPassingSpeed + kPullOutSeconds;
    for (engine::Object* o : engine::World::Get().FindAllWithTag(Vehicle_Control::kTag)) {
        const auto* car = o->Get<Vehicle_Control>();
        if (!car || car->isFreeNow) continue;
        const auto at = road->Project(o->GetTransform().Position());
        if (at.distance < v.along - kNose || std::abs(at.offset) > road->halfWidth) continue;
        Vec3 heading = o->GetTransform().Forward(), forward = road->At(at.distance).forward;
        heading.y = forward.y = 0;
        if (glm::dot(heading, forward) > 0) continue;  // going the vehicle's way
        // How far it comes meanwhile, gathering speed up to its limit.
        const float top = std::min(car->Max_Aceleration, car->Aceleration + kAiGain * time);
        const float comes = 0.5f * (std::max(car->Aceleration, 0.0f) + top) * time;
        if (at.distance - comes < pass.to + kOncomingMargin) return false;
    }
    return true;
}

float Autopilot::KerbLane() const {
    return std::min(road->halfWidth - kKerbClearance, kSeenFromBehind);
}

float Autopilot::PullOutAt(const Vehicle& v, const Pass& pass) const {
    return pass.from - AxlesOf(*v.controller).Base() - kPullOutRoom;
}

float Autopilot::WaitShortOf(const Vehicle& v, const Pass& pass) const {
    const float room = std::max(0.0f, PullOutAt(v, pass) - v.along);
    return std::sqrt(2 * kBraking * room);
}

float Autopilot::TrafficSpeed(const Vehicle& v, float& lane, bool passing) const {
    float speed = std::numeric_limits<float>::max();
    const float reaction = std::max(v.speed, 0.0f) * kReaction;
    for (engine::Object* o : engine::World::Get().FindAllWithTag(Vehicle_Control::kTag)) {
        const auto* car = o->Get<Vehicle_Control>();
        if (!car || car->isFreeNow) continue;
        // One held up by an obstacle is passed with it.
        if (const auto* ai = o->Get<AI_Vehicle>(); ai && ai->Blocked_Time > 0) continue;
        const Vec3 p = o->GetTransform().Position();
        auto at = road->Project(p);
        const float ahead = at.distance - v.along;
        if (ahead < 0 || ahead > kTrafficRange || std::abs(at.offset) > road->halfWidth) continue;
        Vec3 heading = o->GetTransform().Forward(), forward = road->At(at.distance).forward;
        heading.y = forward.y = 0;
        const bool sameWay = glm::dot(heading, forward) > 0;
        const bool inLane = std::abs(at.offset - lane) < kSameLane;
        if (inLane) {
            // Followed with room to stop behind it; one coming the other way in this lane (the
            // vehicle is out passing) is stood short of: it waits for the vehicle to get by.
            const float room = std::max(0.0f, ahead - kFollowGap - reaction);
            const float gaining = sameWay ? std::max(car->Aceleration, 0.0f) * (room > 0) : 0;
            speed = std::min(speed, gaining + std::sqrt(2 * kBraking * room));
        } else if (!sameWay) {
            // In a bend an oncoming car may swing wide: keep to the kerb and meet it slowly.
            Vec3 before = road->At(v.along).forward, after = road->At(at.distance).forward;
            before.y = after.y = 0;
            const float cosine = glm::dot(glm::normalize(before), glm::normalize(after));
            const float turn = std::acos(std::clamp(cosine, -1.0f, 1.0f)) / std::max(ahead, 1.0f);
            if (turn > kMeetingTurn) {
                speed = std::min(speed, kMeetingSpeed);
                if (!passing) lane = std::max(lane, KerbLane());
            }
        }
    }
    return speed;
}

float Autopilot::Passing(const Vehicle& v, float& lane) {
    const std::optional<Pass> pass = NextPass(v, lane);
    if (!pass) return kNoLimit;
    // Up to where it would pull out, in its own lane, slowing to the passing speed there.
    const float pullOut = PullOutAt(v, *pass);
    const float room = std::max(0.0f, pullOut - v.along);
    const float approach = std::sqrt(kPassingSpeed * kPassingSpeed + 2 * kBraking * room);
    if (v.along < pullOut) {
        doing = "coming up to an obstacle";
        return approach;
    }
    // Once it has pulled out it goes on: a car that comes into sight now has room to wait
    // for it, and one standing half out in the oncoming lane would hold that car up for good.
    // One on the other side is passed nearer the kerb, in the vehicle's own lane.
    const bool pulledOut = v.along < passingUntil;
    if (!PullsOut(v, *pass) || pulledOut || OncomingLaneClear(v, *pass)) {
        lane = pass->lane;
        doing = "passing an obstacle";
        if (PullsOut(v, *pass)) passingUntil = std::max(passingUntil, pass->to);
        return kPassingSpeed;
    }
    doing = "waiting for the oncoming lane to clear";
    return WaitShortOf(v, *pass);
}

void Autopilot::Cruise(const Vehicle& v) {
    std::optional<Target> target = NextTarget(v);
    // Counted only once under way: a drive may begin where the last one left the vehicle.
    // A bay may take in the shoulder: the vehicle parks by the kerb there.
    const bool toBay =
        target && target->standStill && std::abs(target->offset) > road->halfWidth / 2;
    bool atKerb = !toBay && std::abs(v.offset) > road->halfWidth - kKerbMargin;
    bool underWay = frame > Frames(kGettingAway) && std::abs(v.speed) > kStuckSpeed;
    offRoadFrames = atKerb && underWay ? offRoadFrames + 1 : 0;
    float now = std::max(v.speed, 0.0f);
    float reach =
        std::clamp(kLookAheadMin + kLookAheadPerSpeed * now, kLookAheadMin, kLookAheadMax);
    float lane = road->halfWidth * kLaneShare;
    if (target && target->from - v.along < kGoalRange / 4) {
        float limit = toBay ? std::abs(target->offset) : KerbLane();
        lane = std::clamp(target->offset, -limit, limit);
    }
    const float ownLane = lane;
    const float passing = Passing(v, lane);
    const float traffic = TrafficSpeed(v, lane, lane != ownLane);
    content::RoadSample s = road->At(v.along + reach);
    float steering = SteerTowards(v, s.position + s.right * lane);
    if (Unstick(v, steering)) return;
    bool inside = target && target->standStill && v.along >= target->from + kStandMargin &&
                  v.along <= target->to - kStandMargin;
    float wanted = std::min({inside ? 0.0f : SpeedFor(v, target), traffic, passing});
    if (passing == kNoLimit)
        doing = !target              ? "following the road"
                : target->redLight   ? "stopping at the red light"
                : target->standStill ? (inside ? "standing in the inspection or the bay"
                                               : "heading for an inspection or a bay")
                                     : "heading for the stop";
    hands.Steer(steering);
    Pedals(v, wanted, inside && std::abs(v.speed) < kStandingStill);
    Report(v, wanted, steering);
}

bool Autopilot::DriveTheCourse(const Vehicle& v) {
    engine::Object* gate = ArrowDirection::target.Get();
    if (!gate || gate->Get<ParkingLotEffects>()) return false;
    const Vec3 at = gate->GetTransform().Position();
    const float steering = SteerTowards(v, at);
    if (Unstick(v, steering)) return true;
    Vec3 toGate = at - v.object->GetTransform().Position(),
         heading = v.object->GetTransform().Forward();
    toGate.y = heading.y = 0;
    const bool turning =
        glm::dot(glm::normalize(toGate), glm::normalize(heading)) < kGateTurnCosine;
    const float wanted = std::min(turning ? kGateTurnSpeed : kGateSpeed,
                                  kCruiseShareOfTop * v.controller->tuning.topSpeed);
    doing = gate->HasTag("FinishLine") ? "driving to the finish" : "driving to the next gate";
    hands.Steer(steering);
    Pedals(v, wanted, false);
    Report(v, wanted, steering);
    return true;
}

void Autopilot::Report(const Vehicle& v, float wanted, float steering) const {
    if (frame % kReportEvery == 0)
        engine::log::Info(
            "autopilot: {} at {:.1f} m, {:.2f} m right, {:.2f} m/s for {:.2f}, steering {:.2f}",
            doing, v.along, v.offset, v.speed, wanted, steering);
}

void Autopilot::Charge(const Vehicle& v) {
    engine::Object* target = obstacle.Get();
    if (!target) {
        doing = "looking for an obstacle";
        hands.Hold("btnAccel", false);
        hands.Hold("btnBrake", true);
        return;
    }
    engine::Bounds b = BoundsOf(*target);
    // Through it rather than at it: an obstacle by the kerb is met head on, not grazed.
    Vec3 aim = b.Center();
    if (!road) {
        // On open ground, straight at it.
        float steering = SteerTowards(v, aim);
        if (Unstick(v, steering)) return;
        doing = "driving into the obstacle";
        hands.Steer(steering);
        Pedals(v, kCrashSpeed, false);
        Report(v, kCrashSpeed, steering);
        return;
    }
    auto across = road->Project(aim);
    if (std::abs(across.offset) > kObstacleOffCentre)
        aim += road->At(across.distance).right * std::copysign(kAimBeyond, across.offset);
    // Far off, the road leads there, in the obstacle's lane; near, straight at it.
    float wanted = kCrashSpeed;
    bool far = across.distance - v.along > kAimFrom;
    if (far) {
        float limit = road->halfWidth - kKerbClearance;
        float reach = std::clamp(kLookAheadMin + kLookAheadPerSpeed * std::max(v.speed, 0.0f),
                                 kLookAheadMin, kLookAheadMax);
        content::RoadSample s = road->At(v.along + reach);
        aim = s.position + s.right * std::clamp(across.offset, -limit, limit);
        wanted = SpeedFor(v, std::nullopt);
    }
    float steering = SteerTowards(v, aim);
    if (Unstick(v, steering)) return;
    doing = far ? "driving to the obstacle" : "driving into the obstacle";
    hands.Steer(steering);
    Pedals(v, wanted, false);
    Report(v, wanted, steering);
}

bool Autopilot::ChooseObstacle() {
    if (older.ChooseObstacle()) return true;
    if (!road) {
        if (engine::Object* r = engine::World::Get().Find(content::kRoadObject))
            road = r->Get<content::RoadNetwork>();
    }
    Vehicle v;
    if (!See(v)) return false;
    Vec3 p = v.object->GetTransform().Position();
    if (!road) {
        // On open ground (a course): the nearest obstacle in front of the vehicle.
        obstacle = {};
        float best = std::numeric_limits<float>::max();
        for (engine::Object* o : engine::World::Get().FindAllWithTag(content::kObstacleTag)) {
            Vec3 to = BoundsOf(*o).Center() - p;
            if (glm::dot(to, v.object->GetTransform().Forward()) <= 0) continue;
            if (glm::length(to) < best) {
                best = glm::length(to);
                obstacle = o;
            }
        }
        crashing = true;
        return obstacle.Get() != nullptr;
    }
    engine::Object* ahead = nullptr;
    engine::Object* nearest = nullptr;
    float aheadBest = std::numeric_limits<float>::max();
    float nearestBest = std::numeric_limits<float>::max();
    float beside = road->halfWidth + kObstacleBeside;
    for (engine::Object* o : engine::World::Get().FindAllWithTag(content::kObstacleTag)) {
        engine::Bounds b = BoundsOf(*o);
        Vec3 c = b.Center();
        float straight = glm::length(c - p);
        if (straight < nearestBest) {
            nearestBest = straight;
            nearest = o;
        }
        // Something long beside the road (an edge, a wall) has no one place to aim at.
        if (glm::length(b.Size()) > kObstacleLongest) continue;
        auto on = road->Project(c);
        float gap = on.distance - v.along;
        if (gap < kObstacleAheadMin || gap > kObstacleAheadMax || std::abs(on.offset) > beside)
            continue;
        // One on the road comes before any beside it.
        float rank = gap + (std::abs(on.offset) < road->halfWidth ? 0 : kObstacleAheadMax);
        if (rank < aheadBest) {
            aheadBest = rank;
            ahead = o;
        }
    }
    obstacle = ahead ? ahead : nearest;
    crashing = true;
    return obstacle.Get() != nullptr;
}

void Autopilot::Act() {
    ++frame;
    if (!road) {
        if (engine::Object* r = engine::World::Get().Find(content::kRoadObject))
            road = r->Get<content::RoadNetwork>();
    }
    // Out of missiles with obstacles still to clear, as after the missile lesson earlier in the
    // same launch: a player buys the smallest pack with the coins the rides earned, and closes
    // the panel when they cannot pay.
    if (engine::World::Get().Find("OutOfMissile")) {
        doing = "buying missiles";
        hands.Hold("btnAccel", false);
        hands.Rest();
        if (frame - lastTap >= Frames(kTapAgainSeconds)) {
            if (!hands.TapControl("2")) hands.TapControl("cancel");
            lastTap = frame;
        }
        return;
    }
    engine::Object* panel = nullptr;
    if (PromptUp(panel)) {
        doing = "reading a prompt";
        hands.Hold("btnAccel", false);
        hands.Rest();
        if (promptSince < 0) promptSince = frame;
        if (frame - promptSince >= Frames(kReadSeconds) &&
            frame - lastTap >= Frames(kTapAgainSeconds)) {
            DismissPrompt(panel);
            lastTap = frame;
        }
        return;
    }
    promptSince = -1;
    if (older.Act()) return;
    Vehicle v;
    if (!See(v)) {
        doing = "waiting for the vehicle";
        return;
    }
    // Held at a stop or by an inspection: hands off the pedals until it is let go.
    if (StateNow() != State::GAMEPLAY || v.body->isKinematic) {
        doing = StateNow() == State::PASSENGRS ? "waiting for the passengers" : "waiting";
        hands.Hold("btnAccel", false);
        hands.Hold("btnBrake", false);
        hands.Rest();
        stuckSince = -1;
        return;
    }
    if (crashing) {
        Charge(v);
        return;
    }
    if (std::optional<Goal> goal = ModeGoal(v)) {
        Pursue(v, *goal);
        return;
    }
    if (!road) {
        if (!DriveTheCourse(v)) {
            doing = "looking for a road or a gate";
            hands.Hold("btnAccel", false);
            hands.Hold("btnBrake", true);
        }
        return;
    }
    Cruise(v);
}

/// Whether a missile from the fire point would meet this obstacle before any car.
static bool ClearShot(engine::Object& obstacle) {
    engine::Object* point = engine::World::Get().Find("FirePoint");
    if (!point) return false;
    const Vec3 from = point->GetTransform().Position();
    Vec3 to = obstacle.GetTransform().Position();
    to.y = from.y;
    const float length = glm::distance(from, to);
    if (length <= 0) return false;
    for (const auto& hit : engine::Physics::RaycastAll(from, (to - from) / length, length + 1)) {
        if (hit.collider && &hit.collider->GetObject() == &obstacle) return true;
        if (hit.body) return false;  // a car in the way
    }
    return true;
}

std::optional<Autopilot::Goal> Autopilot::ModeGoal(const Vehicle& v) const {
    engine::World& world = engine::World::Get();
    const Vec3 at = v.object->GetTransform().Position();
    const Vec3 forward = v.object->GetTransform().Forward();
    // The chase: close in to the middle of the allowed gap behind the thief and hold it there.
    for (TraficCarControls* car : world.FindAllOfType<TraficCarControls>()) {
        if (!car->GetObject().HasTag("Thief") || car->RouteEnded()) continue;
        const engine::Transform& thief = car->GetTransform();
        const float gap = glm::distance(thief.Position(), at);
        float thiefSpeed = 0;
        if (auto* body = car->GetObject().Get<engine::RigidBody>())
            thiefSpeed = glm::dot(body->Velocity(), thief.Forward());
        const float wanted =
            std::clamp(thiefSpeed + kChaseGain * (gap - kChaseGap), 0.0f, kChaseTopSpeed);
        return Goal{thief.Position(), wanted, false, "keeping behind the thief"};
    }
    for (PoliceSpot* spot : world.FindAllOfType<PoliceSpot>()) {
        if (spot->reached) continue;
        const Vec3 p = spot->GetTransform().Position();
        const float left = glm::distance(p, at);
        return Goal{p, std::clamp(left * kArriveGain, kArriveSpeed, kGoalSpeed), false,
                    "driving to the police spot"};
    }
    // Obstacles ahead of the vehicle come first where it carries missiles.
    if (world.FindOfType<FireInput>()) {
        engine::Object* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (engine::Object* o : world.FindAllWithTag(content::kObstacleTag)) {
            const Vec3 to = o->GetTransform().Position() - at;
            const float ahead = glm::dot(to, forward);
            if (ahead <= 0 ||
                std::abs(glm::dot(to, v.object->GetTransform().Right())) > kObstacleAcross)
                continue;
            // Only what stands on the road is shot at: not the boulders on the verge, nor the edges
            // along the road.
            if (road) {
                const engine::Bounds b = BoundsOf(*o);
                if (glm::length(b.Size()) > kObstacleLongest ||
                    std::abs(road->Project(b.Center()).offset) >= road->halfWidth)
                    continue;
            }
            if (ahead < best) best = ahead, nearest = o;
        }
        if (nearest && best < kObstacleSight) {
            Vec3 p = nearest->GetTransform().Position();
            // One that a missile has thrown is on its way out: wait until it has gone.
            auto* body = nearest->Get<engine::RigidBody>();
            const bool thrown = body && !body->isKinematic;
            // Stand off and fire, when nothing else is in the way; roll on only once it is out
            // of the way.
            const float wanted = best > kFireFrom ? kGoalSpeed : 0.0f;
            return Goal{p, thrown ? 0.0f : wanted,
                        !thrown && best < kFireFrom + kFireMargin && ClearShot(*nearest),
                        "clearing an obstacle"};
        }
    }
    if (engine::Object* ring = world.FindWithTag("GreenRing")) {
        Vec3 p = ring->GetTransform().Position();
        p.y = at.y;
        return Goal{p, kGoalSpeed, false, "driving through the rings"};
    }
    return std::nullopt;
}

void Autopilot::Pursue(const Vehicle& v, const Goal& goal) {
    doing = goal.doing;
    if (goal.fire && frame - lastFire >= Frames(kFireEvery) &&
        !engine::World::Get().Find("Missile")) {
        hands.TapControl("btnFire");
        lastFire = frame;
    }
    const float steering = SteerTowards(v, goal.point);
    if (Unstick(v, steering)) return;
    hands.Steer(steering);
    Pedals(v, goal.speed, goal.speed <= 0 && std::abs(v.speed) < kStandingStill);
}

}  // namespace autopilot
