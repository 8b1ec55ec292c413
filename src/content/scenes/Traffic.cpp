#include "content/scenes/Traffic.h"

#include <algorithm>
#include <vector>

#include "content/models/TrafficCars.h"
#include "engine/scene/World.h"
#include "traffic/CCP.h"
#include "traffic/TrafficEditorManage.h"

namespace content {
namespace {

// Along each road, every this many metres, cars start in both directions from two points side by
// side, and the cars that come from the next such place leave just short of it: short trips,
// and cars on the way in both directions wherever a level starts.
constexpr float kStationSpacing = 200;
constexpr float kPairGap =
    30;  // metres between the two: a car dropped at one leaves the other free
constexpr float kClearOfEnds = 50;       // the ends of a road are its own coming and leaving points
constexpr int kOppositeLeavesAfter = 2;  // points past an opposite station

/// The points of one road, from its first.
std::vector<CCP*> RoadFrom(CCP& first) {
    std::vector<CCP*> road;
    for (CCP* p = &first; p && road.size() < 100000; p = p->NextCCP.Get()) road.push_back(p);
    return road;
}

void SpreadStations(const std::vector<CCP*>& road) {
    std::vector<float> along{0};
    for (size_t i = 1; i < road.size(); ++i)
        along.push_back(along.back() + glm::length(road[i]->GetTransform().Position() -
                                                   road[i - 1]->GetTransform().Position()));
    auto pointAt = [&](float distance) {
        return size_t(std::lower_bound(along.begin(), along.end(), distance) - along.begin());
    };
    const float spacing = kStationSpacing / float(std::max(1, trafficDensity));
    for (float at = spacing; at + kPairGap + kClearOfEnds < along.back(); at += spacing) {
        const size_t forward = pointAt(at), opposite = pointAt(at + kPairGap);
        if (forward == 0 || opposite + kOppositeLeavesAfter >= road.size()) continue;
        road[forward]->Spawn_Direction1 = true;
        road[forward - 1]->Destroy_Direction1 = true;
        road[opposite]->Spawn_Direction2 = true;
        road[opposite + kOppositeLeavesAfter]->Destroy_Direction2 = true;
    }
}

}  // namespace

void PlaceTraffic(engine::World& world) {
    engine::Object* root = world.FindWithTag(TrafficEditorManage::kTag);
    auto* manager = root ? root->Get<TrafficEditorManage>() : nullptr;
    if (!manager) return;
    BuildTrafficPool(world, *manager, kTrafficPoolSize * std::max(1, trafficDensity));
    std::vector<CCP*> points;
    root->GetAllInChildren(points);
    for (CCP* point : points)
        if (!point->PriorCCP) SpreadStations(RoadFrom(*point));
}

}  // namespace content
