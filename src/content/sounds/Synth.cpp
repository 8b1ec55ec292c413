/*
 * Makes and shapes sound sample by sample: noise and oscillators give the raw signal, envelopes
 * and filters form it, and the buffer functions mix, echo and level the result. Random, Oscillator
 * and Biquad carry state from one call to the next, so they must be called once per sample and in
 * order. The envelopes depend only on the time passed in. Mixing after Normalise can move the peak
 * again.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {
namespace {

// Smooths a saw's or a square's jump over one sample, so that high notes do not alias.
float PolyBlep(float t, float dt) {
    // Just after the jump. At t = 0 this gives -1, so a saw that would read -1 reads 0, halfway
    // down its fall from 1; by t = dt the correction is gone. With dt at 0 neither branch is
    // taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

// Rounds to the nearest sample, so 0.5 seconds is 22050; negative times give 0, as they would not
// fit the unsigned result.
size_t Samples(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
}

// Twelve notes double the frequency: 81 gives 440 * 2 = 880 Hz.
float NoteHz(float midi) {
    return 440.0f * std::exp2((midi - 69) / 12);
}

// A state of zero would stay zero for good; the 1 added in the constructor keeps seed 0 away from
// it.
uint32_t Random::Next() {
    // xorshift64*: small, fast and the same everywhere.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
}

// Keeps 24 bits, which a float holds exactly, so the largest value cannot round up to 1.
float Random::Uniform() {
    return static_cast<float>(Next() >> 8) / static_cast<float>(1 << 24);
}

float Oscillator::Next(float hertz) {
    // A step of at most half a cycle lets the single subtraction below bring the phase back under
    // 1.
    const float dt = std::clamp(hertz / kRate, 0.0f, 0.5f);
    float value = 0;
    switch (shape) {
        case Shape::Sine: value = std::sin(kTwoPi * phase); break;
        case Shape::Saw: value = 2 * phase - 1 - PolyBlep(phase, dt); break;
        case Shape::Square:
        case Shape::Triangle: {
            value = phase < 0.5f ? 1.0f : -1.0f;
            value += PolyBlep(phase, dt);
            // The square falls at mid-cycle; shifting the phase by half puts that edge at 0, where
            // PolyBlep looks for it.
            value -= PolyBlep(std::fmod(phase + 0.5f, 1.0f), dt);
            // Half a cycle at 1 adds 0.5 * 4 = 2, the full swing from -1 to 1, at any pitch. The
            // leak lets an offset die away.
            if (shape == Shape::Triangle) {
                // A leaky integral of the square.
                triangle = dt * value * 4 + (1 - dt * 0.05f) * triangle;
                value = triangle;
            }
            break;
        }
    }
    phase += dt;
    if (phase >= 1) phase -= 1;
    return value;
}

// Leaves the past samples alone, so a running filter can be swept. q must not be 0, as alpha
// divides by it.
void Biquad::Tune(float hertz, float q) {
    const float w = kTwoPi * std::clamp(hertz, 10.0f, kRate * 0.45f) / kRate;
    const float alpha = std::sin(w) / (2 * q);
    const float c = std::cos(w);
    float n0 = 0, n1 = 0, n2 = 0;
    switch (kind) {
        case Kind::LowPass:
            n0 = n2 = (1 - c) / 2;
            n1 = 1 - c;
            break;
        case Kind::HighPass:
            n0 = n2 = (1 + c) / 2;
            n1 = -(1 + c);
            break;
        case Kind::BandPass:
            n0 = alpha;
            n1 = 0;
            n2 = -alpha;
            break;
    }
    const float d0 = 1 + alpha;
    b0 = n0 / d0;
    b1 = n1 / d0;
    b2 = n2 / d0;
    a1 = -2 * c / d0;
    a2 = (1 - alpha) / d0;
}

float Biquad::Process(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older sample moves first, or both would end up the same.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

float Adsr(float t, float attack, float decay, float sustain, float length, float release) {
    if (t < 0) return 0;
    float level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // The inner call's length + 1 lies beyond its t, so it returns the plain level and goes no
    // deeper. A note let go halfway through its attack falls from 0.5.
    if (t > length) {
        // Release from wherever the note had got to.
        float held = Adsr(length, attack, decay, sustain, length + 1, release);
        return std::max(0.0f, held * (1 - (t - length) / release));
    }
    return level;
}

// One tau after the peak the level is down to about 0.37.
float Strike(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// The target never grows. With 10 samples, a source of 4 at 8 lands on 8, 9, 0 and 1 when wrapped,
// and loses its last two otherwise.
void MixInto(Buffer& into, const Buffer& source, size_t at, float gain, bool wrap) {
    if (into.empty()) return;
    for (size_t i = 0; i < source.size(); ++i) {
        size_t j = at + i;
        if (j >= into.size()) {
            if (!wrap) return;
            j %= into.size();
        }
        into[j] += source[i] * gain;
    }
}

void Normalise(Buffer& buffer, float peak) {
    float loudest = 0;
    for (float x : buffer) loudest = std::max(loudest, std::abs(x));
    // Silence stays as it is, since there is nothing to divide by.
    if (loudest <= 0) return;
    for (float& x : buffer) x *= peak / loudest;
}

void FadeEnds(Buffer& buffer, float inSeconds, float outSeconds) {
    const size_t in = std::min(Samples(inSeconds), buffer.size());
    const size_t out = std::min(Samples(outSeconds), buffer.size());
    for (size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / out;
}

// Successive echoes come at mix, mix * feedback and so on, so feedback must stay below 1 for them
// to die away.
void Echo(Buffer& buffer, float delaySeconds, float feedback, float mix, bool wrap) {
    const size_t delay = std::max<size_t>(1, Samples(delaySeconds));
    const size_t n = buffer.size();
    if (n == 0) return;
    Buffer line(delay, 0.0f);
    Buffer wet(n, 0.0f);
    // Round a loop twice, so that the echoes of its end reach its start.
    const int laps = wrap ? 2 : 1;
    size_t head = 0;
    for (int lap = 0; lap < laps; ++lap)
        for (size_t i = 0; i < n; ++i) {
            // Read before the slot is overwritten: it holds what went in exactly one delay ago.
            float delayed = line[head];
            line[head] = buffer[i] + delayed * feedback;
            head = (head + 1) % delay;
            if (lap == laps - 1) wet[i] = delayed;
        }
    for (size_t i = 0; i < n; ++i) buffer[i] += wet[i] * mix;
}

// Draws one random number a sample, so the length also decides what the same Random gives next.
Buffer Noise(Random& random, float seconds, float lowPassHz) {
    Buffer out(Samples(seconds));
    Biquad filter(Biquad::Kind::LowPass, lowPassHz);
    for (float& x : out) x = filter.Process(random.Bipolar());
    return out;
}

}  // namespace content::synth
