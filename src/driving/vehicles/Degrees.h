#pragma once
/// Angles read back from a rotation carry float rounding: a door turned 75 times by a degree
/// reads 74.99996. Behaviours that hold such angles against whole-degree limits read them
/// through ReadDegrees, rounded to a thousandth of a degree and kept in [0, 360).

#include <cmath>

inline float ReadDegrees(float degrees) {
    constexpr float kSteps = 1000;  // per degree
    const float rounded = std::round(degrees * kSteps) / kSteps;
    return rounded >= 360 ? rounded - 360 : rounded;
}
