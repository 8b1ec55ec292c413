/*
 * Reads and builds two kinds of level, a drive through a row of rings and a drive past barriers to
 * one ring at the finish. The readers turn a JSON entry into a plan that holds only distances
 * along the road, and the plan's Build later turns these into positions and headings on the site's
 * road. Both plans set their rings through BuildRingRow, which also fills the list that
 * RingsControl works from. The fire button is made apart from the plans and needs a HUD that
 * already stands in the world.
 */
#include "content/modes/ModeKinds.h"

#include <cmath>

#include "content/levels/Lessons.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelJson.h"
#include "content/levels/RideDesign.h"
#include "content/modes/ModeModels.h"
#include "content/screens/Kit.h"
#include "content/worlds/RoadPath.h"
#include "driving/rings/Missiles.h"
#include "driving/rings/RingCourse.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Json.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/OutOfMissile.h"

namespace content {
namespace {

using engine::Json;
using engine::Object;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using namespace levels_json;

constexpr float kRingLift = 0.35f;  // the ring's tube clear of the road
constexpr float kFireSize = 10 * kit::kGrid;

/// The right lane's middle at a distance along the road.
Vec3 LaneAt(const LevelSite& site, float along) {
    // The sample lies on the centre line and halfWidth reaches from there to the kerb, so half of
    // it is the lane's middle: 2 m to the right for a halfWidth of 4.
    RoadSample s = site.road.At(along);
    return s.position + s.right * (site.halfWidth / 2);
}

class RingsPlan : public LevelPlan {
public:
    std::vector<float> rings;

    std::vector<float> Goals() const override { return rings; }
    void Build(const LevelSite& site, Object& root) const override {
        std::vector<std::pair<Vec3, float>> places;
        for (float d : rings)
            places.emplace_back(LaneAt(site, d), engine::YawTowards(site.road.At(d).forward));
        BuildRingRow(site.world, root, places);
    }
};

// The barriers and then the finish are the goals, in driving order. The finish is built as a row
// of one ring, which gives it the last ring's material.
class MissilesPlan : public LevelPlan {
public:
    std::vector<float> barriers;
    float finish = 0;
    std::vector<RidePrompt> prompts;  // the lesson's
    Lessons lessons;

    std::vector<float> Goals() const override {
        std::vector<float> goals = barriers;
        // Goes last without sorting, since ReadMissiles requires the finish to lie beyond the last
        // barrier.
        goals.push_back(finish);
        return goals;
    }
    void Build(const LevelSite& site, Object& root) const override {
        LevelBuilder builder(site.world, site.road, site.halfWidth);
        for (const RidePrompt& prompt : prompts) builder.Prompt(root, prompt);
        // Shared with BuildLessons, so that a lesson's barrier has the same build and the same
        // kerb-to-kerb width as the level's own. It captures by reference and is valid only while
        // Build runs.
        auto barrier = [&](float d) -> Object& {
            RoadSample s = site.road.At(d);
            return BuildBarrier(site.world, root, s.position, engine::YawTowards(s.forward),
                                2 * site.halfWidth);
        };
        for (float d : barriers) barrier(d);
        BuildLessons(builder, root, lessons, barrier);
        BuildRingRow(site.world, root,
                     {{LaneAt(site, finish), engine::YawTowards(site.road.At(finish).forward)}});
    }
};

/// Distances after the start and in order, each at least `gap` beyond the one before.
std::vector<float> Row(const Json& entry, std::string_view key, const LevelHead& head,
                       const LevelRules& rules, float gap) {
    std::vector<float> out;
    EachOf(entry, key, [&](const Json& d) {
        // With a start of 100 and a gap of 15 the first distance must be at least 115; if it is
        // 130, the next must be at least 145.
        float from = out.empty() ? head.start + gap : out.back() + gap;
        out.push_back(Along(d, from, rules.roadLength));
    });
    // An empty row is refused here because ReadMissiles goes on to take the last barrier.
    if (out.empty()) Reject(entry, std::string("needs \"") + std::string(key) + "\"");
    return out;
}

constexpr float kRingGap = 15, kBarrierGap = 30;

std::unique_ptr<LevelPlan> ReadRings(const Json& entry, const LevelHead& head,
                                     const LevelRules& rules) {
    auto plan = std::make_unique<RingsPlan>();
    plan->rings = Row(entry, "rings", head, rules, kRingGap);
    return plan;
}

std::unique_ptr<LevelPlan> ReadMissiles(const Json& entry, const LevelHead& head,
                                        const LevelRules& rules) {
    auto plan = std::make_unique<MissilesPlan>();
    plan->barriers = Row(entry, "barriers", head, rules, kBarrierGap);
    // The order of reading matters: the finish is bounded by the last barrier, so 400 there means
    // 430 or more here, and the prompts and lessons are then bounded by the finish.
    plan->finish = Along(entry["finish"], plan->barriers.back() + kBarrierGap, rules.roadLength);
    plan->prompts = ReadPrompts(entry, head.start, plan->finish);
    plan->lessons = ReadLessons(entry, head.start, plan->finish);
    return plan;
}

}  // namespace

const LevelKind& RingsLevelKind() {
    static const LevelKind kind{"rings", VehicleControl::Generic, {}, ReadRings};
    return kind;
}

// The name "btnFire" is repeated in AddFireButtonIfUsed and as the button's own name in
// AddFireButton; change them together.
const LevelKind& MissilesLevelKind() {
    // The barriers close the road both ways, so no traffic drives there.
    static const LevelKind kind{
        "missiles", VehicleControl::Generic, {"btnFire"}, ReadMissiles, false};
    return kind;
}

// Places must come in driving order, as the rings are numbered and listed in that order. An empty
// list leaves a course without rings.
void BuildRingRow(World& world, Object& root, const std::vector<std::pair<Vec3, float>>& places) {
    Object& course = world.CreateObject("Rings", &root);
    auto& control = course.Add<RingsControl>();
    control.GreenRingMaterial = RingMaterial({0.18f, 0.83f, 0.48f, 1});
    control.LastRingMaterial = RingMaterial({1, 0.76f, 0.1f, 1});
    auto plain = RingMaterial({0.72f, 0.76f, 0.85f, 1});
    for (size_t i = 0; i < places.size(); ++i) {
        // A lone ring is both first and last and takes the last ring's material. In a longer row
        // only the first starts green and the rest plain, the final one included.
        const bool only = places.size() == 1;
        auto material = only     ? control.LastRingMaterial
                        : i == 0 ? control.GreenRingMaterial
                                 : plain;
        Object& ring = BuildRing(world, "Ring" + std::to_string(i + 1), material);
        // The centre is raised by the radius and kRingLift, to stand the ring above the road.
        // Taking 90 from the road's yaw turns the ring's x axis forward: a road heading along z
        // has yaw 0 and its ring -90.
        ring.SetParent(&course, false);
        // The opening (the ring's own x axis) along the road.
        ring.GetTransform().SetPositionAndRotation(
            places[i].first + Vec3(0, kRingRadius + kRingLift, 0),
            engine::FromEuler({0, places[i].second - 90, 0}));
        control.RingsArray.emplace_back(&ring);
    }
    // Only the first ring gets the tag, and the check keeps front() off an empty list.
    if (!control.RingsArray.empty()) control.RingsArray.front()->AddTag("GreenRing");
}

// The origin is on the road's surface at the middle of the barrier, and the local x axis runs
// across the road. The parts share one mesh, and a single box stands for them in collisions.
Object& BuildBarrier(World& world, Object& root, Vec3 at, float yaw, float width) {
    Object& barrier = world.CreateObject("Barrier", &root);
    barrier.AddTag("obstacle");
    barrier.GetTransform().SetPositionAndRotation(at, engine::FromEuler({0, yaw, 0}));
    engine::MeshBuilder b;
    constexpr int kStripes = 5;
    const float stripe = width / kStripes;
    // A width of 10 gives stripes 2 wide centred at -4, -2, 0, 2 and 4. The odd count makes both
    // ends red.
    for (int s = 0; s < kStripes; ++s) {
        b.color = s % 2 ? Vec4(0.95f, 0.95f, 0.95f, 1) : Vec4(0.85f, 0.15f, 0.12f, 1);
        b.Box({-width / 2 + stripe * (float(s) + 0.5f), 1.0f, 0}, {stripe, 0.35f, 0.25f});
    }
    b.color = Vec4(0.3f, 0.3f, 0.32f, 1);
    // Each box's centre is at half its height, so posts and feet stand on the ground.
    for (float x : {-width / 2, width / 2}) b.Box({x, 0.6f, 0}, {0.2f, 1.2f, 0.2f});
    b.color = Vec4(0.45f, 0.43f, 0.4f, 1);
    for (float x : {-width / 4, width / 4}) b.Box({x, 0.3f, 0}, {1.2f, 0.6f, 0.8f});
    auto& renderer = barrier.Add<engine::MeshRenderer>();
    renderer.mesh = b.Build();
    renderer.material = std::make_shared<engine::Material>();
    auto& box = barrier.Add<engine::BoxCollider>();
    // Reaches from the ground to 1.5, above the striped board's top at 1.175, and is as deep as
    // the feet.
    box.center = {0, 0.75f, 0};
    box.size = {width, 1.5f, 0.8f};
    return barrier;
}

// Call it after the HUD and the OutOfMissile panels are made: without a HUD it adds nothing, and a
// panel made later is not linked to the button.
void AddFireButton(World& world) {
    Object* hud = world.FindWithTag("Hud");
    if (!hud) return;
    Object* panels = hud->FindInChildren("AllPanels");
    // Falls back to the HUD itself when it has no "AllPanels" child.
    Object& parent = panels ? *panels : *hud;
    kit::ButtonParts fire = kit::IconButton(parent, "btnFire", "rocket_launch", kFireSize);
    // Left of the nitro and its bar, clear of the gear lever.
    fire.button->SetAnchor(engine::Anchor::Right);
    fire.button->SetPosition({-42 * kit::kGrid, 7 * kit::kGrid});
    fire.button->key = "F";
    // A child of the button, so the count moves with it.
    Object& count = world.CreateObject("MissileCount", fire.root.Get());
    auto& label = count.Add<engine::Label>();
    label.size = {kFireSize, 4 * kit::kGrid};
    label.SetPosition({0, -7 * kit::kGrid});
    label.align = engine::TextAlign::Center;
    label.weight = engine::FontWeight::Bold;
    label.fontSize = 26;
    label.color = kit::kYellow;
    auto& input = fire.root->Add<FireInput>();
    input.Missile = kMissileTemplate;
    input.missileLabel = &label;
    // The panel is picked by object name as well as by type; if several match, the last one found
    // is used.
    for (OutOfMissile* panel : world.AllOfType<OutOfMissile>())
        if (panel->GetObject().Name() == "OutOfMissile") input.buyMissile = &panel->GetObject();
    fire.button->onClick.Add([to = engine::Ref<FireInput>(&input)](Object&) { to->OnClick(); });
}

void AddFireButtonIfUsed(World& world) {
    if (CurrentLevelUses("btnFire")) AddFireButton(world);
}

}  // namespace content
