#pragma once
/// Binds the minimap's enemy markers to the level's enemies: two seconds in, when the level's
/// cars are out, it keeps as many markers as the level table's count and points them, in order,
/// at the objects tagged "Player".
///
/// Content sets: enemyIndicators (marker objects carrying MapHandler).

#include <vector>

#include "engine/scene/Behaviour.h"

class MapEnemies : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> enemyIndicators;

    static constexpr float kBindDelay = 2;  // seconds after creation

private:
    void OnCreate() override;
    void Bind();
};
