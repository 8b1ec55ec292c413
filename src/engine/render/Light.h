#pragma once
/// A light: the sun, shining along its object's forward axis, or a lamp that lights what is
/// within its range (street lamps, headlights, a fire).

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Light : public Behaviour {
public:
    enum class Type { Sun, Lamp };

    Type type = Type::Sun;
    Vec3 color{1.0f, 0.9f, 0.72f};  // a warm sun
    float intensity = 0.6f;         // added to the ambient light where the sun shines
    bool shadows = true;            // the sun only
    float range = 12;               // metres, lamps only: nothing beyond it is lit
};

}  // namespace engine
