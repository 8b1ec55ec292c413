#pragma once
/// Looks the network's control points up when the level starts; they stay as they are.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class ByeByePDs : public engine::Behaviour {
public:
    std::vector<engine::Object*> Points;

private:
    void OnStart() override { Points = engine::World::Get().FindAllWithTag("PD"); }
};
