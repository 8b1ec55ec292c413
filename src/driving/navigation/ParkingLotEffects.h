#pragma once
/// A parking bay's markers: the cubes whose colour tells how the vehicle stands in it (red
/// outside, yellow partly in, green wholly in), its hint arrow, and the markers at its two ends
/// that the U-turn hint measures to.
///
/// Content sets: cubes (each with a MeshRenderer of its own material), arrow, front, back.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

class ParkingLotEffects : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> cubes;
    engine::Ref<engine::Object> arrow, front, back;

    void SetCubeColor(engine::Vec4 color);
    void HideArrow();
};
