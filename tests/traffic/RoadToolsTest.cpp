// The road-building tools lay a network as the cars need it: points named and numbered along
// each road, linked, with spawn and leave flags at the ends, and a junction where a road crosses
// one laid before it; and the older layout is brought up to date once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/levels/RideDesign.h"
#include "content/levels/WinterRides.h"
#include "content/models/Junction.h"
#include "content/worlds/AlpinePass.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/TrafficRoads.h"
#include "engine/scene/World.h"
#include "traffic/CCP.h"
#include "traffic/Semaphore.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/editor/CCP_Projector2.h"
#include "traffic/editor/ControlPointLinks.h"
#include "traffic/editor/LineCCP2.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

CCP* Point(int number) {
    Object* o = World::Get().Find(CCP::NameOf(number));
    return o ? o->Get<CCP>() : nullptr;
}

std::vector<Semaphore*> Junctions() {
    return World::Get().FindAllOfType<Semaphore>();
}

class RoadTools : public ::testing::Test {
protected:
    void SetUp() override { content::RegisterTrafficTemplates(); }
    void TearDown() override { EXPECT_EQ(World::Get().Faults(), 0); }
};

TEST_F(RoadTools, ARoadRunsFromItsSpawnPointToItsDeadEndThroughNumberedLinkedPoints) {
    // Two pieces of 24 m: each gets two points between its projectors.
    TrafficEditorManage& manager =
        content::LayTrafficNetwork(World::Get(), {{{0, 0, 0}, {0, 0, 24}, {0, 1, 48}}}, 2);
    EXPECT_EQ(manager.Count_CPPManager, 7);
    EXPECT_TRUE(World::Get().FindAllWithTag(CCP_Projector2::kTag).empty());
    EXPECT_EQ(manager.Return_CPPProjectors(), 0);
    for (const char* child : {"ControlPoints", "TrafficLights", "SpawnedCars", "Effects"})
        EXPECT_NE(manager.GetObject().Child(child), nullptr) << child;

    const int ids[] = {1, 2, 2, 1, 2, 2, 1};
    for (int n = 1; n <= 7; ++n) {
        CCP* p = Point(n);
        ASSERT_NE(p, nullptr) << n;
        SCOPED_TRACE(p->Name());
        EXPECT_TRUE(p->GetObject().HasTag("PD"));
        EXPECT_EQ(p->GetObject().Parent(), manager.GetObject().Child("ControlPoints"));
        EXPECT_EQ(p->GetCCPID(), ids[n - 1]);
        EXPECT_EQ(p->MainTEM.Get(), &manager);
        EXPECT_EQ(p->Size_Road, 2);
        EXPECT_EQ(p->PriorCCP.Get(), n > 1 ? Point(n - 1) : nullptr);
        EXPECT_EQ(p->NextCCP.Get(), n < 7 ? Point(n + 1) : nullptr);
        // Spawning forward at the first point, opposite at the dead end, nothing between.
        EXPECT_EQ(p->Spawn_Direction1, n == 1);
        EXPECT_EQ(p->Destroy_Direction2, n == 1);
        EXPECT_EQ(p->Spawn_Direction2, n == 7);
        EXPECT_EQ(p->Destroy_Direction1, n == 7);
    }
    // The curve's points lie evenly between the projectors along a straight.
    EXPECT_NEAR(Point(2)->GetTransform().Position().z, 8, 1e-3f);
    EXPECT_NEAR(Point(6)->GetTransform().Position().y, 2.0f / 3, 1e-3f);
    EXPECT_TRUE(Junctions().empty());
}

TEST_F(RoadTools, ASecondRoadGetsAJunctionWhereItCrossesTheFirstAndKeepsItsOwnLinks) {
    TrafficEditorManage& manager = content::LayTrafficNetwork(
        World::Get(), {{{-40, 0, 0}, {40, 0, 0}}, {{5, 0, -30}, {5, 0, 30}}}, 2);
    ASSERT_EQ(Junctions().size(), 1u);
    Object& junction = Junctions()[0]->GetObject();
    EXPECT_EQ(junction.Parent(), manager.GetObject().Child("TrafficLights"));
    Vec3 at = junction.GetTransform().Position();
    EXPECT_NEAR(at.x, 5, 1e-3f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    EXPECT_EQ(junction.GetTransform().Rotation(), engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(World::Get().FindAllWithTag(SemiUnit::kTriggerTag).size(), 4u);

    // The second road starts open to traffic too, and no link joins the two roads.
    const int firstRoadEnd = 11;  // 80 m: nine points between its two projectors
    CCP* deadEnd = Point(firstRoadEnd);
    CCP* start = Point(firstRoadEnd + 1);
    ASSERT_TRUE(deadEnd && start);
    EXPECT_TRUE(deadEnd->Destroy_Direction1 && deadEnd->Spawn_Direction2);
    EXPECT_TRUE(start->Spawn_Direction1 && start->Destroy_Direction2);
    EXPECT_FALSE(deadEnd->NextCCP);
    EXPECT_FALSE(start->PriorCCP);
}

TEST_F(RoadTools, ARoadThatCrossesOnlyTheSecondRoadGetsItsJunctionThere) {
    content::LayTrafficNetwork(
        World::Get(),
        {{{-40, 0, 0}, {40, 0, 0}}, {{-30, 0, 50}, {30, 0, 50}}, {{10, 0, 30}, {10, 0, 70}}}, 2);
    ASSERT_EQ(Junctions().size(), 1u);
    Vec3 at = Junctions()[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 10, 1e-3f);
    EXPECT_NEAR(at.z, 50, 1e-3f);
}

TEST_F(RoadTools, APieceThatCrossesTheRoadTwiceRecordsTheFirstCrossingInChainOrder) {
    // A road bent like a U, then one straight piece through both of its legs.
    TrafficEditorManage& manager = content::LayTrafficNetwork(
        World::Get(), {{{-20, 0, 10}, {20, 0, 10}, {20, 0, -10}, {-20, 0, -10}}}, 2);
    World& world = World::Get();
    auto place = [&](Vec3 at) -> CCP_Projector2& {
        auto& p = world.CreateObject("Projector").Add<CCP_Projector2>();
        p.Starter(manager, at);
        return p;
    };
    place({0, 0, -30});
    CCP_Projector2& crossing = place({0, 0, 30});
    crossing.Adjust_Semaphore();
    ASSERT_EQ(crossing.SemaphorePos.size(), 1u);
    EXPECT_TRUE(crossing.Add_Semaphore);
    EXPECT_NEAR(crossing.SemaphorePos[0].z, 10, 1e-3f);
    // Apart from the road, nothing is crossed.
    EXPECT_FALSE(crossing.Intersect({30, 30}, {40, 40}));
}

TEST(WinterNetwork, ThePassAndTheVillageStreetMeetAtOneJunctionOnTheFirstRide) {
    content::RegisterTrafficTemplates();
    World::RegisterScene("Pass", content::BuildAlpinePass);
    World::Get().LoadScene("Pass");
    World::Get().Step();
    const auto* road = World::Get().Find(content::kRoadObject)->Get<content::RoadNetwork>();
    ASSERT_TRUE(road->sideRoad);
    auto junctions = Junctions();
    ASSERT_EQ(junctions.size(), 1u);
    auto at = road->Project(junctions[0]->GetTransform().Position());
    EXPECT_TRUE(road->village.Contains(at.distance));
    EXPECT_LT(std::abs(at.offset), 0.5f);
    EXPECT_TRUE(Point(1)->Spawn_Direction1);
    // The first ride is told to stop at red before the junction, which it meets before its
    // last stop; that stop's box stays clear of the crossing.
    content::LevelSet levels = content::LoadWinterLevels(road->Length(), road->halfWidth);
    const content::Ride& first = *content::RidesOf(levels).front();
    auto prompt = std::find_if(first.prompts.begin(), first.prompts.end(),
                               [](auto& p) { return p.name == "FirstTraficSignal"; });
    ASSERT_NE(prompt, first.prompts.end());
    EXPECT_LT(prompt->at, at.distance - content::kJunctionStopLine);
    EXPECT_GT(first.End(), at.distance + content::kJunctionStopLine + road->halfWidth);
    EXPECT_EQ(World::Get().Faults(), 0);
}

TEST_F(RoadTools, ACurveBendsTowardsItsFirstProjectorsArrowNoFurtherThanHalfItsLength) {
    Object& o = World::Get().CreateObject("Manager");
    auto& manager = o.Add<TrafficEditorManage>();
    auto place = [&](Vec3 at) -> CCP_Projector2& {
        auto& p = World::Get().CreateObject("Projector").Add<CCP_Projector2>();
        p.Starter(manager, at);
        return p;
    };
    CCP_Projector2& from = place({0, 0, 0});
    place({0, 0, 20});
    ASSERT_TRUE(from.Line && from.Arrows);
    // Turned towards the new projector, the arrow leaves the curve straight.
    from.Line->Number_Nodes(3);
    EXPECT_NEAR(from.Line->Vertex[1].x, 0, 1e-4f);
    EXPECT_NEAR(from.Line->Vertex[0].z, 5, 1e-4f);
    // Moved 4 m to the right (+x, right of +z), it bends the middle 4 m that way, and the
    // vertices either side of the middle less.
    const std::pair<float, float> arrows[] = {{4, 4}, {-3, -3}, {30, 10}};  // arrow x, apex x
    for (auto [arrow, apex] : arrows) {
        from.Arrows->GetTransform().SetPosition({arrow, 0, 10});
        from.Line->Number_Nodes(3);
        ASSERT_EQ(from.Line->Vertex.size(), 3u);
        EXPECT_NEAR(from.Line->Vertex[1].x, apex, 1e-3f) << arrow;
        EXPECT_NEAR(from.Line->Vertex[0].x, apex * 0.75f, 1e-3f) << arrow;
        EXPECT_NEAR(from.Line->Vertex[2].z, 15, 1e-3f) << arrow;
    }
}

// The older layout: flags of the points' first form, points loose under the manager.
TEST_F(RoadTools, TheMigrationRunsOnceAndTurnsTheOlderFlagsIntoTheirCurrentForm) {
    World& world = World::Get();
    Object& o = world.CreateObject("Manager");
    o.AddTag(TrafficEditorManage::kTag);
    auto& manager = o.Add<TrafficEditorManage>();
    manager.Car_Prefabs = {"PD0", "Cars/None"};
    auto point = [&](int n) -> CCP& {
        Object& p = world.CreateObject(CCP::NameOf(n), &o);
        p.AddTag("PD");
        auto& c = p.Add<CCP>();
        c.Lanes = 0;
        return c;
    };
    CCP& spawnOpposite = point(1);
    spawnOpposite.Spawn_Car = spawnOpposite.Opposite_direct = true;
    CCP& plain = point(2);
    CCP& leave = point(3);
    leave.Destroy_Car = true;
    CCP& spawn = point(4);
    spawn.Spawn_Car = true;
    Object& stray = world.CreateObject("Elsewhere");
    stray.AddTag("PD");
    stray.Add<CCP>().Spawn_Car = true;

    manager.SetUpToDate();
    EXPECT_TRUE(manager.IsUpToDate && manager.IsVersion10926);
    Object* points = o.Child("ControlPoints");
    ASSERT_NE(points, nullptr);
    for (CCP* c : {&spawnOpposite, &plain, &leave, &spawn}) {
        EXPECT_EQ(c->GetObject().Parent(), points);
        EXPECT_EQ(c->Lanes, 1);
        EXPECT_EQ(c->MainTEM.Get(), &manager);
    }
    EXPECT_TRUE(spawnOpposite.Spawn_Direction1 && !spawnOpposite.Spawn_Direction2);
    EXPECT_TRUE(spawn.Spawn_Direction2 && !spawn.Spawn_Direction1);
    EXPECT_TRUE(leave.Destroy_Direction1 && plain.Destroy_Direction2);
    EXPECT_FALSE(plain.Spawn_Direction1 || plain.Spawn_Direction2 || plain.Destroy_Direction1);
    EXPECT_FALSE(stray.Get<CCP>()->Spawn_Direction2) << "a point under another manager";
    EXPECT_EQ(manager.Car_Prefabs_Obj, (std::vector<std::string>{"PD0", ""}));

    // Once up to date, nothing is done again.
    plain.Spawn_Car = true;
    manager.Car_Prefabs.emplace_back("PD0");
    manager.SetUpToDate();
    EXPECT_FALSE(plain.Spawn_Direction1 || plain.Spawn_Direction2);
    EXPECT_EQ(manager.Car_Prefabs_Obj.size(), 2u);
}

}  // namespace
