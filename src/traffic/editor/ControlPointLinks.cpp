/*
 * Finds each point's neighbours by looking up the names of the adjacent numbers in the whole
 * world, not by position. PriorCCP and NextCCP links that are already set are kept, except that a
 * point without its own line may have its next written anew.
 */
#include "traffic/editor/ControlPointLinks.h"

#include <cstdlib>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"
#include "traffic/CCP.h"
#include "traffic/TrafficEditorManage.h"

int NumberOf(const CCP& point) {
    // Reads from the fourth character on; atoi gives 0 when no digits stand there.
    return std::atoi(point.Name().c_str() + 3);
}

CCP* PointNumbered(int number) {
    engine::Object* o = engine::World::Get().Find(CCP::NameOf(number));
    return o ? o->Get<CCP>() : nullptr;
}

namespace {

bool IsDeadEnd(const CCP& point) {
    return point.Destroy_Direction1;
}

}  // namespace

void LinkControlPoints(TrafficEditorManage& manager) {
    std::vector<CCP*> points;
    manager.GetObject().GetAllInChildren(points, true);
    for (CCP* point : points) {
        const int number = NumberOf(*point);
        CCP* next = IsDeadEnd(*point) ? nullptr : PointNumbered(number + 1);
        CCP* prior = PointNumbered(number - 1);
        // If point 12 is a dead end, 12 gets no next and 13 gets no prior, although their numbers
        // are adjacent.
        if (prior && IsDeadEnd(*prior)) prior = nullptr;
        // A point with a line of its own draws it to Next and is linked by hand.
        if (!point->GetObject().Get<engine::LineRenderer>() && !point->Destroy_Car && next) {
            point->Next = &next->GetObject();
            point->NextCCP = next;
        }
        if (!point->PriorCCP && prior) point->PriorCCP = prior;
        if (!point->NextCCP && next) point->NextCCP = next;
    }
}
