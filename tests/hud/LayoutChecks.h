#pragma once
// What the layout tests of screens share: whether two rectangles on screen overlap or one lies
// inside the other, whether one object lies inside another's tree, and whether the texts of a
// screen are shown at their full size.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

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

/// `inner` lies within `outer`, give or take the rounding of a shared edge.
inline bool Inside(engine::Vec4 inner, engine::Vec4 outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.z <= outer.x + outer.z + kSlack &&
           inner.y + inner.w <= outer.y + outer.w + kSlack;
}

/// Every text below `root` is shown at its own size, or no smaller than the least text size.
inline void ExpectTextsUnshrunk(const engine::Object& root) {
    constexpr float kLeastText = 18;
    for (engine::Label* label : engine::World::Get().FindAllOfType<engine::Label>()) {
        if (!Within(label->GetObject(), root) || label->text.empty()) continue;
        EXPECT_GE(label->ShownFontSize(), std::min(label->fontSize, kLeastText) - 0.01f)
            << "shrunk: " << label->text;
    }
}

}  // namespace layout_checks
