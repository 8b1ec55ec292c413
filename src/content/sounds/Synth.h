#pragma once
/// The building blocks the game's sounds are made from: a seeded noise source, oscillators,
/// envelopes, filters and mixing, all on mono buffers at one sample rate. Buffers that loop
/// are written round their end, so that what rings past the end sounds at the start and the
/// loop has no seam.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::synth {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2 * kPi;

using Buffer = std::vector<float>;

/// Samples in `seconds`.
size_t Samples(float seconds);
/// Frequency of a MIDI note number (69 is A at 440 Hz).
float NoteHz(float midi);

/// A small, fixed-seed random source: the same seed gives the same sound on any machine.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next();
    /// In [0, 1).
    float Uniform();
    /// In [-1, 1).
    float Bipolar() { return Uniform() * 2 - 1; }
    float Range(float low, float high) { return low + (high - low) * Uniform(); }

private:
    uint64_t state;
};

/// A phase-accumulating oscillator; the frequency may change at every sample.
class Oscillator {
public:
    enum class Shape { Sine, Saw, Square, Triangle };
    explicit Oscillator(Shape shape, float phase = 0) : shape(shape), phase(phase) {}
    float Next(float hertz);

private:
    Shape shape;
    float phase;  // in cycles, [0, 1)
    float triangle = 0;
};

/// A two-pole filter; `q` sets how sharp it is around its frequency.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, float hertz, float q = 0.707f) : kind(kind) { Tune(hertz, q); }
    void Tune(float hertz, float q = 0.707f);
    float Process(float x);

private:
    Kind kind;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// Attack, decay to a sustain level, hold and release: the shape of a played note.
float Adsr(float t, float attack, float decay, float sustain, float length, float release);
/// A quick rise and an exponential fall with time constant `tau`.
float Strike(float t, float attack, float tau);

/// Adds `source` into `into` from `at`, scaled by `gain`; with `wrap` what passes the end
/// comes back in at the start.
void MixInto(Buffer& into, const Buffer& source, size_t at, float gain = 1, bool wrap = false);
/// Scales so that the loudest sample is `peak`.
void Normalise(Buffer& buffer, float peak);
/// Short fades at both ends, so that a one-shot starts and ends on silence.
void FadeEnds(Buffer& buffer, float inSeconds, float outSeconds);
/// Runs a filter over a loop so that its state carries round the seam.
template <class Filter>
void FilterLoop(Buffer& buffer, Filter& filter) {
    for (float x : buffer) filter.Process(x);  // a lap to settle the filter's state
    for (float& x : buffer) x = filter.Process(x);
}
/// A feedback echo, round the loop when `wrap` is set.
void Echo(Buffer& buffer, float delaySeconds, float feedback, float mix, bool wrap);
/// Low-passed noise of `seconds`.
Buffer Noise(Random& random, float seconds, float lowPassHz);

}  // namespace content::synth
