/*
 * Finds or creates the manager's named children and, when the scene starts, clears the projector
 * count and takes Begin_Count from the name of the last control point found; without points
 * Begin_Count keeps its value.
 */
#include "traffic/TrafficEditorManage.h"

#include "engine/scene/World.h"
#include "traffic/CCP.h"

namespace {
constexpr const char* kPointTag = "PD";
}  // namespace

engine::Object& TrafficEditorManage::GenerateChild(const std::string& name) {
    if (engine::Object* child = GetObject().Child(name)) return *child;
    engine::Object& child = engine::World::Get().CreateObject(name, &GetObject());
    child.GetTransform().SetPosition(GetTransform().Position());
    return child;
}

void TrafficEditorManage::OnStart() {
    AddCPP = true;
    Num_CCP = 0;
    const auto points = engine::World::Get().FindAllWithTag(kPointTag);
    if (points.empty()) return;
    Begin_Count = CCP::NumberOf(points.back()->Name());
}
