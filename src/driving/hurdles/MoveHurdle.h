#pragma once
/// The settings of a tween that level objects address by name: what moves, how, by how much and
/// when. Its start, pause, resume and stop calls have no effect of their own; the movement comes
/// from what the scene sets up. Only stopOnCompleteSingleIteration acts on the target.
///
/// Set by content: target, method, type, easetype, loopType, XValue, YValue, ZValue, duration,
/// Delay, startDelay, ignoreTimeScale, PlayOnStart.

#include "engine/scene/Behaviour.h"

class MoveHurdle : public engine::Behaviour {
public:
    enum class Method { add, by, from, to, update };
    enum class MethodType { move, rotate, scale };
    enum class LoopType { none, loop, pingPong };
    enum class Axis { x, y, z };
    enum class EaseType {
        easeInQuad,
        easeOutQuad,
        easeInOutQuad,
        easeInCubic,
        easeOutCubic,
        easeInOutCubic,
        easeInQuart,
        easeOutQuart,
        easeInOutQuart,
        easeInQuint,
        easeOutQuint,
        easeInOutQuint,
        easeInSine,
        easeOutSine,
        easeInOutSine,
        easeInExpo,
        easeOutExpo,
        easeInOutExpo,
        easeInCirc,
        easeOutCirc,
        easeInOutCirc,
        linear,
        spring,
        easeInBounce,
        easeOutBounce,
        easeInOutBounce,
        easeInBack,
        easeOutBack,
        easeInOutBack,
        easeInElastic,
        easeOutElastic,
        easeInOutElastic,
        punch
    };

    engine::Ref<engine::Object> target;
    Method method = Method::add;
    MethodType type = MethodType::move;
    EaseType easetype = EaseType::easeInQuad;
    LoopType loopType = LoopType::none;
    float XValue = 0, YValue = 0, ZValue = 0;
    float duration = 0, Delay = 0, startDelay = 0;
    bool ignoreTimeScale = false;
    bool PlayOnStart = true;

    void startAnim() {}
    void pauseAnim() {}
    void resumeAnim() {}
    void stopAnim() {}
    /// Pauses every tween on `target` once one run of the tween (duration and delay) is over.
    void stopOnCompleteSingleIteration();
};
