/*
 * Synthesises the game's effects from oscillators, filtered noise and decaying partials, each
 * public function returning a new buffer of samples. Small builders such as Make, Bell, Burst and
 * Blast give layers that synth::MixInto adds at a start time, and the result passes through Finish
 * for a one-shot or FinishLoop for a loop. Loops must meet themselves at the seam, so they rely on
 * whole cycles, FilterLoop and wrapped mixing, and get no fades. Random sources are local and
 * seeded afresh in each call, so a sound does not depend on what was made before it.
 */
#include "content/sounds/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::effects {
namespace {

using synth::Biquad;
using synth::kRate;
using synth::kTwoPi;
using synth::Oscillator;
using synth::Random;
using synth::Samples;
using synth::Strike;

// Loudness by kind: the interface stays soft, the world may be loud; the mix has a limiter
// besides, so that many sounds at once still do not clip.
constexpr float kSoft = 0.35f;
constexpr float kMedium = 0.55f;
constexpr float kLoud = 0.8f;
constexpr float kEdgeIn = 0.001f;
constexpr float kEdgeOut = 0.012f;
constexpr float kLowestHz = 20;

float Time(size_t i) {
    return static_cast<float>(i) / kRate;
}

/// A buffer of `seconds` whose samples `f` gives, one call per sample in order.
template <class F>
Buffer Make(float seconds, F&& f) {
    Buffer out(Samples(seconds));
    // f may hold state such as filters, oscillators or random draws, so computing samples twice,
    // out of order or in parallel would change the sound.
    for (size_t i = 0; i < out.size(); ++i) out[i] = f(Time(i));
    return out;
}

/// The end of every one-shot: at its loudness, starting and ending on silence.
Buffer Finish(Buffer buffer, float peak) {
    // Below hearing, an offset only wastes headroom and thumps when the sound is cut short.
    Biquad rumble(Biquad::Kind::HighPass, kLowestHz);
    for (float& x : buffer) x = rumble.Process(x);
    // Normalise follows the filter, which alters the peak, and precedes the fades, which can only
    // lower it. Swapping the first two would leave the peak off its target.
    synth::Normalise(buffer, peak);
    synth::FadeEnds(buffer, kEdgeIn, kEdgeOut);
    return buffer;
}

// The loop's counterpart of Finish. It has no fades, as they would put a dip at the seam on each
// pass, and it filters through FilterLoop instead of running a filter from rest, which would leave
// a transient at the start.
Buffer FinishLoop(Buffer buffer, float peak) {
    Biquad rumble(Biquad::Kind::HighPass, kLowestHz);
    synth::FilterLoop(buffer, rumble);
    synth::Normalise(buffer, peak);
    return buffer;
}

/// A struck metal or glass body: partials at `ratios` of `hz`, each dying at its own rate.
Buffer Bell(float hz, float seconds, const std::vector<float>& ratios,
            const std::vector<float>& levels, const std::vector<float>& taus) {
    Buffer out(Samples(seconds));
    // The three lists run in parallel: levels and taus must have at least as many entries as
    // ratios. Partials add up unscaled, since the callers normalise the finished sound.
    for (size_t p = 0; p < ratios.size(); ++p) {
        const float w = kTwoPi * hz * ratios[p];
        for (size_t i = 0; i < out.size(); ++i) {
            float t = Time(i);
            out[i] += levels[p] * std::sin(w * t) * Strike(t, 0.002f, taus[p]);
        }
    }
    return out;
}

/// Noise through a band, shaped by a strike.
Buffer Burst(Random& random, float seconds, float hz, float q, float tau, float attack = 0.0005f) {
    Biquad band(Biquad::Kind::BandPass, hz, q);
    return Make(seconds,
                [&](float t) { return band.Process(random.Bipolar()) * Strike(t, attack, tau); });
}

/// A tone whose frequency follows `hertz` (one value a sample) round a loop, with its phase
/// brought to a whole number of cycles so that the end meets the start.
Buffer LoopedTone(std::vector<float> hertz, Oscillator::Shape shape) {
    double cycles = 0;
    // The cycles are summed in double, since a loop has many thousands of small terms. The sum
    // must be above zero because it divides below.
    for (float f : hertz) cycles += f / kRate;
    const double whole = std::max(1.0, std::round(cycles));
    // Scales every frequency by the same factor, so the curve keeps its shape. A loop that comes
    // to 100.4 cycles is brought to 100, each value times 0.996; at least one cycle is kept. hertz
    // is a copy, so the caller's curve is unchanged and can be reused.
    for (float& f : hertz) f = static_cast<float>(f * whole / cycles);
    Oscillator oscillator(shape);
    Buffer out(hertz.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = oscillator.Next(hertz[i]);
    return out;
}

/// Low-passed noise that runs on from its end into its start.
Buffer LoopNoise(Random& random, float seconds, float lowPassHz) {
    Buffer out(Samples(seconds));
    for (float& x : out) x = random.Bipolar();
    Biquad filter(Biquad::Kind::LowPass, lowPassHz);
    synth::FilterLoop(out, filter);
    return out;
}

/// A blast: a crack, a boom of low noise and a falling thump beneath.
Buffer Blast(Random& random, float seconds, float boomTau, float boomHz, float crack) {
    Biquad high(Biquad::Kind::HighPass, 900);
    Biquad low(Biquad::Kind::LowPass, boomHz, 0.9f);
    Biquad grit(Biquad::Kind::LowPass, 40);  // slow wobble of the boom's loudness
    Oscillator thump(Oscillator::Shape::Sine);
    return Make(seconds, [&](float t) {
        float n = random.Bipolar();
        // Noise below 40 Hz comes out of the filter very small, so it is multiplied by 8; the 0.6
        // keeps the boom from dropping to nothing between swings.
        float wobble = 0.6f + 8 * std::abs(grit.Process(random.Bipolar()));
        float x = crack * high.Process(n) * Strike(t, 0.0005f, 0.025f);
        x += 2.5f * low.Process(n) * Strike(t, 0.004f, boomTau) * wobble;
        // The thump falls from 70 Hz towards 30: after 0.12 s it is at 30 + 40 / e, about 45 Hz.
        // It dies a little faster than the boom, at 0.7 of its tau.
        x += 0.9f * thump.Next(30 + 40 * std::exp(-t / 0.12f)) * Strike(t, 0.003f, boomTau * 0.7f);
        return x;
    });
}

/// Sparse crackles, as of debris or sparks, between `from` and `to` seconds.
void Crackle(Random& random, Buffer& into, float from, float to, int count, float level) {
    for (int k = 0; k < count; ++k) {
        float at = random.Range(from, to);
        // Later crackles are quieter: with from 0.15 and to 2.2, one at 1.175 gets half the level.
        // to must be greater than from, as their difference divides.
        float fade = 1 - (at - from) / (to - from);
        Buffer click =
            Burst(random, 0.03f, random.Range(1500, 6000), 1.5f, random.Range(0.002f, 0.006f));
        synth::MixInto(into, click, Samples(at), level * fade * random.Range(0.3f, 1.0f));
    }
}

/// A voice through formants: `vowels` are (first, second formant) pairs it moves through.
struct Formants {
    // The third band stays at 2800 Hz; Tune moves only the first two, which tell the vowels apart.
    // The bands run side by side on the same input and their outputs are added.
    Biquad f1{Biquad::Kind::BandPass, 500, 6};
    Biquad f2{Biquad::Kind::BandPass, 1500, 8};
    Biquad f3{Biquad::Kind::BandPass, 2800, 10};
    float Process(float x) { return f1.Process(x) + 0.6f * f2.Process(x) + 0.25f * f3.Process(x); }
    void Tune(float first, float second) {
        f1.Tune(first, 6);
        f2.Tune(second, 8);
    }
};

}  // namespace

Buffer ButtonClick() {
    Random random(101);
    Biquad band(Biquad::Kind::BandPass, 3200, 1.5f);
    return Finish(Make(0.08f,
                       [&](float t) {
                           // The higher a layer, the sooner it dies: the noise tick has a time
                           // constant of 4 ms, the 1700 Hz tone 12 and the octave below it 20, so
                           // the click starts bright and ends dull.
                           float tick = band.Process(random.Bipolar()) * Strike(t, 0.0003f, 0.004f);
                           float body = std::sin(kTwoPi * 1700 * t) * Strike(t, 0.0005f, 0.012f);
                           float low = std::sin(kTwoPi * 850 * t) * Strike(t, 0.001f, 0.02f);
                           return 0.8f * tick + 0.6f * body + 0.3f * low;
                       }),
                  kSoft);
}

Buffer Popup() {
    Oscillator tone(Oscillator::Shape::Sine), octave(Oscillator::Shape::Sine);
    Buffer out = Make(0.32f, [&](float t) {
        float hz = 880 - 360 * std::exp(-t / 0.03f);  // a quick rise, as of a bubble
        return (tone.Next(hz) + 0.2f * octave.Next(2 * hz)) *
               synth::Adsr(t, 0.006f, 0.08f, 0.5f, 0.1f, 0.18f);
    });
    // The small bell is a fifth above the pitch the tone settles at, 1320 against 880, and enters
    // at 60 ms, when the rise is mostly over. It ends at 0.31 s, inside the 0.32 s buffer.
    synth::MixInto(out, Bell(1320, 0.25f, {1}, {0.3f}, {0.06f}), Samples(0.06f));
    return Finish(out, kSoft);
}

Buffer CoinsAdded() {
    Random random(103);
    Buffer out(Samples(0.7f));
    // A rising major triad of small bells, then a shimmer.
    const float notes[] = {76, 80, 83, 88};
    for (int k = 0; k < 4; ++k)
        synth::MixInto(out,
                       Bell(synth::NoteHz(notes[k]), 0.45f, {1, 2.76f, 5.4f}, {1, 0.35f, 0.1f},
                            {0.12f, 0.05f, 0.02f}),
                       Samples(0.06f * k), k == 3 ? 0.8f : 0.6f);
    for (int k = 0; k < 8; ++k)
        synth::MixInto(out, Bell(random.Range(3000, 6000), 0.1f, {1}, {1}, {0.015f}),
                       Samples(random.Range(0.2f, 0.5f)), 0.12f);
    return Finish(out, kSoft);
}

Buffer CoinsDeducted() {
    Buffer out(Samples(0.5f));
    const float notes[] = {81, 76};  // a falling fourth
    for (int k = 0; k < 2; ++k) {
        Oscillator body(Oscillator::Shape::Triangle);
        float hz = synth::NoteHz(notes[k]);
        synth::MixInto(
            out, Make(0.3f, [&](float t) { return body.Next(hz) * Strike(t, 0.003f, 0.07f); }),
            Samples(0.1f * k));
    }
    synth::MixInto(out, Bell(190, 0.2f, {1, 1.5f}, {1, 0.4f}, {0.04f, 0.02f}), 0, 0.7f);
    return Finish(out, kSoft);
}

Buffer NextStop() {
    Buffer out(Samples(2.0f));
    // Two bells, high then low, as on a bus.
    const std::vector<float> ratios = {1, 2, 2.76f, 5.4f};
    const std::vector<float> levels = {1, 0.5f, 0.3f, 0.12f};
    const std::vector<float> taus = {0.9f, 0.5f, 0.3f, 0.12f};
    // The second bell enters at 0.45 s while the first still rings: its lowest partial, with a tau
    // of 0.9, is then at about 0.6 of its level. The higher partials fade sooner, so each bell
    // mellows as it rings.
    synth::MixInto(out, Bell(synth::NoteHz(76), 1.5f, ratios, levels, taus), 0);
    synth::MixInto(out, Bell(synth::NoteHz(72), 1.5f, ratios, levels, taus), Samples(0.45f));
    return Finish(out, kMedium * 0.8f);
}

Buffer Wait() {
    Buffer out(Samples(0.65f));
    // Two soft, level notes: hold on.
    for (int k = 0; k < 2; ++k) {
        Oscillator tone(Oscillator::Shape::Sine), fifth(Oscillator::Shape::Sine);
        synth::MixInto(out,
                       Make(0.3f,
                            [&](float t) {
                                // The hold of 0.13 s and release of 0.12 end the note at 0.25 s,
                                // just as the next one starts, so the two do not overlap.
                                return (tone.Next(440) + 0.3f * fifth.Next(660)) *
                                       synth::Adsr(t, 0.02f, 0.05f, 0.7f, 0.13f, 0.12f);
                            }),
                       Samples(0.25f * k));
    }
    return Finish(out, kSoft);
}

Buffer LevelSuccess() {
    Random random(107);
    Buffer out(Samples(2.0f));
    auto brass = [](float hz, float seconds) {
        Oscillator saw(Oscillator::Shape::Saw), vibrato(Oscillator::Shape::Sine);
        Biquad tone(Biquad::Kind::LowPass, 2000, 0.8f);
        return Make(seconds + 0.25f, [&, hz, seconds](float t) {
            // Brighter as it speaks, then mellower.
            tone.Tune(900 + 2600 * Strike(t, 0.02f, 0.25f), 0.8f);
            // Vibrato grows to its full 0.4 percent over 0.3 s, so the short run notes are nearly
            // straight and the held chord swings.
            float f = hz * (1 + 0.004f * vibrato.Next(5.5f) * std::min(t / 0.3f, 1.0f));
            return tone.Process(saw.Next(f)) * synth::Adsr(t, 0.02f, 0.1f, 0.8f, seconds, 0.25f);
        });
    };
    const float run[] = {72, 76, 79};
    for (int k = 0; k < 3; ++k)
        synth::MixInto(out, brass(synth::NoteHz(run[k]), 0.1f), Samples(0.11f * k));
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f})
        synth::MixInto(out, brass(synth::NoteHz(note), 1.05f), Samples(0.36f), 0.6f);
    for (int k = 0; k < 12; ++k)
        synth::MixInto(out, Bell(random.Range(2500, 5000), 0.2f, {1}, {1}, {0.04f}),
                       Samples(random.Range(0.4f, 1.4f)), 0.08f);
    return Finish(out, kMedium);
}

Buffer LevelFail() {
    Buffer out(Samples(2.4f));
    // Four falling notes, the last one drooping, each opened and closed like a mute.
    const float notes[] = {67, 66, 65, 64};
    for (int k = 0; k < 4; ++k) {
        const float length = k == 3 ? 1.1f : 0.3f;
        Oscillator saw(Oscillator::Shape::Saw), vibrato(Oscillator::Shape::Sine);
        Biquad wah(Biquad::Kind::BandPass, 600, 2.5f);
        const float hz = synth::NoteHz(notes[k] - 12);
        synth::MixInto(out,
                       Make(length + 0.2f,
                            [&](float t) {
                                // The band opens and closes once per note: 350 Hz at the start,
                                // 1250 half way, 350 again at the end. The min holds it shut
                                // through the release.
                                float open = std::sin(synth::kPi * std::min(t / length, 1.0f));
                                wah.Tune(350 + 900 * open, 2.5f);
                                float droop = k == 3 ? 1 - 0.03f * std::min(t, 1.0f) : 1;
                                float f =
                                    hz * droop * (1 + (k == 3 ? 0.012f : 0.004f) * vibrato.Next(6));
                                return wah.Process(saw.Next(f)) *
                                       synth::Adsr(t, 0.02f, 0.05f, 0.9f, length, 0.2f);
                            }),
                       Samples(0.36f * k));
    }
    return Finish(out, kMedium);
}

Buffer Applause() {
    Random random(109);
    constexpr float kSeconds = 3.2f;
    auto crowd = [](float t) {
        // The level climbs for 0.3 s, is full until 1.8 and reaches zero at 3.0, so the last 0.2 s
        // stay clear for the final claps to die away.
        return std::clamp(t / 0.3f, 0.0f, 1.0f) *
               std::clamp((kSeconds - 0.2f - t) / 1.2f, 0.0f, 1.0f);
    };
    Buffer out = synth::Noise(random, kSeconds, 3000);
    for (size_t i = 0; i < out.size(); ++i) out[i] *= 0.12f * crowd(Time(i));
    // Hands: many short bursts, thickest in the middle.
    constexpr float kClapsPerSecond = 70;
    for (float t = 0; t < kSeconds;) {
        // Gaps drawn from an exponential distribution put the claps at irregular times with a mean
        // of 70 a second. The factor 0.999 keeps the logarithm's argument above zero, so the
        // longest gap is about 0.1 s.
        t += -std::log(1 - random.Uniform() * 0.999f) / kClapsPerSecond;
        float level = crowd(t);
        // t has been advanced since the loop's test and may lie past the end; the level is zero
        // there, so such a clap is dropped.
        if (level <= 0) continue;
        Buffer clap =
            Burst(random, 0.06f, random.Range(800, 2500), 1.2f, random.Range(0.006f, 0.014f));
        synth::MixInto(out, clap, Samples(t), level * random.Range(0.3f, 1.0f));
    }
    return Finish(out, kMedium);
}

Buffer VehicleCrash() {
    Random random(113);
    Buffer out = Blast(random, 1.7f, 0.22f, 1800, 0.8f);
    // Bent metal rings on, and glass falls after.
    synth::MixInto(out,
                   Bell(420, 1.2f, {1, 2.69f, 4.45f, 6.31f, 8.12f},
                        {0.3f, 0.25f, 0.2f, 0.15f, 0.1f}, {0.5f, 0.35f, 0.3f, 0.2f, 0.15f}),
                   Samples(0.01f), 0.6f);
    synth::MixInto(out, Bell(310, 0.9f, {1, 2.31f, 3.9f}, {0.3f, 0.2f, 0.15f}, {0.3f, 0.2f, 0.1f}),
                   Samples(0.12f), 0.5f);
    for (int k = 0; k < 30; ++k)
        synth::MixInto(out,
                       Bell(random.Range(3000, 7000), 0.08f, {1, 1.7f}, {1, 0.5f}, {0.02f, 0.01f}),
                       Samples(random.Range(0.05f, 1.0f)), random.Range(0.03f, 0.12f));
    return Finish(out, kLoud);
}

Buffer WaterSplash() {
    Random random(127);
    Biquad body(Biquad::Kind::LowPass, 5000, 0.8f);
    Buffer out = Make(1.5f, [&](float t) {
        body.Tune(600 + 4400 * std::exp(-t / 0.15f), 0.8f);
        return body.Process(random.Bipolar()) * Strike(t, 0.01f, 0.28f);
    });
    // Bubbles: little rising chirps.
    for (int k = 0; k < 24; ++k) {
        // The start also sets the level: a bubble at 0.1 s gets 0.3, one at 1.2 only 0.025. In its
        // 0.08 s each rises by up to 48 percent.
        float start = random.Range(0.08f, 1.2f);
        float hz = random.Range(400, 1300);
        Oscillator bubble(Oscillator::Shape::Sine);
        synth::MixInto(out,
                       Make(0.08f,
                            [&](float t) {
                                return bubble.Next(hz * (1 + 6 * t)) * Strike(t, 0.002f, 0.025f);
                            }),
                       Samples(start), 0.25f * (1.3f - start));
    }
    return Finish(out, kMedium);
}

Buffer Shout() {
    Random random(131);
    Oscillator voice(Oscillator::Shape::Saw);
    Formants mouth;
    Biquad breath(Biquad::Kind::BandPass, 1500, 1);
    constexpr float kLength = 0.5f;
    size_t i = 0;
    return Finish(
        Make(0.65f,
             [&](float t) {
                 // "Hey!": a breath, then a vowel that moves from "e" to "i" as the
                 // pitch rises and falls.
                 float move = std::clamp((t - 0.1f) / 0.3f, 0.0f, 1.0f);
                 // i counts samples, so the formants are retuned at sample 0, 32, 64 and so on.
                 // The first call tunes them before any sound passes, and the slow move from 620
                 // and 1900 Hz to 370 and 2350 needs no finer steps.
                 if (i++ % 32 == 0) mouth.Tune(620 - 250 * move, 1900 + 450 * move);
                 float pitch = 220 + 100 * std::sin(synth::kPi * std::min(t / kLength, 1.0f));
                 float x = mouth.Process(voice.Next(pitch * (1 + 0.01f * random.Bipolar())));
                 float h = breath.Process(random.Bipolar()) * std::max(0.0f, 1 - t / 0.07f);
                 return (x + 0.5f * h) * synth::Adsr(t, 0.05f, 0.1f, 0.8f, kLength, 0.12f);
             }),
        kMedium);
}

Buffer Explosion() {
    Random random(137);
    Buffer out = Blast(random, 3.2f, 0.65f, 320, 0.7f);
    Crackle(random, out, 0.15f, 2.2f, 60, 0.25f);
    return Finish(out, kLoud);
}

Buffer MissileExplosion() {
    Random random(139);
    Buffer out = Blast(random, 1.6f, 0.3f, 650, 1.0f);
    Crackle(random, out, 0.05f, 1.0f, 25, 0.2f);
    return Finish(out, kLoud);
}

Buffer Rocket() {
    Random random(149);
    Biquad whoosh(Biquad::Kind::BandPass, 2500, 1.5f);
    Biquad rumble(Biquad::Kind::LowPass, 150);
    constexpr float kBurn = 1.1f;
    Buffer out = Make(1.7f, [&](float t) {
        whoosh.Tune(600 + 1900 * std::exp(-t / 0.5f), 1.5f);
        float n = random.Bipolar();
        float env = synth::Adsr(t, 0.03f, 0.2f, 0.7f, kBurn, 0.5f);
        return (whoosh.Process(n) + 1.5f * rumble.Process(n)) * env;
    });
    synth::MixInto(out, Burst(random, 0.1f, 900, 1, 0.015f), 0, 0.6f);  // ignition
    return Finish(out, kMedium);
}

Buffer Fireworks() {
    Random random(151);
    Buffer out(Samples(4.2f));
    const float launches[] = {0, 1.1f, 2.0f};
    // Each firework is a whistle of 0.6 s, a pause of 0.05 and a bang of 1.2. The last, launched
    // at 2.0, is over at 3.85 s, within the 4.2 s buffer, and the second takes off while the first
    // still crackles.
    for (float at : launches) {
        Oscillator whistle(Oscillator::Shape::Sine);
        Biquad hiss(Biquad::Kind::HighPass, 3000);
        constexpr float kRise = 0.6f;
        const float top = random.Range(2200, 2900);
        synth::MixInto(
            out,
            Make(kRise,
                 [&](float t) {
                     float hz = 1100 + (top - 1100) * t / kRise + 40 * std::sin(kTwoPi * 9 * t);
                     float env = std::min(t / 0.1f, 1.0f) * (1 - 0.5f * t / kRise);
                     return (0.3f * whistle.Next(hz) + 0.15f * hiss.Process(random.Bipolar())) *
                            env;
                 }),
            Samples(at));
        Buffer bang = Blast(random, 1.2f, 0.25f, 900, 1.0f);
        Crackle(random, bang, 0.08f, 1.1f, 45, 0.35f);
        synth::MixInto(out, bang, Samples(at + kRise + 0.05f));
    }
    return Finish(out, kLoud);
}

Buffer PoliceRadio(int which) {
    Random random(160 + static_cast<uint64_t>(which));
    // The index sets both the seed and the length: 0 lasts 1.3 s, 1 lasts 1.7 and 2 lasts 2.1,
    // each with a tail of 0.2.
    const float length = 1.3f + 0.4f * which;
    Buffer out(Samples(length + 0.2f));
    // Squelch in, a few words, squelch out.
    synth::MixInto(out, Burst(random, 0.08f, 2500, 0.8f, 0.03f), 0, 0.5f);
    constexpr std::array<std::pair<float, float>, 5> kVowels = {
        {{730, 1090}, {270, 2290}, {530, 1840}, {570, 840}, {300, 870}}};
    float t0 = 0.1f;
    // A syllable may start just before length - 0.1 and last 0.2 s, so it can run to length + 0.1,
    // under the closing squelch; the 0.2 s tail holds both.
    while (t0 < length - 0.1f) {
        float syllable = random.Range(0.07f, 0.2f);
        auto [first, second] = kVowels[random.Next() % kVowels.size()];
        float pitch = random.Range(115, 165), fall = random.Range(-30, 20);
        Oscillator voice(Oscillator::Shape::Saw);
        Formants mouth;
        mouth.Tune(first, second);
        synth::MixInto(out,
                       Make(syllable,
                            [&](float t) {
                                float x = mouth.Process(voice.Next(pitch + fall * t / syllable));
                                return x *
                                       synth::Adsr(t, 0.01f, 0.03f, 0.8f, syllable - 0.02f, 0.02f);
                            }),
                       Samples(t0), random.Range(0.6f, 1.0f));
        // One gap in four or so is a pause of 50 to 150 ms, as between words; the others are 10
        // ms, which only separates syllables.
        t0 += syllable + (random.Uniform() < 0.25f ? random.Range(0.05f, 0.15f) : 0.01f);
    }
    synth::MixInto(out, Burst(random, 0.12f, 2200, 0.8f, 0.05f), Samples(length), 0.5f);
    // A narrow, overdriven band, with hiss beneath.
    Biquad low(Biquad::Kind::HighPass, 450), high(Biquad::Kind::LowPass, 2800);
    for (float& x : out) {
        // The filters run over the finished mix, so squelch and speech come through the same
        // channel. tanh flattens the loud parts and keeps them within 1; the hiss is added after
        // it, so it stays steady under speech and silence alike.
        float band = high.Process(low.Process(x));
        x = std::tanh(3 * band) + 0.03f * random.Bipolar();
    }
    return Finish(out, kMedium);
}

Buffer IndicatorStart() {
    Random random(171);
    Buffer out = Burst(random, 0.12f, 2000, 2, 0.003f);
    Oscillator body(Oscillator::Shape::Sine);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += 0.5f * body.Next(600) * Strike(Time(i), 0.0005f, 0.012f);
    return Finish(out, kSoft * 1.3f);
}

Buffer Horn() {
    Oscillator a(Oscillator::Shape::Square), b(Oscillator::Shape::Square);
    Oscillator c(Oscillator::Shape::Saw), d(Oscillator::Shape::Saw);
    Biquad tone(Biquad::Kind::LowPass, 2500, 0.7f);
    Biquad horn(Biquad::Kind::BandPass, 950, 2);
    constexpr float kHeld = 0.6f;
    return Finish(Make(0.75f,
                       [&](float t) {
                           // Two horns a third apart, through a trumpet-shaped resonance.
                           float x = a.Next(415) + b.Next(523) + 0.5f * (c.Next(415) + d.Next(523));
                           float y = tone.Process(x);
                           return (0.6f * y + horn.Process(y) * 2) *
                                  synth::Adsr(t, 0.012f, 0.05f, 0.9f, kHeld, 0.06f);
                       }),
                  kMedium);
}

Buffer PoliceSiren() {
    // One rise and fall of the wail a loop.
    constexpr float kPeriod = 4.0f;
    // The pitch runs from 650 Hz up to 1400 at 2 s and back, so the curve itself meets at the
    // seam. Its mean is 1025 Hz, or 4100 cycles in 4 s, which LoopedTone makes exact.
    std::vector<float> hertz(Samples(kPeriod));
    for (size_t i = 0; i < hertz.size(); ++i)
        hertz[i] = 650 + 750 * (0.5f - 0.5f * std::cos(kTwoPi * Time(i) / kPeriod));
    Buffer square = LoopedTone(hertz, Oscillator::Shape::Square);
    Buffer saw = LoopedTone(hertz, Oscillator::Shape::Saw);
    for (size_t i = 0; i < square.size(); ++i) square[i] = 0.6f * square[i] + 0.4f * saw[i];
    Biquad tone(Biquad::Kind::LowPass, 3500, 0.7f);
    synth::FilterLoop(square, tone);
    return FinishLoop(square, kMedium);
}

Buffer Engine() {
    // A four-cylinder idling at 1200 rpm: 40 firings a second, one second a loop. Raising the
    // pitch raises everything together, as more revs do.
    constexpr float kFiringHz = 40;
    constexpr int kFirings = 40;
    Random random(181);
    Buffer out(Samples(kFirings / kFiringHz));
    const float cylinders[] = {1.0f, 0.86f, 0.95f, 0.8f};  // no two cylinders are alike
    for (int k = 0; k < kFirings; ++k) {
        // The 40 firings are a multiple of the four cylinders, so the pattern goes on unbroken
        // over the seam.
        float level = cylinders[k % 4] * random.Range(0.92f, 1.0f);
        Buffer pulse = Make(0.06f, [&](float t) {
            float exhaust = std::sin(kTwoPi * 140 * t) * Strike(t, 0.0008f, 0.007f);
            float pipe = 0.45f * std::sin(kTwoPi * 430 * t) * Strike(t, 0.0004f, 0.003f);
            float thud = 0.6f * std::sin(kTwoPi * 70 * t) * Strike(t, 0.001f, 0.012f);
            return exhaust + pipe + thud;
        });
        // A pulse lasts 0.06 s but one starts each 0.025, so neighbours overlap. The last starts
        // at 0.975 s and would run 0.035 past the end; the final argument wraps that part round to
        // the beginning.
        synth::MixInto(out, pulse, Samples(k / kFiringHz), level, true);
    }
    // Combustion noise, loudest at each firing.
    Buffer noise = LoopNoise(random, kFirings / kFiringHz, 1200);
    for (size_t i = 0; i < out.size(); ++i) {
        float phase = std::fmod(Time(i) * kFiringHz, 1.0f);
        out[i] += 0.25f * noise[i] * std::exp(-phase / 0.25f);
        out[i] += 0.25f * std::sin(kTwoPi * kFiringHz * Time(i));  // the fundamental, felt
    }
    Biquad tone(Biquad::Kind::LowPass, 2200, 0.7f);
    synth::FilterLoop(out, tone);
    return FinishLoop(out, kMedium);
}

Buffer Skid() {
    constexpr float kLoop = 2.0f;
    Random random(191);
    // The squeal wavers: slow swings in whole cycles a loop, so that it meets itself.
    std::array<float, 4> rates = {1.5f, 3.5f, 6.5f, 11};
    // Random offsets only shift where each swing starts and leave its cycle count alone. With 2 s
    // a loop the rates give 3, 7, 13 and 22 cycles; the 4.5 used for the level gives 9. A changed
    // rate or loop length must keep these whole.
    std::array<float, 4> offsets{};
    for (float& o : offsets) o = random.Range(0, kTwoPi);
    std::vector<float> hertz(Samples(kLoop));
    Buffer level(hertz.size());
    for (size_t i = 0; i < hertz.size(); ++i) {
        float t = Time(i), swing = 0;
        for (size_t r = 0; r < rates.size(); ++r)
            swing += std::sin(kTwoPi * rates[r] * t + offsets[r]) / (r + 1);
        hertz[i] = 1080 + 90 * swing;
        level[i] = 0.75f + 0.25f * std::sin(kTwoPi * 4.5f * t + offsets[0]);
    }
    Buffer tone = LoopedTone(hertz, Oscillator::Shape::Sine);
    // LoopedTone took a copy, so this doubles the original curve and gives the octave above.
    for (float& f : hertz) f *= 2;
    Buffer overtone = LoopedTone(hertz, Oscillator::Shape::Sine);
    Buffer rubber = LoopNoise(random, kLoop, 8000);
    Biquad band(Biquad::Kind::BandPass, 1800, 1.2f);
    synth::FilterLoop(rubber, band);
    Buffer out(rubber.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = level[i] * (tone[i] + 0.3f * overtone[i]) + 0.5f * rubber[i];
    return FinishLoop(out, kMedium * 0.9f);
}

Buffer Rain() {
    // A soft hiss of many drops, and a few nearer ones that patter on top.
    constexpr float kLoop = 3.0f;
    constexpr int kDrops = 90;
    Random random(197);
    Buffer hiss = LoopNoise(random, kLoop, 5200);
    Biquad air(Biquad::Kind::HighPass, 700);
    synth::FilterLoop(hiss, air);
    Buffer out(hiss.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.55f * hiss[i];
    for (int d = 0; d < kDrops; ++d) {
        // The range keeps the start inside the loop, and the modulo below carries the rest of a
        // drop that begins near the end round to the start.
        size_t at = size_t(random.Range(0, float(out.size() - 1)));
        float level = random.Range(0.1f, 0.35f);
        // Each drop a short click that dies in a few milliseconds, wrapped round the loop.
        for (size_t k = 0; k < Samples(0.006f); ++k)
            out[(at + k) % out.size()] +=
                level * random.Bipolar() * std::exp(-float(k) / float(Samples(0.0015f)));
    }
    return FinishLoop(out, kMedium * 0.5f);
}

Buffer Indicator() {
    // Tick as the lamp lights and tock as it goes out, 75 flashes a minute.
    constexpr float kPeriod = 0.8f;
    Random random(193);
    Buffer out(Samples(kPeriod));
    auto click = [&](float hz, float bodyHz) {
        Buffer c = Burst(random, 0.05f, hz, 2, 0.002f);
        Oscillator body(Oscillator::Shape::Sine);
        for (size_t i = 0; i < c.size(); ++i)
            c[i] += 0.4f * body.Next(bodyHz) * Strike(Time(i), 0.0005f, 0.008f);
        return c;
    };
    // The tick sits at the start and the tock half a period later, at 0.4 s; the tock is lower in
    // pitch and a little quieter, which tells the two apart.
    synth::MixInto(out, click(2600, 900), 0, 1, true);
    synth::MixInto(out, click(1700, 600), Samples(kPeriod / 2), 0.8f, true);
    return FinishLoop(out, kSoft);
}

Buffer ReverseBeeper() {
    constexpr float kPeriod = 1.0f, kOn = 0.5f, kEdge = 0.008f;
    Buffer out = Make(kPeriod, [](float t) {
        if (t >= kOn) return 0.0f;
        // The beep fades over 8 ms at both ends: at 4 ms the edge is 0.5, in the middle 1. It is
        // zero at 0 and at kOn, so neither the switch to silence nor the seam clicks.
        float edge = std::min({1.0f, t / kEdge, (kOn - t) / kEdge});
        return (std::sin(kTwoPi * 1000 * t) + 0.15f * std::sin(kTwoPi * 3000 * t)) * edge;
    });
    return FinishLoop(out, kMedium * 0.8f);
}

}  // namespace content::effects
