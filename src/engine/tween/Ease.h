#pragma once
/// Ease curves: how a tween, a pose clip or a camera path spreads its change over its time.
/// Each maps t in [0, 1] to a fraction that starts at 0 and ends at 1; spring, back and elastic
/// overshoot on the way, and punch is a knock that springs back to 0.

namespace engine {

/// Kept in this order, so that a curve stored as a number in level settings maps straight to it.
enum class Ease {
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    Linear,
    Spring,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Punch,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::Punch) + 1;

/// The curve's value at `t`; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
