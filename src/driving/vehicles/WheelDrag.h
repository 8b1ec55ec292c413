#pragma once
/// Which way a finger dragging round an on-screen steering wheel turns it: anticlockwise drags
/// turn left, clockwise drags turn right. Both generations of driving controls read the wheel so.

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"

struct WheelTurn {
    bool left = false;
    bool right = false;
};

/// The turn of a drag by `move` pixels at `at`, round a wheel whose middle is at `centre`. Below
/// the centre a move to the right goes anticlockwise, above it one to the left; right of the
/// centre a move up does, left of it one down. Level with the centre no quadrant matches.
inline WheelTurn WheelDragTurn(engine::Vec2 centre, engine::Vec2 at, engine::Vec2 move) {
    const float dx = at.x - centre.x, dy = at.y - centre.y;
    if (dx == 0 || dy == 0) return {};
    const float sx = dy < 0 ? 1.0f : -1.0f;
    const float sy = dx > 0 ? 1.0f : -1.0f;
    return {move.x * sx > 0 || move.y * sy > 0, move.x * sx < 0 || move.y * sy < 0};
}

/// What a wheel keeps of the finger on it, by reference to the wheel's own fields.
struct WheelGrip {
    int& finger;           // the finger holding the wheel, -1 for none
    bool& rotatingBack;    // no finger holds it: it springs back to the middle
    bool& click;           // a finger went down on it
    bool& moving;          // a finger holds it
    engine::Vec2& pre;     // the finger's place a step ago
    engine::Vec2& post;    // and now
    engine::Vec2& ignore;  // where it rests, for the dead zone
};

/// One frame of the fingers on a wheel whose middle is at `centre`: `inside` says whether a
/// point is on it, a finger resting within `deadZone` pixels turns nothing, and each step of a
/// drag calls `turn` with -1 (left) or +1 (right).
template <class Inside, class Turn>
void ReadWheelFingers(const std::vector<engine::Touch>& touches, engine::Vec2 centre,
                      float deadZone, Inside inside, WheelGrip g, Turn turn) {
    for (const engine::Touch& touch : touches) {
        const engine::Vec2 p = touch.position;
        if (!inside(p)) {
            if (g.finger == -1 || g.finger == touch.finger) {
                g.finger = -1;
                g.rotatingBack = true;
            }
            continue;
        }
        g.finger = touch.finger;
        g.rotatingBack = false;
        if (touch.phase == engine::TouchPhase::Began) {
            g.click = g.moving = true;
            g.pre = g.post = g.ignore = p;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            g.click = g.moving = false;
            g.finger = -1;
            g.rotatingBack = true;
        }
        if (touch.phase != engine::TouchPhase::Moved) {
            g.ignore = g.post;
            continue;
        }
        if (!g.click) continue;
        g.pre = g.post;
        g.post = p;
        if (std::abs(g.post.x - g.ignore.x) <= deadZone &&
            std::abs(g.post.y - g.ignore.y) <= deadZone)
            continue;
        const WheelTurn t = WheelDragTurn(centre, p, g.post - g.pre);
        if (t.left) turn(-1);
        if (t.right) turn(1);
    }
}
