#include "content/worlds/TrafficRoads.h"

#include <algorithm>
#include <cmath>

#include "content/models/Junction.h"
#include "content/worlds/RoadPath.h"
#include "engine/scene/World.h"
#include "traffic/CCP.h"
#include "traffic/Semaphore.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/editor/ByeByePDs.h"
#include "traffic/editor/CCP_Projector2.h"
#include "traffic/editor/ControlPointLinks.h"
#include "traffic/editor/LineCCP2.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kMostOffCurve = 0.12f;  // metres between a straight piece and the road
constexpr float kLongestPiece = 32;     // metres between projectors on a straight
constexpr float kShortestPiece = 3;
constexpr float kVertexSpacing = 8;  // metres between a piece's points on a straight
constexpr float kProbeStep = 1;
constexpr float kOnTheRoad = 1;    // metres from a junction to a piece through it
constexpr float kSameRoad = 0.9f;  // cosine between pieces of one road at a junction

float OffChord(const RoadPath& road, float from, float to) {
    Vec3 a = road.At(from).position, b = road.At(to).position;
    Vec3 chord = b - a;
    float length = glm::length(chord);
    float worst = 0;
    for (float s = from + kProbeStep; s < to; s += kProbeStep) {
        Vec3 p = road.At(s).position - a;
        float t = glm::clamp(glm::dot(p, chord) / (length * length), 0.0f, 1.0f);
        worst = std::max(worst, glm::length(p - chord * t));
    }
    return worst;
}

/// The level directions of the network's pieces that pass through `at`, one for each road.
std::vector<Vec3> RoadsThrough(TrafficEditorManage& manager, Vec3 at) {
    std::vector<CCP*> points;
    manager.GetObject().GetAllInChildren(points, true);
    std::vector<Vec3> ways;
    for (CCP* p : points) {
        if (!p->NextCCP) continue;
        Vec3 a = p->GetTransform().Position(), b = p->NextCCP->GetTransform().Position();
        Vec3 way = b - a;
        way.y = 0;
        float length = glm::length(way);
        if (length < 1e-3f) continue;
        way /= length;
        Vec3 rel = at - a;
        rel.y = 0;
        float t = glm::clamp(glm::dot(rel, way), 0.0f, length);
        if (glm::length(rel - way * t) > kOnTheRoad) continue;
        bool known = false;
        for (Vec3 w : ways) known = known || std::abs(glm::dot(w, way)) > kSameRoad;
        if (!known) ways.push_back(way);
    }
    return ways;
}

/// The junction template stands its heads on the world's axes; each is turned onto the way of
/// the road nearest its own, so that a crossing at any angle has its lights over its lanes.
void FitJunctionHeads(TrafficEditorManage& manager) {
    for (Semaphore* junction : engine::World::Get().AllOfType<Semaphore>()) {
        std::vector<Vec3> travels;
        for (Vec3 way : RoadsThrough(manager, junction->GetTransform().Position()))
            travels.insert(travels.end(), {way, -way});
        if (travels.empty()) continue;
        for (Object* head : junction->GetObject().Children()) {
            if (!head->Get<SemiUnit>()) continue;
            Vec3 nominal = -head->GetTransform().Forward();
            Vec3 best = *std::max_element(travels.begin(), travels.end(), [&](Vec3 x, Vec3 y) {
                return glm::dot(x, nominal) < glm::dot(y, nominal);
            });
            head->GetTransform().SetLocalPosition(JunctionHeadOffset(best));
            head->GetTransform().SetLocalRotation(engine::LookRotation(-best));
        }
    }
}

}  // namespace

std::vector<Vec3> ProjectorPlaces(const RoadPath& road) {
    std::vector<Vec3> places{road.At(0).position};
    float from = 0;
    while (from < road.Length()) {
        float to = std::min(from + kShortestPiece, road.Length());
        while (to < road.Length() && to - from < kLongestPiece &&
               OffChord(road, from, std::min(to + kProbeStep, road.Length())) <= kMostOffCurve)
            to = std::min(to + kProbeStep, road.Length());
        places.push_back(road.At(to).position);
        from = to;
    }
    return places;
}

void LayTrafficRoad(TrafficEditorManage& manager, const std::vector<Vec3>& projectors) {
    engine::World& world = engine::World::Get();
    manager.SetFirstCCP();
    std::vector<CCP_Projector2*> laid;
    for (Vec3 at : projectors) {
        Object& o = world.CreateObject(CCP_Projector2::kNamePrefix);
        auto& projector = o.Add<CCP_Projector2>();
        projector.Starter(manager, at);
        if (!laid.empty()) {
            // A long straight piece gets points between its ends too, so the cars' line is
            // never far from a point.
            CCP_Projector2& prior = *laid.back();
            prior.Nodes =
                std::max(0, int(std::round(glm::length(at - prior.GetTransform().Position()) /
                                           kVertexSpacing)) -
                                1);
            if (prior.Line) prior.Line->Number_Nodes(prior.Nodes);
        }
        projector.Adjust_Semaphore();
        laid.push_back(&projector);
    }
    for (CCP_Projector2* projector : laid) projector->Create_RealCPPs();
    LinkControlPoints(manager);
    for (CCP_Projector2* projector : laid) world.Destroy(projector->GetObject());
    manager.Count_Projectors();
    // The next road's crossings are looked for on everything laid so far.
    manager.Begin_Count = manager.Count_CPPManager;
}

TrafficEditorManage& LayTrafficNetwork(engine::World& world,
                                       const std::vector<std::vector<Vec3>>& roads,
                                       float laneOffset) {
    Object& o = world.CreateObject(kTrafficManager);
    o.AddTag(TrafficEditorManage::kTag);
    auto& manager = o.Add<TrafficEditorManage>();
    o.Add<ByeByePDs>();
    manager.SetUpToDate();
    manager.Zero_All();
    for (const auto& road : roads) LayTrafficRoad(manager, road);
    FitJunctionHeads(manager);
    manager.SetRoadSize(laneOffset);
    manager.SetLanes(1);
    return manager;
}

void RegisterTrafficTemplates() {
    engine::World::RegisterTemplate("PD0", [](engine::World& world) -> Object& {
        Object& point = world.CreateObject("PD0");
        point.AddTag("PD");
        point.Add<CCP>();
        return point;
    });
    engine::World::RegisterTemplate(CCP_Projector2::kArrowTemplate,
                                    [](engine::World& world) -> Object& {
                                        return world.CreateObject(CCP_Projector2::kArrowName);
                                    });
    RegisterJunctionTemplate();
}

}  // namespace content
