// Ten minutes of traffic on the real winter pass, stepped as fast as the machine goes, with the
// player's vehicle standing on the road at each level's start in turn. No car may leave the road,
// tip or stay stuck; cars must go back to the pool and come out again, wait behind the player,
// behind each other and at red, and then drive on; and from every level's start a car must come
// by soon.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "content/levels/WinterRides.h"
#include "content/scenes/WinterPassFixture.h"
#include "content/worlds/RoadNetwork.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "traffic/AI_Vehicle.h"
#include "traffic/CCP.h"
#include "traffic/Detectors.h"
#include "traffic/Semaphore.h"
#include "traffic/SemiUnit.h"
#include "traffic/Vehicle_Control.h"

namespace {

using engine::Vec3;
using engine::World;

constexpr int kSecondsPerLevel = 50;    // twelve levels: ten minutes
constexpr float kMeetWithin = 25;       // seconds from a level's start to the first car by
constexpr float kMeetingDistance = 60;  // metres: a car this near has been met
constexpr float kStuckSeconds = 150;    // standing this long, beyond any wait, is stuck
constexpr float kStuckReach = 2;        // metres a car must have moved in that time
constexpr float kTipped = 45;           // degrees of pitch or roll
constexpr float kWaitReach = 14;        // metres behind what a waiting car stands
constexpr float kStanding = 0.2f;       // m/s

class WinterTraffic : public WinterPassTest {
protected:
    void SetUp() override {
        WinterPassTest::SetUp();
        LoadFirstLevel([] { return GameManager::Instance().CurrentPlayer() != nullptr; });
        road = World::Get().Find(content::kRoadObject)->Get<content::RoadNetwork>();
    }

    /// The player's vehicle, standing in the right lane at that distance along the road.
    static void StandAt(engine::Object& player, const content::RoadNetwork& road, float along) {
        content::RoadSample s = road.At(along);
        auto* body = player.Get<engine::RigidBody>();
        body->isKinematic = true;
        const float yaw = engine::YawTowards(s.forward);
        player.GetTransform().SetPositionAndRotation(
            s.position + s.right * (road.halfWidth / 2) + Vec3(0, 0.3f, 0),
            engine::FromEuler({0, yaw, 0}));
    }

    const content::RoadNetwork* road = nullptr;
};

/// Within that distance of the centre line of the segment the car drives: the side roads too.
bool OnItsSegment(const Vehicle_Control& car, float halfWidth) {
    const CCP* from = car.CPP_C.Get();
    const CCP* to = from->NextCCP ? from->NextCCP.Get() : from->PriorCCP.Get();
    if (!to) return false;
    const engine::Vec2 a = Vehicle_Control::Plane(from->GetTransform().Position());
    const engine::Vec2 b = Vehicle_Control::Plane(to->GetTransform().Position());
    const engine::Vec2 p = Vehicle_Control::Plane(car.GetTransform().Position());
    const float t = glm::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    return glm::length(p - (a + (b - a) * t)) <= halfWidth;
}

struct Watch {
    Vec3 since{0};  // where the car stood when this stretch of standing began
    float standing = 0;
    bool inUse = false;
    int trips = 0;
    bool waitedBehindPlayer = false;
};

TEST_F(WinterTraffic, TenMinutesOnThePass) {
    std::vector<Vehicle_Control*> cars = World::Get().FindAllOfType<Vehicle_Control>();
    ASSERT_GE(cars.size(), 8u) << "no pool in the scene";
    const content::LevelSet levels = content::LoadWinterLevels(road->Length(), road->halfWidth);
    engine::Object& player = *GameManager::Instance().CurrentPlayer();
    const engine::Object* truck = World::Get().Find(Vehicle_Detector::kPlayerBody);
    ASSERT_NE(truck, nullptr);
    const bool junctions = !World::Get().FindAllOfType<SemiUnit>().empty();

    std::map<Vehicle_Control*, Watch> watch;
    int offRoad = 0, tipped = 0, queued = 0, atRed = 0, droveOnFromPlayer = 0;
    std::vector<int> unmet;
    for (size_t level = 0; level < levels.levels.size(); ++level) {
        StandAt(player, *road, levels.levels[level]->start);
        float met = -1;
        for (int frame = 0; frame < kSecondsPerLevel * 60; ++frame) {
            Frames(1);
            const float now = float(frame) / 60;
            const Vec3 playerAt = truck->GetTransform().Position();
            for (Vehicle_Control* car : cars) {
                Watch& w = watch[car];
                const bool inUse = !car->isFreeNow;
                if (inUse && !w.inUse) {
                    ++w.trips;
                    w.since = car->GetTransform().Position();
                    w.standing = 0;
                }
                w.inUse = inUse;
                if (!inUse || !car->GetObject().Get<AI_Vehicle>()->Initiate) continue;
                const Vec3 p = car->GetTransform().Position();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
                if (!road->OnRoad(p) && !OnItsSegment(*car, road->halfWidth)) ++offRoad;
                const Vec3 e = car->GetTransform().EulerAngles();
                auto leans = [](float a) { return a > kTipped && a < 360 - kTipped; };
                if (leans(e.x) || leans(e.z)) ++tipped;
                if (met < 0 && glm::length(p - playerAt) < kMeetingDistance) met = now;
                const Vec3 ahead = car->GetTransform().Forward();
                auto inFront = [&](Vec3 other) {
                    const Vec3 d = other - p;
                    return glm::dot(d, ahead) > 0 && glm::length(d) < kWaitReach &&
                           std::abs(glm::dot(d, car->GetTransform().Right())) < 1.5f;
                };
                if (car->Aceleration < kStanding) {
                    if (inFront(playerAt)) w.waitedBehindPlayer = true;
                    for (Vehicle_Control* other : cars)
                        if (other != car && !other->isFreeNow &&
                            inFront(other->GetTransform().Position()))
                            ++queued;
                    if (junctions)
                        for (SemiUnit* head : World::Get().FindAllOfType<SemiUnit>())
                            if (head->State == SemiUnit::kRed &&
                                inFront(head->GetTransform().Position()))
                                ++atRed;
                } else if (w.waitedBehindPlayer && !inFront(playerAt)) {
                    w.waitedBehindPlayer = false;
                    ++droveOnFromPlayer;
                }
                if (glm::length(p - w.since) > kStuckReach) {
                    w.since = p;
                    w.standing = 0;
                } else {
                    w.standing += engine::kFrameSeconds;
                    ASSERT_LT(w.standing, kStuckSeconds)
                        << "a car stuck at " << p.x << " " << p.y << " " << p.z;
                }
            }
        }
        if (met < 0 || met > kMeetWithin) unmet.push_back(int(level) + 1);
    }
    EXPECT_EQ(offRoad, 0) << "frames of cars off the road";
    EXPECT_EQ(tipped, 0) << "frames of tipped cars";
    int again = 0;
    for (auto& [car, w] : watch) again += w.trips >= 2;
    EXPECT_GE(again, 3) << "cars that went back to the pool and came out again";
    EXPECT_GT(queued, 0) << "no car waited behind another";
    EXPECT_GT(droveOnFromPlayer, 0) << "no car waited behind the player and drove on";
    if (junctions) {
        EXPECT_GT(atRed, 0) << "no car waited at red";
    }
    EXPECT_TRUE(unmet.empty()) << "levels whose start saw no car soon, the first "
                               << (unmet.empty() ? 0 : unmet.front());
}

// The village junction held at red: the cars coming up the pass stand one behind the other before
// the light (whose stop line is short of the crossing). The picture, from behind the queue, is
// saved to be looked at.
TEST_F(WinterTraffic, PictureOfAQueueAtTheVillageLight) {
    constexpr float kJunction = 572;   // metres along the pass
    constexpr float kApproach = 60;    // metres before it that a queue stands in
    constexpr float kWatchFrom = 150;  // the player stands this far past it, off the road
    auto* junction = World::Get().FindOfType<Semaphore>();
    ASSERT_NE(junction, nullptr);
    junction->SetEnabled(false);
    for (SemiUnit* head : World::Get().FindAllOfType<SemiUnit>()) head->State = SemiUnit::kRed;
    engine::Object& player = *GameManager::Instance().CurrentPlayer();
    StandAt(player, *road, kJunction + kWatchFrom);
    player.GetTransform().SetPosition(player.GetTransform().Position() +
                                      road->At(kJunction + kWatchFrom).right * 20.0f);

    // The cars standing on the approach, nearest the light first.
    auto queue = [&] {
        std::vector<std::pair<float, Vehicle_Control*>> standing;
        for (Vehicle_Control* car : World::Get().FindAllOfType<Vehicle_Control>()) {
            if (car->isFreeNow || car->Aceleration > kStanding) continue;
            const auto at = road->Project(car->GetTransform().Position());
            if (at.offset > 0 && at.offset < road->halfWidth && at.distance < kJunction &&
                at.distance > kJunction - kApproach)
                standing.emplace_back(kJunction - at.distance, car);
        }
        std::sort(standing.begin(), standing.end());
        return standing;
    };
    for (int second = 0; second < 240 && queue().size() < 3; ++second) Frames(60);
    const auto standing = queue();
    ASSERT_GE(standing.size(), 2u) << "no queue formed at the red light";
    EXPECT_LT(standing.front().first, 20) << "the first car stands far short of the light";
    for (size_t i = 1; i < standing.size(); ++i)
        EXPECT_GT(standing[i].first - standing[i - 1].first, 4) << "cars overlap in the queue";

    testing_support::Offscreen drawing;
    engine::Object& camera = *World::Get().Find("Main Camera");
    const content::RoadSample behind = road->At(kJunction - standing.back().first - 14);
    camera.GetTransform().SetPosition(behind.position + behind.right * 0.5f + Vec3(0, 3.5f, 0));
    camera.GetTransform().LookAt(road->At(kJunction).position + Vec3(0, 1.5f, 0));
    drawing.renderer.Draw(World::Get(), nullptr);
    EXPECT_TRUE(engine::SavePng(drawing.renderer.Capture(),
                                std::string(VELMONTRA_SHOT_DIR) + "/traffic-red-queue.png"));
}

}  // namespace
