#include "traffic/editor/LineCCP2.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "traffic/TrafficEditorManage.h"
#include "traffic/editor/CCP_Projector2.h"

void LineCCP2::SetUp(TrafficEditorManage& manager, engine::Object& from, engine::Object& to) {
    Manager = &manager;
    Limits = {&from, &to};
    Shape();
}

void LineCCP2::Number_Nodes(int nodes) {
    Nodes = std::max(nodes, 0);
    Shape();
}

void LineCCP2::Shape() {
    Vertex.assign(size_t(Nodes), engine::Vec3(0));
    if (!Limits[0] || !Limits[1]) return;
    const engine::Vec3 a = Limits[0]->GetTransform().Position();
    const engine::Vec3 b = Limits[1]->GetTransform().Position();
    SizeLimits = glm::length(b - a);
    Mediana = (a + b) * 0.5f;
    // The bend leans the way the first projector's arrow points off the straight line.
    const auto* from = Limits[0]->Get<CCP_Projector2>();
    engine::Vec3 arrow = from && from->Arrows ? from->Arrows->GetTransform().Position() : Mediana;
    N1 = arrow - Mediana;
    Apice = Mediana + N1;
    // CrossLine: the apex stands across the road from the midpoint, on the arrow's side, and
    // never further out than half the projectors' distance.
    engine::Vec3 along = b - a;
    along.y = 0;
    engine::Vec3 across(0);
    if (glm::length(along) > 1e-4f) across = glm::normalize(glm::cross(engine::kUp, along));
    float lean = glm::clamp(glm::dot(N1, across), -SizeLimits / 2, SizeLimits / 2);
    Apice = Mediana + across * lean;
    // Each inner vertex starts on the straight line and is pushed towards the apex, fully at the
    // middle and not at all at the ends: a curve through the apex.
    for (int i = 1; i <= Nodes; ++i) {
        float t = float(i) / float(Nodes + 1);
        float push = 1 - (2 * t - 1) * (2 * t - 1);
        Vertex[size_t(i - 1)] = glm::mix(a, b, t) + (Apice - Mediana) * push;
    }
    if (auto* line = GetObject().Get<engine::LineRenderer>()) {
        line->points.clear();
        line->points.push_back(a);
        line->points.insert(line->points.end(), Vertex.begin(), Vertex.end());
        line->points.push_back(b);
    }
}
