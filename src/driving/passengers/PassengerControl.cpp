#include "driving/passengers/PassengerControl.h"

#include <limits>

#include "core/GameManager.h"
#include "driving/cameras/SmoothLookAt.h"
#include "driving/passengers/PassengersControler.h"
#include "driving/vehicles/Wheels4Control.h"
#include "engine/math/Math.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

constexpr float kReach = 0.1f;  // metres: a point closer than this has been reached
// A walker only turns as it walks on, so a point close beside it can leave it circling just
// outside reach. One that has stayed this close for this long is there.
constexpr float kCirclingReach = 0.3f;
constexpr float kCirclingSeconds = 1;
constexpr const char* kRing = "Path";
constexpr const char* kDoorPoint = "point1";
constexpr const char* kLastPoint = "LastPoint";
// Where a rider who stepped out ends up: a little further out than the last point of the way
// out, and anywhere along the kerb within this many metres of it.
constexpr float kLastPointOut = 0.5f;
constexpr float kLastPointSpread = 4.0f;

/// The object and everything below it, in hierarchy order.
void Flatten(engine::Object& root, std::vector<engine::Ref<engine::Object>>& out) {
    out.emplace_back(&root);
    for (engine::Object* child : root.Children()) Flatten(*child, out);
}

engine::Vec3 PositionOf(const engine::Ref<engine::Object>& object) {
    return object->GetTransform().Position();
}

Wheels4Control* PlayerVehicle() {
    engine::Object* player = GameManager::Instance().CurrentPlayer();
    return player ? player->Get<Wheels4Control>() : nullptr;
}

}  // namespace

// Set-up

void PassengerControl::OnStart() {
    look = GetObject().Get<SmoothLookAt>();
    if (!look) look = &GetObject().Add<SmoothLookAt>();
    if (!animator) animator = GetObject().Get<engine::Animator>();
    // A rider who was already sent out before ever waking (one who starts the level seated) keeps
    // the walk it has been given.
    if (isPassengerDroping) return;
    delay = 0;
    stepOutsPending = 0;
    doordetected = false;
    isPassengerDroping = false;
    TargetDoor = &engine::World::Get().CreateObject(Name() + " Target");
    isPassenerStillwalking = true;
}

void PassengerControl::OnEnable() {
    isPassenerStillwalking = true;
}

void PassengerControl::OnDisable() {
    WalkEnded();
}

void PassengerControl::WalkEnded() {
    // A rider still waiting to step out is as good as walking: the stop and the doors wait.
    isPassenerStillwalking = stepOutsPending > 0;
}

// Boarding

void PassengerControl::startWalkingForUp() {
    isWalkingUp = true;
    bus = PlayerVehicle();
    if (!bus) {
        engine::log::Error("PassengerControl \"{}\": no player vehicle to board", Name());
        return;
    }
    engine::Object* ring = engine::Find(kRing);
    if (!ring) {
        engine::log::Error("PassengerControl \"{}\": no \"{}\" round the vehicle", Name(), kRing);
        return;
    }
    points.clear();
    Flatten(*ring, points);

    const engine::Vec3 me = GetTransform().Position();
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        float d = glm::distance(me, PositionOf(points[i]));
        if (d < nearest) {
            nearest = d;
            index = int(i);
        }
    }

    // Which way round is shorter, judged by how far the points on each side lie from the nearest
    // one; the ring's own root, at index 0, belongs to neither side.
    const int count = int(points.size());
    const engine::Vec3 p = PositionOf(points[size_t(index)]);
    if (index == 0) {
        isForwardLoop = false;
    } else {
        float forward = 0, backward = 0;
        for (int i = index;; i = i + 1 == count ? 1 : i + 1) {
            forward += glm::distance(p, PositionOf(points[size_t(i)]));
            if (i == 1) break;
        }
        for (int i = index; i >= 1; --i)
            backward += glm::distance(p, PositionOf(points[size_t(i)]));
        isForwardLoop = forward < backward;
    }

    // Someone standing closer to the vehicle than to the ring heads for the vehicle first.
    engine::Object& vehicle = bus->GetObject();
    float toVehicle = glm::distance(me, vehicle.GetTransform().Position());
    TargetDoor = toVehicle < nearest ? &vehicle : points[size_t(index)].Get();
    insideBus = false;
    currnetInsidePoint = 0;
    doordetected = true;
    if (animator) animator->SetBool("IsWalk", true);
}

// Leaving

void PassengerControl::startWalkingForDown(engine::Object& exit) {
    ExitPath.clear();
    Flatten(exit, ExitPath);
    currntExitindex = 0;
    isWalkingUp = false;
    isPassengerDroping = true;
    isPassenerStillwalking = true;
    TargetDoor = ExitPath.front();
    if (!waitingToStepOut) ++stepOutsPending;
    waitingToStepOut = true;

    // This rider's figure is hidden while it sits, so the level's passenger logic keeps the time.
    engine::Behaviour* clock = engine::FindOfType<PassengersControler>();
    if (!clock) clock = this;
    engine::Ref<PassengerControl> self = this;
    clock->Invoke(delay, [self] {
        if (PassengerControl* walker = self.Get()) walker->StepOut();
    });
}

void PassengerControl::StepOut() {
    if (!waitingToStepOut) return;
    waitingToStepOut = false;
    --stepOutsPending;
    bool started = false;
    if (!bus) bus = PlayerVehicle();  // a rider aboard from the start never boarded
    if (Wheels4Control* vehicle = bus.Get()) {
        for (auto& rider : vehicle->busPassngrs) {
            engine::Object* seated = rider.Get();
            if (!seated || seated->Name() != Name() || !seated->ActiveInHierarchy()) continue;
            seated->SetActive(false);
            GetObject().SetActive(true);
            doordetected = true;
            if (animator) animator->SetBool("IsSecondWalk", true);
            started = true;
        }
    }
    if (started) return;
    engine::log::Error("PassengerControl \"{}\": nobody of that name sits in the vehicle", Name());
    // Nobody steps out after all; let the stop go on unless someone else still walks.
    bool someoneWalks = false;
    for (PassengerControl* other : engine::World::Get().FindAllOfType<PassengerControl>())
        someoneWalks |= other->doordetected;
    if (!someoneWalks) WalkEnded();
}

// Each frame

void PassengerControl::OnFrame() {
    if (!doordetected) return;
    look->target = TargetDoor;
    isPassenerStillwalking = true;
    const float distance = glm::distance(GetTransform().Position(), PositionOf(TargetDoor));
    if (distance >= kReach) {
        circling = distance < kCirclingReach ? circling + engine::Time::DeltaTime() : 0;
        if (circling < kCirclingSeconds) return;
    }
    circling = 0;
    if (isWalkingUp)
        ReachedOnTheWayIn();
    else
        ReachedOnTheWayOut();
}

void PassengerControl::ReachedOnTheWayIn() {
    Wheels4Control* vehicle = bus.Get();
    if (!vehicle) {
        engine::log::Error("PassengerControl \"{}\": the vehicle has gone", Name());
        doordetected = false;
        return;
    }
    const auto& seatPath = vehicle->busInsidePoints;
    if (insideBus) ++currnetInsidePoint;
    if (insideBus && currnetInsidePoint >= int(seatPath.size())) {
        // Seated: the vehicle's own seated figure takes this one's place.
        doordetected = false;
        if (animator) animator->SetBool("IsIdle", true);
        if (isPassengerDroping) return;
        for (auto& rider : vehicle->busPassngrs)
            if (engine::Object* seated = rider.Get(); seated && seated->Name() == Name())
                seated->SetActive(true);
        GetObject().SetActive(false);
        return;
    }
    if (insideBus) {
        TargetDoor = seatPath[size_t(currnetInsidePoint)];
        return;
    }
    if (TargetDoor->Name() == kDoorPoint) {
        insideBus = true;
        currnetInsidePoint = 0;
        if (seatPath.empty())
            ReachedOnTheWayIn();  // a seat right at the door
        else
            TargetDoor = seatPath.front();
        return;
    }
    const int count = int(points.size());
    if (isForwardLoop) {
        index = index + 1 == count ? 1 : index + 1;
    } else {
        // The ring closes on itself: below its first point comes its last.
        index = index - 1 < 1 ? count - 1 : index - 1;
    }
    TargetDoor = points[size_t(index)];
}

void PassengerControl::ReachedOnTheWayOut() {
    ++currntExitindex;
    const int count = int(ExitPath.size());
    if (currntExitindex == count) {
        WalkEnded();
        doordetected = false;
        look->target = nullptr;  // stand where it stopped, instead of turning on the spot
        if (animator) {
            animator->SetBool("IsSecondWalk", false);
            animator->SetBool("IsTurn", true);
        }
        return;
    }
    TargetDoor = ExitPath[size_t(currntExitindex)];
    if (currntExitindex < count - 1) return;
    // The last stretch ends somewhere along the kerb, so the riders who left do not pile up.
    engine::Object* exit = ExitPath.front().Get();
    engine::Vec3 last = TargetDoor->GetTransform().LocalPosition();
    engine::Object& spot = engine::World::Get().CreateObject(kLastPoint, exit);
    spot.GetTransform().SetLocalPosition(
        {last.x + kLastPointOut, last.y,
         engine::Random::Range(last.z - kLastPointSpread, last.z + kLastPointSpread)});
    TargetDoor = &spot;
}
