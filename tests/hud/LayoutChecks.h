#pragma once
// What the layout tests of screens share: whether two rectangles on screen overlap, and
// whether one object lies inside another's tree.

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace layout_checks {

/// x, y, width, height in pixels.
inline bool Overlap(engine::Vec4 a, engine::Vec4 b) {
    constexpr float kSlack = 0.5f;  // pixels that shared edges may round into
    return a.x + a.z - kSlack > b.x && b.x + b.z - kSlack > a.x && a.y + a.w - kSlack > b.y &&
           b.y + b.w - kSlack > a.y;
}

inline bool Within(const engine::Object& o, const engine::Object& maybeAncestor) {
    for (const engine::Object* p = &o; p; p = p->Parent())
        if (p == &maybeAncestor) return true;
    return false;
}

}  // namespace layout_checks
