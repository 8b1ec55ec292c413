/*
 * Reads a checkpoint course from a level's JSON and builds its gates. ReadCourse fills a
 * CoursePlan, starting each gate's allowed stretch a fixed spacing after the gate before it.
 * CoursePlan::Build later turns that plan into objects under the root, records them in driving
 * order, and then adds the hazards and the movers. CourseLevelKind ties the reader to the kind
 * "course". Positions run along the road and offsets across it.
 */
#include "content/levels/CourseLevel.h"

#include <memory>
#include <string>

#include "content/levels/CourseHazards.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelJson.h"
#include "content/sprites/Palette.h"
#include "driving/navigation/ArrowDirection.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Json;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;
using engine::Vec4;
using namespace levels_json;

constexpr float kFirstGateAfter = 30;  // metres from the start
constexpr float kGateSpacing = 25;     // metres at least between gates
constexpr float kRoadEndMargin = 20;
constexpr float kPostHeight = 3.6f, kPostRadius = 0.14f;
constexpr float kBannerHeight = 0.7f, kBannerDepth = 0.1f;
constexpr float kTriggerDepth = 2, kTriggerHeight = 3;
constexpr int kChequers = 12;
const Vec4 kPost{0.35f, 0.37f, 0.40f, 1};
const Vec4 kWhite{0.96f, 0.96f, 0.94f, 1};
const Vec4 kBlack{0.08f, 0.09f, 0.11f, 1};

CourseGate ReadGate(const Json& gate, float from, float to, float reach) {
    return {Along(gate["at"], from, to), Offset(gate["offset"], reach, "ground with the gate")};
}

std::unique_ptr<LevelPlan> ReadCourse(const Json& entry, const LevelHead& head,
                                      const LevelRules& rules) {
    auto plan = std::make_unique<CoursePlan>();
    const float last = rules.roadLength - kRoadEndMargin;
    // Half the gate's 7 m is taken off, so a gate at the limit has its outer post on the edge: a
    // half width of 12 gives a reach of 8.5.
    const float reach = rules.roadHalfWidth - kGateWidth / 2;
    Json gates = entry["checkpoints"];
    if (!gates.IsArray() || gates.Size() == 0) Reject(gates, "must list at least one checkpoint");
    // Starts one spacing early so that the loop needs no special first case: with a start of 10
    // this is 15, and the first gate's stretch begins at 40.
    float previous = head.start + kFirstGateAfter - kGateSpacing;
    for (size_t i = 0; i < gates.Size(); ++i) {
        plan->checkpoints.push_back(ReadGate(gates[i], previous + kGateSpacing, last, reach));
        previous = plan->checkpoints.back().at;
    }
    plan->finish = ReadGate(entry["finish"], previous + kGateSpacing, last, reach);
    // Read last because the movers' stretch ends at the finish.
    plan->movers = CourseMovers::Read(entry, head.start, plan->finish.at);
    return plan;
}

/// Two posts and a banner across between them, `bands` coloured blocks along it.
void Gate(Object& o, const std::vector<Vec4>& bands) {
    MeshBuilder b;
    b.color = kPost;
    for (float x : {-kGateWidth / 2, kGateWidth / 2})
        b.Cylinder({x, 0, 0}, kPostRadius, kPostHeight, 8);
    // `bands` must not be empty, since its size divides here. Five bands make blocks 1.4 m wide,
    // the first centred at -2.8.
    const float block = kGateWidth / float(bands.size());
    for (size_t i = 0; i < bands.size(); ++i) {
        float x = -kGateWidth / 2 + block * (float(i) + 0.5f);
        b.color = bands[i];
        b.Box({x, kPostHeight - kBannerHeight / 2, 0}, {block, kBannerHeight, kBannerDepth});
    }
    LevelBuilder::Draw(o, b);
}

Object& GateObject(LevelBuilder& builder, Object& root, const char* name, const CourseGate& gate,
                   const std::vector<Vec4>& bands) {
    Object& o = builder.Place(name, root, gate.at, gate.offset);
    Gate(o, bands);
    auto& trigger = o.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {kGateWidth, kTriggerHeight, kTriggerDepth};
    // Raised by half its height so that the box starts at the gate's foot.
    trigger.center = {0, kTriggerHeight / 2, 0};
    return o;
}

}  // namespace

const LevelKind& CourseLevelKind() {
    // No traffic: the ferry's crossing closes the whole road.
    static const LevelKind kind{
        "course", VehicleControl::Generic, {"Life2", "zoneText"}, ReadCourse, false};
    return kind;
}

// Keeps the order of the CheckPoints list that Build fills: the gates as listed, then the finish.
std::vector<float> CoursePlan::Goals() const {
    std::vector<float> goals;
    for (const CourseGate& g : checkpoints) goals.push_back(g.at);
    goals.push_back(finish.at);
    return goals;
}

void CoursePlan::Build(const LevelSite& site, Object& root) const {
    engine::World& world = site.world;
    LevelBuilder builder(world, site.road, site.halfWidth);
    auto& order = world.CreateObject("CheckPoints", &root).Add<CheckPoints>();
    constexpr int kGateBands = 5;
    std::vector<Vec4> yellow;
    yellow.reserve(kGateBands);
    // The odd count puts yellow at both ends of the banner.
    for (int i = 0; i < kGateBands; ++i) yellow.push_back(i % 2 ? kBlack : palette::kTaxiYellow);
    for (const CourseGate& gate : checkpoints) {
        Object& o = GateObject(builder, root, "checkpoint", gate, yellow);
        builder.RoadBox(o, gate.at, gate.offset, 0.5f, kGateWidth, palette::kTaxiYellow, true);
        order.checkPoint.emplace_back(&o);
    }
    std::vector<Vec4> chequer;
    chequer.reserve(kChequers);
    for (int i = 0; i < kChequers; ++i) chequer.push_back(i % 2 ? kBlack : kWhite);
    Object& finish = GateObject(builder, root, "Finish", this->finish, chequer);
    finish.AddTag("FinishLine");
    builder.RoadBox(finish, this->finish.at, this->finish.offset, 0.8f, kGateWidth, kWhite, true);
    // The finish joins after the loop so that it comes last in the driving order.
    order.checkPoint.emplace_back(&finish);
    // Only the checkpoints are passed on, so the finish gets no respawn point here.
    BuildCourseHazards(builder, root, checkpoints);
    movers.Build(site, builder, root);
}

}  // namespace content
