#include "traffic/Vehicle_Control.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "traffic/AI_Vehicle.h"
#include "traffic/CCP.h"
#include "traffic/Detectors.h"
#include "traffic/RotateTargetObject.h"
#include "traffic/SemiUnit.h"

namespace {

constexpr float kHeadingToYaw = 180;  // a forward car faces the segment's heading turned round
constexpr float kTurnShare = 5;       // of the remaining turn taken each frame
constexpr float kTurnCost = 100;      // speed lost per degree turned in a frame
constexpr float kMinTurnSpeed = 0.025f;
constexpr float kOverSpeedBrake = -9.5f;      // per second, above the limit
constexpr float kReverseRecovery = 1.5f;      // per second, when rolling back too fast
constexpr float kReverseShare = 3.25f;        // of the limit that a car may roll back
constexpr float kRollingLoss = 1.25f;         // per second, always towards a stop
constexpr float kLaneLineSpeed = 0.35f;       // above this the car keeps to the lane line
constexpr float kDrivenLane = 0.5f;           // road sizes right of the centre
constexpr float kTipFrom = 60, kTipTo = 310;  // pitch or roll in between: the car is tipped
constexpr float kRedLightShare = 15;          // of the speed kept on entering a red head
constexpr float kLightGrace = 6.5f;           // seconds after a head during which red is let pass
constexpr float kUpright = 360;               // the roll written back every frame
constexpr float kRoadProbe = 1.5f;  // metres above and below the car's foot to look for the road

}  // namespace

void Vehicle_Control::initialize() {
    SemapTime = 0;
    // Whole lanes: 1 for the outermost lane only, 0 for every other.
    const int outermost = Lane / std::max(1, CPP_C ? CPP_C->Lanes : 1);
    Progress_Lane = static_cast<float>(outermost);
    Fake_CCP1 = Fake_CCP2 = engine::Vec2(0);
    Vector_Size = Vector_Final_Size = 0;
    Direction = engine::Vec2(0);
    Vehicle_ID = static_cast<int>(GetObject().SlotIndex());
    Pos_Create = true;
    if (Max_Aceleration == 0) Max_Aceleration = kDefaultMaxSpeed;
    Slope = 1;
    if (!ChangingGears) {
        Aceleration = 0;
        Normal = engine::Vec2(0);
    }
    New_VPD();
    TimeContact = 0;
    StrWheel = engine::kForward;
    // A car that went back to the pool while waiting comes out with its wheels turning.
    SpinWheels(true);
}

void Vehicle_Control::FaceTravel() {
    const CCP* toward = Opposite_Direction ? CPP_C->PriorCCP.Get() : CPP_C->NextCCP.Get();
    if (!toward) return;
    const engine::Vec3 d = toward->GetTransform().Position() - CPP_C->GetTransform().Position();
    if (d.x == 0 && d.z == 0) return;
    GetTransform().SetRotation(engine::FromEuler({0, engine::YawTowards(d), 0}));
}

float Vehicle_Control::FromPlayer(engine::Vec3 at) {
    const engine::Object* player = engine::World::Get().Find(Vehicle_Detector::kPlayerBody);
    return player ? glm::length(player->GetTransform().Position() - at) : 0;
}

bool Vehicle_Control::OutOfPlayersSight(engine::Vec3 at) {
    const engine::Object* player = engine::World::Get().Find(Vehicle_Detector::kPlayerBody);
    return !player || FromPlayer(at) > kSightDistance;
}

void Vehicle_Control::CustomDestroy() {
    if (auto* body = GetObject().Get<engine::RigidBody>()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    auto* ai = GetObject().Get<AI_Vehicle>();
    GetTransform().SetPosition({parkSpot.x, ai ? ai->yPos : 0, parkSpot.y});
    isFreeNow = true;
    if (ai) ai->isFreeNow = true;
}

void Vehicle_Control::SpinWheels(bool spin, bool backwards) {
    std::vector<RotateTargetObject*> wheels;
    GetObject().GetAllInChildren(wheels, true);
    for (RotateTargetObject* wheel : wheels) {
        if (!spin)
            wheel->stopWheels();
        else if (backwards)
            wheel->rotationFactor = -RotateTargetObject::kRestartTurn;
        else
            wheel->startRotatingWheels();
    }
}

void Vehicle_Control::OnFrame() {
    if (isFreeNow) return;
    const float dt = engine::Time::DeltaTime();
    CCP_Conduct();
    if (isFreeNow) return;
    engine::Transform& t = GetTransform();
    const engine::Vec3 euler = t.LocalEulerAngles();
    t.SetLocalEulerAngles({euler.x, euler.y, kUpright});
    Balance_of_forces();
    Angle_Sensor_Vehicle();
    t.Translate(StrWheel * Aceleration * Slope * dt);
    SitOnRoad();
    Changing_Lane();
    RollCar();
    if (SemapTime > 0) SemapTime -= dt;
    if (TimeContact >= kRecycleSeconds || FromPlayer(t.Position()) > 2 * kTrafficReach)
        CustomDestroy();
}

void Vehicle_Control::CCP_Conduct() {
    if (!CPP_C) {
        CustomDestroy();
        return;
    }
    const engine::Vec2 p = Plane(GetTransform().Position());
    const float d1 = UTL.Distance(Fake_CCP1, p);
    const float d2 = UTL.Distance(Fake_CCP2, p);
    if (Pos_Create) {
        Pos_Create = false;
    } else if (!BackOutOfSegment(p)) {
        if (!Opposite_Direction && d1 > Vector_Final_Size) {
            CCP* next = CPP_C->NextCCP.Get();
            if (!next || !next->NextCCP) {
                CustomDestroy();
                return;
            }
            ++Current_CCP;
            CPP_C = next;
            New_VPD();
        } else if (Opposite_Direction && d2 > Vector_Final_Size) {
            CCP* prior = CPP_C->PriorCCP.Get();
            if (!prior) {
                CustomDestroy();
                return;
            }
            --Current_CCP;
            CPP_C = prior;
            New_VPD();
        }
        const CCP* next = CPP_C->NextCCP.Get();
        // A car drives on past a leaving point that the player would see it vanish at.
        const bool leaving = (!Opposite_Direction && CPP_C->Destroy_Direction1) ||
                             (Opposite_Direction && next && next->Destroy_Direction2);
        if (leaving && OutOfPlayersSight(GetTransform().Position())) {
            CustomDestroy();
            return;
        }
    }
    const CCP* other = CPP_C->NextCCP ? CPP_C->NextCCP.Get() : CPP_C->PriorCCP.Get();
    if (!other) {
        Normal = p;
        return;
    }
    const engine::Vec2 a = Plane(CPP_C->GetTransform().Position());
    const engine::Vec2 b = Plane(other->GetTransform().Position());
    const engine::Vec2 across = UTL.Perpendicular_Reta2d(Direction, true);
    const engine::Vec2 foot = UTL.Intersection_Point(a, b, p, p + across);
    // Parallel lines, or a line along an axis, have no usable crossing.
    Normal = Useful::IsFinite(foot) ? foot : p;
}

bool Vehicle_Control::BackOutOfSegment(engine::Vec2 p) {
    if (Aceleration >= 0) return false;
    const float along = glm::dot(p - Plane(CPP_C->GetTransform().Position()), Direction);
    CCP* prior = CPP_C->PriorCCP.Get();
    CCP* next = CPP_C->NextCCP.Get();
    if (!Opposite_Direction && along < 0 && prior) {
        --Current_CCP;
        CPP_C = prior;
    } else if (Opposite_Direction && along > Vector_Size && next && next->NextCCP) {
        ++Current_CCP;
        CPP_C = next;
    } else {
        return false;
    }
    New_VPD();
    return true;
}

void Vehicle_Control::New_VPD() {
    const CCP* next = CPP_C ? CPP_C->NextCCP.Get() : nullptr;
    if (!next) return;
    const engine::Vec2 a = Plane(CPP_C->GetTransform().LocalPosition());
    const engine::Vec2 b = Plane(next->GetTransform().LocalPosition());
    Direction = UTL.Vector(a, b);
    Vector_Size = Vector_Final_Size = UTL.Vector_Size(Direction);
    // Two points on one spot give no direction; the car keeps the heading it has.
    Direction = Vector_Size > 0 ? Direction / Vector_Size : engine::Vec2(0);
    Degrees = UTL.AngleBetweenVectors(a, b);
    SetLaneLine(*next, next->Size_Road * Progress_Lane);
}

void Vehicle_Control::SetLaneLine(const CCP& end, float offset) {
    const engine::Vec2 right = UTL.Perpendicular_Reta2d(Direction, !Opposite_Direction);
    const engine::Vec2 shift = UTL.Adjust_Size(right, offset);
    Fake_CCP1 = UTL.Vector_Addition(Plane(CPP_C->GetTransform().Position()), shift);
    Fake_CCP2 = UTL.Vector_Addition(Plane(end.GetTransform().Position()), shift);
}

void Vehicle_Control::SitOnRoad() {
    engine::Transform& t = GetTransform();
    const engine::Vec3 foot = t.Position();
    const engine::Vec3 from = foot + engine::kUp * kRoadProbe;
    auto sit = [&](const engine::RaycastHit& hit) {
        if (hit.point.y > foot.y) t.SetPosition({foot.x, hit.point.y, foot.z});
    };
    // The nearest hit that is not the car itself: with a body, a single ray that passes through
    // the body's colliders.
    if (const auto* body = GetObject().Get<engine::RigidBody>()) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(from, -engine::kUp, 2 * kRoadProbe, hit, engine::kAllLayers,
                                     false, body))
            sit(hit);
        return;
    }
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(from, -engine::kUp, 2 * kRoadProbe)) {
        if (hit.object == &GetObject()) continue;
        sit(hit);
        return;
    }
}

void Vehicle_Control::Balance_of_forces() {
    const float dt = engine::Time::DeltaTime();
    if (Aceleration > Max_Aceleration)
        Aceleration += dt * kOverSpeedBrake;
    else if (Aceleration < -Max_Aceleration / kReverseShare)
        Aceleration += dt * kReverseRecovery;
    if (Aceleration != 0) Aceleration = engine::MoveTowards(Aceleration, 0, kRollingLoss * dt);
}

void Vehicle_Control::Angle_Sensor_Vehicle() {
    const float target = Opposite_Direction ? Degrees : Degrees + kHeadingToYaw;
    const float yaw = GetTransform().EulerAngles().y;
    if (engine::WrapAngle(target) == yaw) return;
    const float turn = UTL.Turning_Aside(yaw, target) / kTurnShare;
    if (!std::isfinite(turn)) return;
    if (Aceleration >= kMinTurnSpeed) GetTransform().Rotate({0, turn, 0});
    if (Aceleration >= 0) Aceleration -= std::abs(turn) / kTurnCost;
}

void Vehicle_Control::Changing_Lane() {
    if (Aceleration <= kLaneLineSpeed) return;
    const CCP* end = CPP_C->NextCCP ? CPP_C->NextCCP.Get() : CPP_C->PriorCCP.Get();
    if (!end) return;
    Progress_Lane = kDrivenLane;
    SetLaneLine(*end, end->Size_Road * kDrivenLane);
}

void Vehicle_Control::RollCar() {
    const engine::Vec3 euler = GetTransform().EulerAngles();
    auto tipped = [](float angle) { return angle > kTipFrom && angle < kTipTo; };
    if (tipped(euler.x) || tipped(euler.z)) {
        Aceleration = 0;
        TimeContact += engine::Time::DeltaTime();
    }
}

void Vehicle_Control::OnTriggerEnter(engine::Collider& other) {
    if (isFreeNow || !other.GetObject().HasTag(SemiUnit::kTriggerTag)) return;
    const auto* head = other.GetObject().Get<SemiUnit>();
    if (head && head->State == SemiUnit::kRed && SemapTime <= 0) {
        SemapTime = 0;
        Aceleration /= kRedLightShare;
    } else {
        SemapTime = kLightGrace;
    }
}

void Vehicle_Control::OnCollisionEnter(const engine::Collision& collision) {
    if (isFreeNow || !collision.object) return;
    if (collision.object->HasTag("AI")) TimeContact += engine::Time::DeltaTime();
    if (collision.object->HasTag("Player")) SetKinematic(true);
}

void Vehicle_Control::OnCollisionStay(const engine::Collision& collision) {
    if (isFreeNow || !collision.object) return;
    if (collision.object->HasTag(kTag)) TimeContact += engine::Time::DeltaTime();
}

void Vehicle_Control::OnCollisionExit(const engine::Collision& collision) {
    // An idle car stays parked, whatever touched it last.
    if (isFreeNow || !collision.object) return;
    if (collision.object->HasTag("Player")) SetKinematic(false);
}

void Vehicle_Control::SetKinematic(bool kinematic) {
    if (auto* body = GetObject().Get<engine::RigidBody>()) body->isKinematic = kinematic;
}
