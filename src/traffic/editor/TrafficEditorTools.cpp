// The road-building operations of the traffic manager: junctions, the road's size and lanes on
// every point, the projector count, and the one-time bringing up to date of an older layout.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "traffic/CCP.h"
#include "traffic/Semaphore.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/editor/CCP_Projector2.h"
#include "traffic/editor/ControlPointLinks.h"
#include "traffic/editor/LineCCP2.h"

namespace {

constexpr const char* kChildren[] = {"ControlPoints", "TrafficLights", "SpawnedCars", "Effects"};
constexpr const char* kMeshTag = "ET_Mesh";
constexpr const char* kPointTag = "PD";

std::vector<CCP*> PointsUnder(engine::Object& manager) {
    std::vector<CCP*> points;
    manager.GetAllInChildren(points, true);
    return points;
}

// The walk starts at the parent, so an object does not count as below itself.
bool IsBelow(const engine::Object& o, const engine::Object& ancestor) {
    for (const engine::Object* p = o.Parent(); p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

void TrafficEditorManage::SetRoadSize(float size) {
    for (CCP* point : PointsUnder(GetObject())) point->SetSize(size);
}

void TrafficEditorManage::SetLanes(int lanes) {
    for (CCP* point : PointsUnder(GetObject())) point->SetLanes(lanes);
}

// If the template yields no object, nothing is placed, though the TrafficLights child has been
// asked for by then.
void TrafficEditorManage::Add_Semaphore(engine::Vec3 position) {
    engine::Object& lights = GenerateChild("TrafficLights");
    if (engine::Object* junction = engine::World::Get().Instantiate(Semaphore::kTemplate, &lights))
        junction->GetTransform().SetPositionAndRotation(position, engine::Quat(1, 0, 0, 0));
}

// Num_CCP is brought up to date only if it was already above zero and differs from the number of
// tagged projectors. The last projector then becomes the open end of the road again: its next is
// cleared and its curve line destroyed. It is found by name, which relies on numbering from 0
// without gaps: with 3 projectors left, the one numbered 2 is last.
void TrafficEditorManage::Count_Projectors() {
    engine::World& world = engine::World::Get();
    int count = int(world.FindAllWithTag(CCP_Projector2::kTag).size());
    if (count != Num_CCP && Num_CCP > 0) {
        Num_CCP = count;
        engine::Object* last = world.Find(CCP_Projector2::kNamePrefix + std::to_string(count - 1));
        if (auto* projector = last ? last->Get<CCP_Projector2>() : nullptr) {
            projector->ChangeFirst(false);
            projector->Dead_end = true;
            projector->Next = nullptr;
            if (projector->Line) world.Destroy(projector->Line->GetObject());
        }
    }
    Num_Mesh = int(world.FindAllWithTag(kMeshTag).size());
}

void TrafficEditorManage::SetUpToDate() {
    if (IsUpToDate) return;
    if (!IsVersion10926) SetVersion10926();
    IsUpToDate = true;
}

// Converts the points of an older layout in place: it gathers them under ControlPoints and
// translates the single spawn and destroy flags into flags per direction. SetUpToDate skips it
// once IsVersion10926 is set.
void TrafficEditorManage::SetVersion10926() {
    for (const char* child : kChildren) GenerateChild(child);
    engine::World& world = engine::World::Get();
    engine::Object& points = GenerateChild("ControlPoints");
    for (engine::Object* o : world.FindAllWithTag(kPointTag)) {
        CCP* point = o->Get<CCP>();
        // The tag search covers the whole world, so points that belong to another manager are left
        // out here.
        if (!point || !IsBelow(*o, GetObject())) continue;
        point->MainTEM = this;
        if (o->Parent() != &points) o->SetParent(&points);
        point->Lanes = std::max(point->Lanes, 1);
        if (point->Spawn_Car) {
            if (point->Opposite_direct)
                point->Spawn_Direction1 = true;
            else
                point->Spawn_Direction2 = true;
        }
        // A destroying point ends the road for both directions: one flag goes on the point itself
        // and the other on the point before it. LinkControlPoints later reads Destroy_Direction1
        // as the dead end, so that flag also keeps this road apart from the next one.
        if (point->Destroy_Car) {
            point->Destroy_Direction1 = true;
            CCP* prior = point->PriorCCP.Get();
            if (!prior) {
                // The older layout may not carry the link: the prior point is the one numbered
                // before it.
                prior = PointNumbered(NumberOf(*point) - 1);
            }
            if (prior) prior->Destroy_Direction2 = true;
        }
    }
    // A path without a template still takes up an entry, so index i means the same car in
    // Car_Prefabs_Obj as in Car_Prefabs.
    Car_Prefabs_Obj.clear();
    for (const std::string& path : Car_Prefabs)
        Car_Prefabs_Obj.push_back(world.HasTemplate(path) ? path : std::string());
    IsVersion10926 = true;
}
