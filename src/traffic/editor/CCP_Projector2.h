#pragma once
/// A road projector, named "CCP_Projector" and its number and tagged "ET_CCP": one of the points
/// that a road is laid through, one after another. Its arrow says which way the road leaves it;
/// the curve line to the next projector carries the vertices that become control points, and a
/// crossing of the road that was already there is recorded for a junction.
///
/// The tools set every field; Starter places it, Adjust_Semaphore looks for crossings and
/// Create_RealCPPs makes its control points.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "traffic/Useful.h"

class LineCCP2;
class TrafficEditorManage;

class CCP_Projector2 : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ET_CCP";
    static constexpr const char* kNamePrefix = "CCP_Projector";
    static constexpr const char* kArrowTemplate = "Arrow1";
    static constexpr const char* kArrowName = "Arrow01";
    static constexpr const char* kLineMaterial = "LineCCP2";
    static constexpr const char* kLinePrefix = "LineCCP";

    engine::Ref<TrafficEditorManage> MainTEM;
    engine::Ref<engine::Object> Arrows;
    engine::Ref<LineCCP2> Line;  // the curve towards the next projector
    engine::Ref<CCP_Projector2> Next;
    engine::Ref<engine::Object> Prior;
    bool Dead_end = true;  // no projector after it
    bool first = true;     // still being laid: its arrow and curve follow it
    int MyNumber = 0;
    int Nodes = 0;  // curve vertices towards the next projector

    // Crossings of the road that was there before, for junctions.
    bool Add_Semaphore = false;
    std::vector<engine::Vec3> SemaphorePos;
    engine::Ref<engine::Object> Inter;  // a marker moved to the last crossing worked out

    // Arrow tracking.
    engine::Vec3 Before{0};
    float Distances = 0;
    Useful UTL;

    /// Places the projector at `position` under `manager`, joins it to the one before it by a
    /// curve line and names it.
    void Starter(TrafficEditorManage& manager, engine::Vec3 position);
    /// Makes its control points: one at the projector, then one per vertex of its curve.
    void Create_RealCPPs();
    /// Records where the road piece from the prior projector to this one crosses the road laid
    /// before.
    void Adjust_Semaphore();
    /// Whether the plane segment A1-A2 crosses the existing road; records the first crossing.
    bool Intersect(engine::Vec2 a1, engine::Vec2 a2);
    /// Turns the arrow towards `towards`: it stands one metre from the projector that way.
    void Reajusta_Direcao(engine::Vec3 towards);
    void ChangeFirst(bool value) { first = value; }
};
