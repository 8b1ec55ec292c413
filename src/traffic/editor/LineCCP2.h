#pragma once
/// The curve line from one road projector to the next: a bend through the arrow of the first,
/// whose inner vertices become the control points between the two projectors.
///
/// Set by the tools: Manager, Limits (the previous projector and the new one) and Nodes.

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class TrafficEditorManage;

class LineCCP2 : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ET_LINE";
    static constexpr float kWidth = 0.35f;

    engine::Ref<TrafficEditorManage> Manager;
    std::array<engine::Ref<engine::Object>, 2> Limits;
    int Nodes = 0;
    bool first = true;

    // State.
    float SizeLimits = 0;              // distance between the two projectors
    engine::Vec3 Mediana{0};           // their midpoint
    engine::Vec3 Apice{0};             // the bend point
    engine::Vec3 N1{0};                // from the midpoint to the first projector's arrow
    std::vector<engine::Vec3> Vertex;  // the inner vertices, Nodes of them

    void SetUp(TrafficEditorManage& manager, engine::Object& from, engine::Object& to);
    /// Sets the inner vertex count and shapes the curve again.
    void Number_Nodes(int nodes);
    /// Works the vertices out from the projectors and the first one's arrow, and puts the whole
    /// curve on the line renderer.
    void Shape();
};
