// The pass's road file is checked on loading, and the world built from it holds a car on the
// road and keeps it on the mountain with rails on the valley side. Pictures of it are saved to
// be looked at, with what one view costs.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/CollisionLayers.h"
#include "content/worlds/AlpinePass.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadNetwork.h"
#include "content/worlds/SummerValley.h"
#include "content/worlds/WorldBuilder.h"
#include "driving/effects/WorldEffects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Json.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;

// The smallest design the tests need. Its three points span about 200 m, and the places lie on it
// at 10 to 50, 60 to 80, 90 to 130 and 140 to 170 m. The faults below are made by replacing pieces
// of this very text, so its spacing and wording must match theirs.
constexpr const char* kSmallRoad = R"({
  "name": "Test", "seed": 3, "roadWidth": 8,
  "mountain": {"uphill": [0, 1], "slope": 0.3},
  "places": {"village": {"at": 10, "length": 40}, "bridge": {"at": 60, "length": 20},
             "lake": {"at": 90, "length": 40}, "tunnel": {"at": 140, "length": 30}},
  "points": [[0, 0, 0], [100, 2, 0], [200, 4, 10]]
})";

TEST(RoadDesign, ReadsTheDesignAndNamesTheFileAndKeyOfEveryFault) {
    content::RoadDesign d = content::ParseRoadDesign(kSmallRoad, "small.json");
    EXPECT_EQ(d.points.size(), 3u);
    EXPECT_FLOAT_EQ(d.roadWidth, 8);
    EXPECT_FLOAT_EQ(d.tunnel.End(), 170);

    // One fault: the first occurrence of `from` in the small road is replaced by `to`, and an
    // empty `to` removes the key.
    struct Case {
        const char* from;
        const char* to;
        const char* where;  // what the message must name
    };
    // Some faults show only against the rest of the design: a tunnel of 30 m placed at 190 ends at
    // 220, past the end of the road. A waterfall is optional, as the small road has none and still
    // loads, but one that is given is checked like the others. Indices in messages count from
    // zero, so points[1] is the second point.
    const Case cases[] = {
        {R"("roadWidth": 8,)", "", "small.json: roadWidth is missing"},
        {R"("roadWidth": 8)", R"("roadWidth": -8)", "small.json: roadWidth"},
        {R"("roadWidth": 8)", R"("roadWidth": "wide")", "small.json: roadWidth"},
        {R"([100, 2, 0])", R"([100, 2])", "small.json: points[1]"},
        {R"("slope": 0.3)", R"("slope": 0)", "small.json: mountain.slope"},
        {R"("at": 140)", R"("at": 190)", "small.json: places.tunnel"},
        {R"("lake": {"at": 90, "length": 40},)", "", "small.json: places.lake is missing"},
        {R"("length": 20)", R"("length": 2)", "small.json: places.bridge.length"},
        {R"("tunnel": {"at": 140, "length": 30})",
         R"("tunnel": {"at": 140, "length": 30}, "waterfall": {"at": 190, "length": 20})",
         "small.json: places.waterfall"},
    };
    for (const Case& c : cases) {
        std::string text = kSmallRoad;
        size_t at = text.find(c.from);
        // Stops at a case whose text no longer occurs in the small road; the replacement at that
        // position would throw an error of its own.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        try {
            content::ParseRoadDesign(text, "small.json");
            // Reached when the parser let the fault through.
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const engine::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos)
                << e.what() << " does not name " << c.where;
        }
    }
    EXPECT_THROW(content::LoadRoadDesign("/nonexistent/road.json"), engine::JsonError);
}

/// A world built from a road, loaded as a scene of its own.
class RoadWorld : public ::testing::Test {
protected:
    // Shared set-up of both roads. The physics joins the world before the scene is loaded, and the
    // road is looked up after the first step. A failed assertion here also keeps the test's body
    // from running, so the tests can use `road` without checking it.
    void Load(void (*build)(engine::World&)) {
        engine::World::Get().AddSystem(&physics);
        engine::World::RegisterScene("Road world", build);
        engine::World::Get().LoadScene("Road world");
        engine::World::Get().Step();
        road = engine::World::Get().Find(content::kRoadObject)->Get<content::RoadNetwork>();
        ASSERT_NE(road, nullptr);
    }
    // Runs after a failed body too, so faults the world counted on the way are reported with it.
    void TearDown() override { EXPECT_EQ(engine::World::Get().Faults(), 0); }

    // The starting values lie far outside any height of a road, so the first station replaces
    // both.
    struct Climb {
        float highest = -1e9f, lowest = 1e9f, steepest = 0;
    };
    /// Checks every station that the road surface lies under the road, across its width, and
    /// measures how it climbs.
    Climb ExpectTheRoadHoldsACarAtEveryStation() const;

    // Places are in metres along the road. Entries that give just a name and a place take the view
    // from 3.2 m up, looking 18 m ahead.
    struct Shot {
        const char* name;
        float along;
        float above = 3.2f;  // metres over the road
        float ahead = 18;    // where it looks
    };
    /// Pictures from behind and above the road, saved as `prefix`-name.png, with what each costs.
    void Pictures(const std::string& prefix, const std::vector<Shot>& shots) const;

    engine::Physics physics;
    // Belongs to an object of the loaded scene; the fixture just points to it.
    content::RoadNetwork* road = nullptr;
};

class AlpinePass : public RoadWorld {
protected:
    void SetUp() override { Load(content::BuildAlpinePass); }
};

class SummerValley : public RoadWorld {
protected:
    void SetUp() override { Load(content::BuildSummerValley); }
};

constexpr float kStation = 50;  // metres between the places that are checked

RoadWorld::Climb RoadWorld::ExpectTheRoadHoldsACarAtEveryStation() const {
    Climb climb;
    // Starts at 0 and stops short of the end: a road of 6000 m has 120 stations, the last at 5950.
    for (float s = 0; s < road->Length(); s += kStation) {
        content::RoadSample r = road->At(s);
        climb.highest = std::max(climb.highest, r.position.y);
        climb.lowest = std::min(climb.lowest, r.position.y);
        // For a forward of length 1 its y is the climb per metre driven, so the tests' limit of
        // 0.11 means 11 m in 100 m. The absolute value treats downhill alike.
        climb.steepest = std::max(climb.steepest, std::abs(r.forward.y));
        // Fractions of the half width: on a road 8 m wide the outer probes stand 3.2 m from the
        // centre line.
        for (float across : {-0.8f, 0.0f, 0.8f}) {
            Vec3 above = r.position + r.right * (across * road->halfWidth) + Vec3(0, 2, 0);
            engine::RaycastHit hit;
            // The ray starts 2 m over the road and is 4 m long, so it also finds a surface up to 2
            // m too low, which the height check then reports. Starting this low keeps it clear of
            // whatever hangs higher over the road.
            if (!engine::Physics::Raycast(above, {0, -1, 0}, 4, hit)) {
                ADD_FAILURE() << "nothing under the road at " << s << " m";
                // Without a hit there is no object to look at below.
                continue;
            }
            // The ray reports what it meets first, so terrain or scenery poking through the
            // surface fails here.
            EXPECT_TRUE(hit.object->HasTag(content::kRoadTag))
                << "under the road at " << s << " m lies " << hit.object->Name();
            // Compared with the height of the centre line for the outer probes too, so the
            // tolerance has to cover any fall of the surface towards its sides.
            EXPECT_NEAR(hit.point.y, r.position.y, 0.4f) << "at " << s << " m";
        }
    }
    return climb;
}

/// Remembers the first thing tagged as an obstacle that its body hits.
class HitRecorder : public engine::Behaviour {
public:
    // Empty as long as no obstacle was hit. Later obstacles do not replace the first, and touching
    // the road or the ground leaves no mark.
    std::string hit;

private:
    void OnCollisionEnter(const engine::Collision& c) override {
        if (hit.empty() && c.object && c.object->HasTag(content::kObstacleTag))
            hit = c.object->Name();
    }
};

TEST_F(AlpinePass, IsLongAndClimbsAndTheRoadHoldsACarAtEveryStation) {
    EXPECT_GT(road->Length(), 6000);
    Climb climb = ExpectTheRoadHoldsACarAtEveryStation();
    EXPECT_GT(climb.highest - climb.lowest, 300) << "the pass hardly climbs";
    EXPECT_LT(climb.steepest, 0.11f) << "steeper than a bus can climb";
}

// The valley road is long enough for twelve levels, rises gently out of the valley, and holds a
// car everywhere; no facet of its scenery is snow.
TEST_F(SummerValley, IsLongAndGentleAndTheRoadHoldsACarAtEveryStation) {
    EXPECT_GT(road->Length(), 6800);
    Climb climb = ExpectTheRoadHoldsACarAtEveryStation();
    // The same 300 m that the pass must exceed is the ceiling here.
    EXPECT_LT(climb.highest - climb.lowest, 300) << "a valley road, not a pass";
    EXPECT_LT(climb.steepest, 0.11f) << "steeper than a bus can climb";
    for (const char* place : {"Scenery", "Horizon"}) {
        // Counts the stored colours of every mesh below the place, not its objects, so one large
        // mesh weighs as much as its share of colours.
        size_t snowy = 0, all = 0;
        std::vector<engine::MeshRenderer*> renderers;
        engine::World::Get().Find(place)->GetAllInChildren(renderers);
        for (auto* renderer : renderers)
            for (const uint32_t packed : renderer->mesh->colors) {
                const engine::Vec4 c = engine::UnpackStraight(packed);
                ++all;
                // Snow is bluer than the cream of the edge lines (blue 0.92, 235 of 255).
                snowy += c.x > 0.85f && c.y > 0.88f && c.z > 0.93f;
            }
        EXPECT_GT(all, 0u) << place;
        // A few near-white colours are tolerated: among 100,000 fewer than 200 may look like snow.
        EXPECT_LT(double(snowy), 0.002 * double(all)) << "snow in the " << place;
    }
}

TEST_F(AlpinePass, RailsStandOnTheValleySideAndALedgeBelowItCatchesAFall) {
    // Counted per side of the road, so that the end of the test can tell whether both kinds of
    // slope were met at all.
    int valleyStations = 0, mountainStations = 0;
    for (float s = kStation; s < road->Length() - kStation; s += kStation) {
        // Tunnel and bridge are left out with a margin of 10 m, as the rule of valley side and
        // mountain side is for the open road.
        if (road->tunnel.Contains(s, 10) || road->bridge.Contains(s, 10)) continue;
        content::RoadSample r = road->At(s);
        // Where the side road leaves, the road has neither rail nor mountain beside it.
        if (road->sideRoad) {
            float middle = road->sideRoad->Length() / 2;
            // The side road's middle, projected onto the main road, gives the place where the two
            // meet. Stations less than 30 m from it are skipped, which at 50 m spacing is one or
            // two.
            float crossing = road->Project(road->sideRoad->At(middle).position).distance;
            if (std::abs(s - crossing) < 30) continue;
        }
        for (float side : {-1.0f, 1.0f}) {
            Vec3 out = r.right * side;
            // What lies beyond the verge, seen from above.
            engine::RaycastHit ground;
            // Looks down from 40 m over the road, 25 m past its edge. The ray of 120 m reaches 80
            // m below the road; where it finds nothing, that side is skipped. The catching ledge
            // is masked out, or it would be taken for the valley floor and hide the real drop.
            Vec3 beyond = r.position + out * (road->halfWidth + 25) + Vec3(0, 40, 0);
            if (!engine::Physics::Raycast(beyond, {0, -1, 0}, 120, ground,
                                          ~(1u << content::kEdgeCatchLayer)))
                continue;
            // Positive towards the valley: a road at 100 m over ground at 88 m drops 12 m, while
            // ground at 105 m gives -5 and is the mountain. Between -3 and 5 m the side counts as
            // neither.
            float drop = r.position.y - ground.point.y;
            // Beyond the road the mountain is marked, so that leaving the road can be told.
            EXPECT_TRUE(ground.object->HasTag(content::kOffroadTag))
                << ground.object->Name() << " beyond the verge at " << s << " m";
            engine::RaycastHit rail;
            Vec3 from = r.position + Vec3(0, 0.6f, 0);
            // Fired sideways from the centre line at 0.6 m height and ending 1 m past the edge.
            // The rail must be the first thing met, so an object standing in front of it counts as
            // no rail.
            bool hit = engine::Physics::Raycast(from, out, road->halfWidth + 1, rail) &&
                       rail.object->HasTag(content::kRailTag);
            if (drop > 5) {
                ++valleyStations;
                EXPECT_TRUE(hit) << "no rail on the valley side at " << s << " m, " << drop
                                 << " m drop";
                // Whatever goes over the edge there lands on something it has crashed into.
                engine::RaycastHit below;
                // Only the ledge's layer is tested, so the hillside cannot stand in for it. From 1
                // m over the road the ray reaches 19 m below it, 12 m out from the edge.
                Vec3 over = r.position + out * (road->halfWidth + 12) + Vec3(0, 1, 0);
                EXPECT_TRUE(engine::Physics::Raycast(over, {0, -1, 0}, 20, below,
                                                     1u << content::kEdgeCatchLayer) &&
                            below.object->HasTag(content::kObstacleTag))
                    << "nothing catches a fall at " << s << " m";
            } else if (drop < -3) {
                ++mountainStations;
                // Goes by the object's name, so something else tagged as a rail may stand on the
                // mountain side.
                EXPECT_FALSE(hit && rail.object->Name() == "Rail")
                    << "a rail on the mountain side at " << s << " m";
            }
        }
    }
    // Stations can be skipped above for several reasons; these minimums keep the test from passing
    // with hardly anything checked.
    EXPECT_GT(valleyStations, 20);
    EXPECT_GT(mountainStations, 20);
}

TEST_F(AlpinePass, AVehicleOverTheValleyEdgeHitsAnObstacleAndOneOnTheRoadDoesNot) {
    // The first open stretch with a deep drop on its right.
    float at = -1;
    // Searches in steps of 10 m and ends at the first match, as `at` is then no longer negative.
    // The probe is the one used for the rails, but on the right side alone and asking for more
    // than 8 m of drop.
    for (float s = 200; s < road->Length() && at < 0; s += 10) {
        if (road->tunnel.Contains(s, 30) || road->bridge.Contains(s, 30)) continue;
        content::RoadSample r = road->At(s);
        engine::RaycastHit ground;
        Vec3 beyond = r.position + r.right * (road->halfWidth + 25) + Vec3(0, 40, 0);
        if (engine::Physics::Raycast(beyond, {0, -1, 0}, 120, ground,
                                     ~(1u << content::kEdgeCatchLayer)) &&
            r.position.y - ground.point.y > 8)
            at = s;
    }
    ASSERT_GT(at, 0);
    content::RoadSample r = road->At(at);
    struct Case {
        const char* where;
        float offset;  // metres right of the centre line
        bool crashes;
    };
    // Both cars start at the same place along the road and differ only in their offset. With a
    // half width of 4 m they would be 16 m and 2 m right of the centre line.
    for (Case c : {Case{"over the edge", road->halfWidth + 12, true},
                   Case{"on the road", road->halfWidth / 2, false}}) {
        SCOPED_TRACE(c.where);
        engine::Object& car = engine::World::Get().CreateObject("Car");
        car.GetTransform().SetPosition(r.position + r.right * c.offset + Vec3(0, 1.5f, 0));
        car.Add<engine::RigidBody>().mass = 1200;
        car.Add<engine::BoxCollider>().size = {1.8f, 1.4f, 4.4f};
        auto& recorder = car.Add<HitRecorder>();
        // Two seconds at 60 steps each: time to fall onto the ledge, or to settle on the road.
        for (int i = 0; i < 120; ++i) engine::World::Get().Step();
        EXPECT_EQ(!recorder.hit.empty(), c.crashes) << recorder.hit;
        // The recorder belongs to the car, so it is read before this. The step afterwards lets the
        // car go before the next one is placed.
        engine::World::Get().Destroy(car);
        engine::World::Get().Step();
    }
}

// Not a check of speed: pictures from behind and above the road at its landmarks, and what
// one view costs, to be looked at.
void RoadWorld::Pictures(const std::string& prefix, const std::vector<Shot>& shots) const {
    testing_support::Offscreen drawing;
    engine::Renderer& renderer = drawing.renderer;
    engine::Object* camera = engine::World::Get().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    for (const Shot& shot : shots) {
        content::RoadSample r = road->At(shot.along);
        // The camera looks at a point further along the road and not along its own direction, so
        // in a bend the view turns with the road.
        content::RoadSample ahead = road->At(shot.along + shot.ahead);
        camera->GetTransform().SetPosition(r.position - r.forward * 7.0f + Vec3(0, shot.above, 0));
        camera->GetTransform().LookAt(ahead.position + Vec3(0, 1.2f, 0));
        // Half a second passes with the camera in its new place before anything is drawn.
        for (int i = 0; i < 30; ++i) engine::World::Get().Step();
        // An untimed picture first, so that work done once for a new view stays out of the
        // averages.
        renderer.Draw(engine::World::Get(), nullptr);
        // Gives the mean milliseconds of five draws, so 50 ms in all are reported as 10. It leaves
        // the shadow setting as it was last asked for.
        auto timed = [&](bool shadows) {
            constexpr int kTimed = 5;
            renderer.shadows = shadows;
            auto begin = std::chrono::steady_clock::now();
            for (int i = 0; i < kTimed; ++i) renderer.Draw(engine::World::Get(), nullptr);
            std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - begin;
            return took.count() / kTimed;
        };
        // Initialised from left to right, so the shadowed draws come last; the captured picture
        // and the statistics below are therefore those with shadows.
        double plain = timed(false), shadowed = timed(true);
        engine::Image picture = renderer.Capture();
        const engine::RenderStats& stats = renderer.Stats();
        std::printf("%-9s %6.0f m: %6d triangles, %4d draws, %5.1f ms, %5.1f ms with shadows\n",
                    shot.name, shot.along, stats.triangles, stats.drawCalls, plain, shadowed);
        EXPECT_TRUE(engine::SavePng(
            picture, std::string(VELMONTRA_SHOT_DIR) + "/" + prefix + "-" + shot.name + ".png"));
    }
}

TEST_F(AlpinePass, PicturesAlongThePass) {
    float hairpin = 0, sharpest = 0;
    // Keeps 30 m from both ends, as each place is judged by the road 30 m before and after it.
    for (float s = 30; s < road->Length() - 30; s += 5) {
        float turn = glm::dot(road->At(s - 30).forward, road->At(s + 30).forward);
        // The product is near 1 on a straight, 0 after a right angle and near -1 after a full turn
        // back. Starting from 0, only bends of more than 90 degrees count: one with -0.9 replaces
        // one with -0.5.
        if (-turn > sharpest) sharpest = -turn, hairpin = s;
    }
    // Most views start some way before their landmark, so that it lies ahead. The camera itself
    // stands another 7 m back: the hairpin is seen from about 47 m before it.
    Pictures("pass", {{"start", 20},
                      {"hairpin", hairpin - 40},
                      {"village", road->village.Middle() - 60},
                      {"bridge", road->bridge.at - 30, 9, 45},
                      {"lake", road->lake.at, 16, 70},
                      {"tunnel", road->tunnel.at - 30},
                      {"top", road->Length() - 200}});
}

// The windmill on the first farmstead turns its sails about their hub, which faces the road.
TEST_F(SummerValley, TheWindmillTurnsItsSailsFacingTheRoad) {
    engine::World& world = engine::World::Get();
    engine::Object* sails = world.Find("WindmillSails");
    ASSERT_NE(sails, nullptr);
    ASSERT_NE(sails->Get<RotateObject>(), nullptr);
    engine::Transform& hub = sails->GetTransform();
    content::RoadSample nearest = road->At(road->path->Project(hub.Position()).distance);
    Vec3 towardsRoad = nearest.position - hub.Position();
    // The difference in height is dropped, so the hub is judged by its compass direction alone.
    towardsRoad.y = 0;
    // A product over 0.9 allows about 25 degrees to either side.
    EXPECT_GT(glm::dot(hub.Forward(), glm::normalize(towardsRoad)), 0.9f);

    const engine::Quat before = hub.LocalRotation();
    for (int i = 0; i < 60; ++i) world.Step();
    // A second's turn, backwards about the hub's own axis; the hub itself stays put.
    const engine::Quat turn = glm::inverse(before) * hub.LocalRotation();
    // 45 degrees in 60 steps is 0.75 degrees a step. The angle comes without a sign; the direction
    // shows in the axis below.
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45, 0.5f);
    EXPECT_NEAR(glm::axis(turn).z, -1, 1e-3f);

    testing_support::Offscreen drawing;
    engine::Object* camera = world.FindWithTag("MainCamera");
    camera->GetTransform().SetPosition(nearest.position - nearest.forward * 12.0f + Vec3(0, 3, 0));
    camera->GetTransform().LookAt(hub.Position() - Vec3(0, 4, 0));
    drawing.renderer.Draw(world, nullptr);
    EXPECT_TRUE(engine::SavePng(drawing.renderer.Capture(),
                                std::string(VELMONTRA_SHOT_DIR) + "/valley-windmill.png"));
}

TEST_F(SummerValley, PicturesAlongTheValley) {
    // Farms, waterfall and forest are given as fixed distances and do not move with the road's
    // design, whereas village, lake, gorge and tunnel follow its stretches.
    Pictures("valley", {{"start", 20},
                        {"farms", 520, 6, 40},
                        {"village", road->village.Middle() - 60},
                        {"lake", road->lake.at, 16, 70},
                        {"waterfall", 3070, 5, 40},
                        {"gorge", road->bridge.at - 30, 9, 45},
                        {"forest", 4300},
                        {"tunnel", road->tunnel.at - 30},
                        {"end", road->Length() - 200}});
}

}  // namespace
