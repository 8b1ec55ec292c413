#pragma once
/// Draws a line through points as a ribbon that faces the camera: route guides, skid marks,
/// ropes and aiming lines. Unlit.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class LineRenderer : public Behaviour {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;  // otherwise the points move with the object
    float width = 0.2f;         // metres
    Vec4 color{1};
};

}  // namespace engine
