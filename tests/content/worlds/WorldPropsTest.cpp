// What the three worlds stand beside their roads stands on the ground and clear of every road,
// and the town's streets have no guard rails: those are for the mountain's drops; by one of the
// town's first shops a sign turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/worlds/AlpinePass.h"
#include "content/worlds/FoothillTown.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/SummerValley.h"
#include "content/worlds/WorldBuilder.h"
#include "core/AssetFolder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace {

using content::WorldBuilder;
using engine::Vec3;
using Prop = WorldBuilder::Prop;

// Runs its test once for each road design file named by the parameter. SetUp builds the whole
// world from that design and gathers the centre lines of its roads; the test then measures the
// builder's props against them, and TearDown fails the test if the world counted a fault on the
// way.
class WorldProps : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        engine::World::Get().AddSystem(&physics);
        builder = std::make_unique<WorldBuilder>(
            engine::World::Get(), content::LoadRoadDesign(AssetFolder::File(GetParam())));
        content::BuildRoadWorld(engine::World::Get(), *builder, 600);
        // These are plain pointers to paths the builder gives out, so they are good only while
        // builder lives. A side path and cross streets are added where the design has them; a road
        // left out here would go unmeasured.
        roads.push_back(&builder->Path());
        if (builder->SidePath()) roads.push_back(builder->SidePath().get());
        for (const auto& street : builder->CrossStreets()) roads.push_back(street.get());
    }
    void TearDown() override { EXPECT_EQ(engine::World::Get().Faults(), 0); }

    /// Level metres from `p` to the nearest road's centre line.
    float FromRoads(Vec3 p) const {
        float nearest = 1e9f;
        for (const content::RoadPath* road : roads) {
            // Project gives the distance along the road, and At turns that into a point of the
            // centre line. Height is then dropped, so a prop high on a slope gains no clearance
            // from it: a difference of (3, 10, 4) counts as 5 m, not about 11.
            Vec3 d = road->At(road->Project(p).distance).position - p;
            nearest = std::min(nearest, glm::length(engine::Vec2(d.x, d.z)));
        }
        return nearest;
    }

    engine::Physics physics;
    std::unique_ptr<WorldBuilder> builder;
    std::vector<const content::RoadPath*> roads;
};

TEST_P(WorldProps, EveryPropStandsOnTheGroundAndClearOfTheRoads) {
    const float half =
        engine::World::Get().Find(content::kRoadObject)->Get<content::RoadNetwork>()->halfWidth;
    // Added to the half width because clearance is measured from the centre line: with a half
    // width of 4 m a lamp must stand 5.3 m out and a tree 9.3 m.
    constexpr float kShoulder = 1.3f, kVerge = 4;
    struct Rule {
        Prop what;
        const char* name;
        float clear;    // metres from a centre line, at least
        bool onGround;  // its foot within a few centimetres of what is underfoot
    };
    const Rule rules[] = {
        {Prop::Tree, "tree", half + kShoulder + kVerge, true},
        {Prop::Lamp, "lamp", half + kShoulder, true},
        {Prop::Post, "sign", half + kShoulder, true},
        {Prop::Boulder, "boulder", half + kShoulder + 2, true},
        {Prop::House, "house", half + kShoulder + 7, false},  // on a plinth down to the ground
    };
    // Counts the props each rule was applied to, by the rule's index, so that a world without such
    // props cannot pass by having nothing to check.
    int seen[std::size(rules)] = {};
    for (const WorldBuilder::Placed& p : builder->Props()) {
        for (size_t k = 0; k < std::size(rules); ++k) {
            const Rule& rule = rules[k];
            if (rule.what != p.what) continue;
            ++seen[k];
            float clear = FromRoads(p.base);
            EXPECT_GE(clear, rule.clear) << "a " << rule.name << " at " << p.base.x << ", "
                                         << p.base.z << " stands " << clear << " m from a road";
            if (rule.onGround) {
                EXPECT_NEAR(p.base.y, builder->SurfaceAt(p.base), 0.05f)
                    << "a " << rule.name << " at " << p.base.x << ", " << p.base.z;
            }
        }
    }
    for (size_t k = 0; k < std::size(rules); ++k)
        EXPECT_GT(seen[k], 0) << "no " << rules[k].name << " in " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldProps,
                         ::testing::Values(content::kAlpineRoad, content::kSummerRoad,
                                           content::kTownRoad),
                         [](const ::testing::TestParamInfo<const char*>& world) {
                             std::string name = world.param;
                             // Cuts off the first six characters and everything from the first
                             // dot, since gtest takes only letters, digits and underscores in a
                             // test name: for abcde/xyz.txt the dot is at 9, so 3 characters are
                             // kept, xyz.
                             return name.substr(6, name.find('.') - 6);
                         });

TEST(FoothillTown, ItsStreetsHaveNoGuardRails) {
    engine::Physics physics;
    engine::World::Get().AddSystem(&physics);
    content::BuildFoothillTown(engine::World::Get());
    const auto* road = engine::World::Get().Find(content::kRoadObject)->Get<content::RoadNetwork>();
    std::vector<engine::BoxCollider*> rails;
    engine::World::Get().Find("Rails")->GetAllInChildren(rails);
    ASSERT_FALSE(rails.empty()) << "the highway out of town has its rails";
    for (const auto* rail : rails) {
        // The rail's place is turned into metres along the road, the measure in which the village
        // range is asked.
        float along = road->Project(rail->GetObject().GetTransform().Position()).distance;
        EXPECT_FALSE(road->village.Contains(along)) << "a rail in the streets at " << along << " m";
    }
    EXPECT_EQ(engine::World::Get().Faults(), 0);
}

// In front of a shop where the town begins a lit sign turns on its post, beside the street.
TEST(FoothillTown, ASignTurnsInFrontOfAShopWhereTheTownBegins) {
    engine::World& world = engine::World::Get();
    content::BuildFoothillTown(world);
    const auto* road = world.Find(content::kRoadObject)->Get<content::RoadNetwork>();
    engine::Object* sign = world.Find("StreetSign");
    ASSERT_NE(sign, nullptr);
    const Vec3 at = sign->GetTransform().Position();
    const auto on = road->Project(at);
    EXPECT_LT(on.distance, road->village.at + 160) << "where the town begins";
    // The offset is compared without its sign, so either side of the street will do. With a half
    // width of 4 m the sign must stand between 4 and 10 m from the centre line.
    EXPECT_GT(std::abs(on.offset), road->halfWidth) << "off the road";
    EXPECT_LT(std::abs(on.offset), road->halfWidth + 6) << "in sight of the street";
    const float yaw = sign->GetTransform().EulerAngles().y;
    for (int i = 0; i < 60; ++i) world.Step();
    EXPECT_GT(std::abs(sign->GetTransform().EulerAngles().y - yaw), 10.0f) << "it turns";
    EXPECT_EQ(world.Faults(), 0);
}

}  // namespace
