#include "traffic/editor/CCP_Projector2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"
#include "traffic/CCP.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/editor/ControlPointLinks.h"
#include "traffic/editor/LineCCP2.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kControlPointTemplate = "PD0";
constexpr const char* kControlPoints = "ControlPoints";
const engine::Vec4 kLineColour{0.18f, 0.83f, 0.48f, 1};
// A chain longer than this is not a road but a loop of links.
constexpr int kLongestChain = 100000;
// Slack on the range tests, so that a crossing at a segment's very end is not lost to rounding.
constexpr float kRangeSlack = 1e-3f;
constexpr float kSameCrossing = 1;  // metres

bool InRange(float v, float a, float b) {
    return v >= std::min(a, b) - kRangeSlack && v <= std::max(a, b) + kRangeSlack;
}

/// Where line A1-A2 crosses line B1-B2, from both lines' equations at once. The slope form of
/// the geometry utility divides by each line's run, so it loses the crossing of a line that runs
/// (nearly) along the plane's second axis, as a road due north does. Parallel lines give no
/// finite point.
Vec2 Crossing(const Useful& utl, Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    Vec3 a = utl.LineEquation(a1, a2), b = utl.LineEquation(b1, b2);  // x X + y Y + z = 0
    float det = a.x * b.y - b.x * a.y;
    if (std::abs(det) < 1e-9f) return Vec2(std::numeric_limits<float>::quiet_NaN());
    return Vec2((a.y * b.z - b.y * a.z) / det, (b.x * a.z - a.x * b.z) / det);
}

}  // namespace

void CCP_Projector2::Starter(TrafficEditorManage& manager, Vec3 position) {
    SemaphorePos.clear();
    Add_Semaphore = false;
    Dead_end = true;
    MainTEM = &manager;
    Nodes = 0;
    engine::World& world = engine::World::Get();
    GetTransform().SetPosition(position);
    if (Object* arrow = world.Instantiate(kArrowTemplate, &GetObject())) {
        arrow->SetName(kArrowName);
        arrow->GetTransform().SetPosition(position + engine::kForward);
        Arrows = arrow;
    }
    first = true;
    GetObject().SetName(kNamePrefix + std::to_string(manager.Num_CCP));
    GetObject().AddTag(kTag);

    Object* before = world.Find(kNamePrefix + std::to_string(manager.Num_CCP - 1));
    CCP_Projector2* prior = before ? before->Get<CCP_Projector2>() : nullptr;
    if (prior && prior != this) {
        prior->Dead_end = false;
        prior->Next = this;
        Prior = before;
        prior->Reajusta_Direcao(position);
        Object& lineObject =
            world.CreateObject(kLinePrefix + std::to_string(manager.Num_CCP - 1), before);
        lineObject.AddTag(LineCCP2::kTag);
        auto& renderer = lineObject.Add<engine::LineRenderer>();
        renderer.width = LineCCP2::kWidth;
        renderer.color = kLineColour;
        auto& line = lineObject.Add<LineCCP2>();
        line.SetUp(manager, *before, GetObject());
        prior->Line = &line;
    }
    manager.Add_CCP();
    MyNumber = manager.Num_CCP;
}

void CCP_Projector2::Reajusta_Direcao(Vec3 towards) {
    if (!Arrows) return;
    Vec3 from = GetTransform().Position();
    Vec3 way = towards - from;
    if (glm::length(way) < 1e-4f) return;
    Before = from + glm::normalize(way);
    Arrows->GetTransform().SetPosition(Before);
    Distances = glm::length(Before - from);
}

void CCP_Projector2::Create_RealCPPs() {
    if (!MainTEM) return;
    TrafficEditorManage& manager = *MainTEM;
    engine::World& world = engine::World::Get();
    Object& points = manager.GenerateChild(kControlPoints);
    auto make = [&](Vec3 at, int id) -> CCP* {
        Object* o = world.Instantiate(kControlPointTemplate, &points);
        if (!o) return nullptr;
        o->SetName(CCP::NameOf(manager.Add_CPP()));
        o->GetTransform().SetPosition(at);
        CCP* point = o->Get<CCP>();
        if (!point) point = &o->Add<CCP>();
        point->SetCCPID(id);
        point->MainTEM = &manager;
        return point;
    };
    CCP* own = make(GetTransform().Position(), 1);
    if (!Dead_end && Line)
        for (Vec3 vertex : Line->Vertex) make(vertex, 2);
    if (own && manager.IsFirstCCP()) {
        own->Spawn_Direction1 = true;
        own->Destroy_Direction2 = true;
        manager.SetNotFirstCCP();
    }
    if (own && Dead_end) {
        own->Spawn_Direction2 = true;
        own->Destroy_Direction1 = true;
    }
    if (!SemaphorePos.empty())
        if (Object* o = world.FindWithTag(TrafficEditorManage::kTag))
            if (auto* junctions = o->Get<TrafficEditorManage>())
                for (Vec3 at : SemaphorePos) junctions->Add_Semaphore(at);
}

void CCP_Projector2::Adjust_Semaphore() {
    if (!MainTEM || MainTEM->Begin_Count <= 0 || !Prior) return;
    auto* prior = Prior->Get<CCP_Projector2>();
    std::vector<Vec3> piece{Prior->GetTransform().Position()};
    if (prior && prior->Line)
        piece.insert(piece.end(), prior->Line->Vertex.begin(), prior->Line->Vertex.end());
    piece.push_back(GetTransform().Position());
    for (size_t i = 0; i + 1 < piece.size(); ++i)
        Intersect(UTL.Perpendicular_Vector(piece[i], 1), UTL.Perpendicular_Vector(piece[i + 1], 1));
}

bool CCP_Projector2::Intersect(Vec2 a1, Vec2 a2) {
    const CCP* point = PointNumbered(1);
    const float height =
        Prior ? (GetTransform().Position().y + Prior->GetTransform().Position().y) / 2
              : GetTransform().Position().y;
    for (int steps = 0; point && steps < kLongestChain; ++steps) {
        const CCP* next = point->NextCCP.Get();
        // A dead end is where one road stops: no segment leaves it.
        if (next && !point->Destroy_Car && !point->Destroy_Direction1) {
            Vec2 b1 = UTL.Perpendicular_Vector(point->GetTransform().Position(), 1);
            Vec2 b2 = UTL.Perpendicular_Vector(next->GetTransform().Position(), 1);
            Vec2 x = Crossing(UTL, a1, a2, b1, b2);
            if (Useful::IsFinite(x) && InRange(x.x, a1.x, a2.x) && InRange(x.y, a1.y, a2.y) &&
                InRange(x.x, b1.x, b2.x) && InRange(x.y, b1.y, b2.y)) {
                Vec3 crossing(x.x, height, x.y);
                // Two pieces that meet on the road find its crossing twice: one junction.
                for (Vec3 known : SemaphorePos)
                    if (glm::length(known - crossing) < kSameCrossing) return true;
                SemaphorePos.push_back(crossing);
                if (Inter) Inter->GetTransform().SetPosition(crossing);
                Add_Semaphore = true;
                return true;
            }
        }
        // The road ends here; the next one laid begins with the point numbered after it.
        point = next ? next : PointNumbered(NumberOf(*point) + 1);
    }
    return false;
}
