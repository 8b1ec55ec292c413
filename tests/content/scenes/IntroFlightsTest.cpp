// Every level's intro flight, flown in its real scene: frame by frame the camera keeps clear of
// everything drawn there (the ground, the road, the walls and roof of a tunnel, the bridge, the
// houses, the trees, the level's own things and the vehicle), never crosses any of it between two
// frames, and hands over to the chase camera behind the vehicle, and to the start's chevrons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "content/scenes/WinterPassFixture.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "driving/cameras/CamCollisonWithRay.h"
#include "driving/cameras/LevelCameraControl.h"
#include "driving/cameras/SmoothFollow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/CameraPathAnimator.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

// The corners of the camera's near plane lie this far from it (0.3 m ahead, 60 degrees high,
// 16:9), and a little more keeps a surface from filling the picture.
constexpr float kClearance = 0.6f;
constexpr float kCell = 8;              // metres: the grid the drawn triangles are sorted into
constexpr float kAroundThePath = 20;    // metres beyond the flight's points that are looked at
constexpr int kLongest = 60 * 20;       // frames: no flight takes longer
constexpr float kBehindTheVehicle = 3;  // metres, at least, where the flight ends
constexpr float kHeld = 0.3f;           // metres the vehicle may settle on its start meanwhile
constexpr int kTwoSeconds = 120;        // frames
// Metres the chase camera may stray from its rest while the vehicle settles on its wheels from
// its start marker, 0.6 m over the road: the camera's height follows it with a lag.
constexpr float kStray = 0.5f;

struct Triangle {
    Vec3 a, b, c;
};

/// The closest point of a triangle to `p`.
Vec3 ClosestOnTriangle(Vec3 p, const Triangle& t) {
    const Vec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return t.a;
    const Vec3 bp = p - t.b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return t.b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - t.c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return t.c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1 / (va + vb + vc);
    return t.a + ab * (vb * denom) + ac * (vc * denom);
}

/// Whether the segment from `p` to `q` passes through the triangle.
bool Crosses(Vec3 p, Vec3 q, const Triangle& t) {
    const Vec3 d = q - p, e1 = t.b - t.a, e2 = t.c - t.a;
    const Vec3 h = glm::cross(d, e2);
    const float det = glm::dot(e1, h);
    if (std::abs(det) < 1e-9f) return false;
    const Vec3 s = p - t.a;
    const float u = glm::dot(s, h) / det;
    if (u < 0 || u > 1) return false;
    const Vec3 k = glm::cross(s, e1);
    const float v = glm::dot(d, k) / det;
    if (v < 0 || u + v > 1) return false;
    const float along = glm::dot(e2, k) / det;
    return along >= 0 && along <= 1;
}

/// What is drawn around a flight, sorted into a level grid.
class Drawn {
public:
    Drawn(engine::Vec2 low, engine::Vec2 high) : low(low), high(high) {}

    void Add(const engine::MeshRenderer& renderer) {
        const engine::Mesh& mesh = *renderer.mesh;
        const engine::Mat4& frame = renderer.GetTransform().LocalToWorld();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            auto at = [&](size_t k) {
                return Vec3(frame * engine::Vec4(mesh.positions[mesh.indices[i + k]], 1));
            };
            Triangle t{at(0), at(1), at(2)};
            engine::Vec2 from(std::min({t.a.x, t.b.x, t.c.x}), std::min({t.a.z, t.b.z, t.c.z}));
            engine::Vec2 to(std::max({t.a.x, t.b.x, t.c.x}), std::max({t.a.z, t.b.z, t.c.z}));
            from = glm::max(from, low), to = glm::min(to, high);
            if (from.x > to.x || from.y > to.y) continue;
            const int index = int(triangles.size());
            triangles.push_back(t);
            names.push_back(&renderer.GetObject().Name());
            for (int x = Cell(from.x); x <= Cell(to.x); ++x)
                for (int z = Cell(from.y); z <= Cell(to.y); ++z) cells[{x, z}].push_back(index);
        }
    }

    /// What the camera comes too near or passes through on its way from `p` to `q`, if anything.
    const std::string* Struck(Vec3 p, Vec3 q, float* nearest) {
        ++stamp;
        seen.resize(triangles.size(), 0);
        const std::string* struck = nullptr;
        for (int x = Cell(std::min(p.x, q.x) - kClearance);
             x <= Cell(std::max(p.x, q.x) + kClearance); ++x)
            for (int z = Cell(std::min(p.z, q.z) - kClearance);
                 z <= Cell(std::max(p.z, q.z) + kClearance); ++z) {
                auto found = cells.find({x, z});
                if (found == cells.end()) continue;
                for (int i : found->second) {
                    if (seen[size_t(i)] == stamp) continue;
                    seen[size_t(i)] = stamp;
                    const Triangle& t = triangles[size_t(i)];
                    const float d = glm::length(ClosestOnTriangle(q, t) - q);
                    *nearest = std::min(*nearest, d);
                    if (d < kClearance || Crosses(p, q, t)) struck = names[size_t(i)];
                }
            }
        return struck;
    }

private:
    static int Cell(float v) { return int(std::floor(v / kCell)); }

    engine::Vec2 low, high;
    std::vector<Triangle> triangles;
    std::vector<const std::string*> names;  // of each triangle's object
    std::map<std::pair<int, int>, std::vector<int>> cells;
    std::vector<int> seen;
    int stamp = 0;
};

bool Under(const Object& o, const Object& root) {
    for (const Object* p = &o; p; p = p->Parent())
        if (p == &root) return true;
    return false;
}

struct Level {
    int episode, level;
};

// The scenes as a launch builds them, after the start-up.
class IntroFlights : public WinterPassTest, public ::testing::WithParamInterface<Level> {
protected:
    /// Loads the level of the test and runs until its intro flight has begun.
    LevelCameraControl* Load() {
        UserPrefs::currentEpisode = GetParam().episode;
        UserPrefs::currentLevel = GetParam().level;
        const char* scenes[] = {Constants::SCENE_EPISODE1, Constants::SCENE_EPISODE2,
                                Constants::SCENE_EPISODE3};
        World::Get().LoadScene(scenes[GetParam().episode - 1]);
        for (int i = 0; i < 5; ++i) {
            World::Get().Step();
            if (auto* intro = World::Get().FindOfType<LevelCameraControl>())
                if (intro->animator) return intro;
        }
        return nullptr;
    }

    /// Over `frames` frames, how far the chase camera strays from its place at rest behind the
    /// vehicle, as far back and as high as the limits let it settle on an open road.
    float StrayFromRest(int frames) {
        const Object* camera = World::Get().Find("Main Camera");
        const auto* follow = camera->Get<SmoothFollow>();
        float stray = 0;
        for (int i = 0; i < frames; ++i) {
            World::Get().Step();
            const Vec3 target = SmoothFollow::target->GetTransform().Position();
            const Vec3 off = camera->GetTransform().Position() - target;
            const float back = glm::length(engine::Vec2(off.x, off.z));
            stray = std::max(
                {stray, std::abs(back - CamCollisonWithRay::kRestDistance * follow->viewScale),
                 std::abs(off.y - CamCollisonWithRay::kRestHeight * follow->viewScale)});
        }
        return stray;
    }
};

TEST_P(IntroFlights, KeepClearOfEverythingDrawnAndEndBehindTheVehicle) {
    const auto [episode, level] = GetParam();
    LevelCameraControl* intro = Load();
    ASSERT_TRUE(intro);
    Object& camera = intro->GetObject();
    Object* player = GameManager::Instance().CurrentPlayer();
    ASSERT_NE(player, nullptr);

    // What stands still around the flight: the scenery, the level's own things and the vehicle
    // on its start. The traffic moves and keeps out of the way.
    engine::Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const engine::PathPoint& p : intro->animator->points) {
        low = glm::min(low, engine::Vec2(p.position.x, p.position.z));
        high = glm::max(high, engine::Vec2(p.position.x, p.position.z));
    }
    Drawn drawn(low - kAroundThePath, high + kAroundThePath);
    const Object& root = *camera.Parent();
    int renderers = 0;
    for (const engine::MeshRenderer* r : World::Get().FindAllOfType<engine::MeshRenderer>()) {
        if (!r->mesh || !r->Enabled() || r->layer != 0) continue;
        const Object& o = r->GetObject();
        if (r->isStatic || Under(o, root) || Under(o, *player)) {
            drawn.Add(*r);
            ++renderers;
        }
    }
    ASSERT_GT(renderers, 0);

    // The chevrons off a ride's start are kept for the player: off during the flight, and there
    // for their six seconds once it hands over.
    Object* arrows = camera.Parent()->FindInChildren("StartArrows");
    if (arrows) {
        EXPECT_FALSE(arrows->ActiveSelf());
    }

    float nearest = std::numeric_limits<float>::max();
    Vec3 before = camera.GetTransform().Position();
    int frames = 0;
    for (; !intro->isAnimationEnded && frames < kLongest; ++frames) {
        const Vec3 at = camera.GetTransform().Position();
        if (const std::string* struck = drawn.Struck(before, at, &nearest)) {
            ADD_FAILURE() << "the camera meets \"" << *struck << "\" at frame " << frames << ", ("
                          << at.x << ", " << at.y << ", " << at.z << ")";
            break;
        }
        before = at;
        World::Get().Step();
    }
    ASSERT_TRUE(intro->isAnimationEnded);
    EXPECT_EQ(engine::Camera::Main(), World::Get().Find("Main Camera")->Get<engine::Camera>());
    // The vehicle's start: the level's own marker where it has one, else the lane's.
    Object* start = World::Get().Find("StartMarker");
    if (!start) start = World::Get().Find("CarPos");
    ASSERT_NE(start, nullptr);
    const Vec3 end = before - start->GetTransform().Position();
    EXPECT_LT(glm::dot(end, start->GetTransform().Forward()), -kBehindTheVehicle);
    // The brake held the vehicle on its start meanwhile.
    const Vec3 moved = player->GetTransform().Position() - start->GetTransform().Position();
    EXPECT_LT(glm::length(engine::Vec2(moved.x, moved.z)), kHeld);
    std::printf("level %d of episode %d: %d frames, nearest %.2f m\n", level, episode, frames,
                nearest);
    // The chase camera takes over where the flight ends and stays there.
    EXPECT_LT(StrayFromRest(kTwoSeconds), kStray);
    if (arrows) {
        EXPECT_TRUE(arrows->ActiveSelf()) << "two seconds after the flight";
    }
}

// As the playtest's "level" starts a level: the flight skipped at once, as at a touch.
TEST_P(IntroFlights, SkippedTheChaseCameraShowsTheVehicleFromRestFromTheFirstFrame) {
    ASSERT_TRUE(Load());
    ASSERT_TRUE(LevelCameraControl::SkipIntro());
    EXPECT_LT(StrayFromRest(kTwoSeconds), kStray);
}

std::vector<Level> EveryLevel() {
    std::vector<Level> levels;
    for (int episode = 1; episode <= 3; ++episode)
        for (int level = 1; level <= Constants::levelsPerEpisode; ++level)
            levels.push_back({episode, level});
    return levels;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, IntroFlights, ::testing::ValuesIn(EveryLevel()),
                         [](const ::testing::TestParamInfo<Level>& param) {
                             return "Episode" + std::to_string(param.param.episode) + "Level" +
                                    std::to_string(param.param.level);
                         });

}  // namespace
