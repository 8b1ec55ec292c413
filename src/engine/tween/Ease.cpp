#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {

namespace {

// How far the back curves pull against their direction: about a tenth of the way.
constexpr float kBackPull = 1.70158f;
// The elastic curves ring three times over their time, decaying by half every tenth.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
// The bounce curve: four arcs of falling heights, in the usual proportions of a dropped ball.
constexpr float kBounceStiffness = 7.5625f;
constexpr float kBounceSpan = 2.75f;
// The spring rings two and a half half-waves and has died down by the end.
constexpr float kSpringWaves = 2.5f;
constexpr float kSpringDecay = 6.0f;
// The punch knocks out to its full amount a tenth of the way in and rings back to rest.
constexpr float kPunchWaves = 5.0f;
constexpr float kPunchPeak = 0.1f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// The three shapes of a family from its "in" curve alone.
using Curve = float (*)(float);
float Out(Curve in, float t) {
    return 1 - in(1 - t);
}
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) {
    return Power(t, 2);
}
float InCubic(float t) {
    return Power(t, 3);
}
float InQuart(float t) {
    return Power(t, 4);
}
float InQuint(float t) {
    return Power(t, 5);
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InCirc(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBack(float t) {
    return (kBackPull + 1) * t * t * t - kBackPull * t * t;
}
float InElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
}
float InBounce(float t) {
    // The falling ball, played backwards.
    float u = 1 - t;
    float out;
    if (u < 1 / kBounceSpan) {
        out = kBounceStiffness * u * u;
    } else if (u < 2 / kBounceSpan) {
        u -= 1.5f / kBounceSpan;
        out = kBounceStiffness * u * u + 0.75f;
    } else if (u < 2.5f / kBounceSpan) {
        u -= 2.25f / kBounceSpan;
        out = kBounceStiffness * u * u + 0.9375f;
    } else {
        u -= 2.625f / kBounceSpan;
        out = kBounceStiffness * u * u + 0.984375f;
    }
    return 1 - out;
}

float Spring(float t) {
    return 1 - std::cos(t * kPi * kSpringWaves) * std::exp(-kSpringDecay * t) * (1 - t);
}

float Punch(float t) {
    float envelope = (1 - t) / (1 - kPunchPeak);
    return std::sin(t * kPi * kPunchWaves) * envelope * envelope;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(InQuad, t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(InCubic, t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(InQuart, t);
        case Ease::InOutQuart: return InOut(InQuart, t);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return Out(InQuint, t);
        case Ease::InOutQuint: return InOut(InQuint, t);
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(InSine, t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::Linear: return t;
        case Ease::Spring: return Spring(t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return Out(InBounce, t);
        case Ease::InOutBounce: return InOut(InBounce, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
        case Ease::InOutBack: return InOut(InBack, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Out(InElastic, t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::Punch: return Punch(t);
    }
    return t;
}

}  // namespace engine
