/*
 * Turns a song written as text into one interleaved stereo buffer made to be looped. The chord
 * text is parsed first and sets the length, one bar per chord; the tune text is then laid over it.
 * Each instrument function renders a single note or drum hit to its own mono buffer, and Loop pans
 * and mixes that in, wrapping tails past the end back to the start. Backing and tune stay in
 * separate Loops until the last step, so that echo touches the tune alone and the rumble filter
 * the backing alone.
 */
#include "content/sounds/Music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace content::music {
namespace {

using synth::Biquad;
using synth::Buffer;
using synth::Oscillator;

// The loops over 8 eighths and 16 sixteenths in Render are written out for four beats, so they
// must change along with this.
constexpr int kBeatsPerBar = 4;
// The octave each part plays its chord notes in (MIDI numbers of C).
constexpr int kBassC = 36;
constexpr int kChordC = 48;
constexpr float kLowestHz = 20;

// Times are in beats, not seconds: `beat` counts from the start of the song and `beats` is the
// length. Render applies the tempo.
struct Note {
    float beat;
    float beats;
    int midi;
};

struct Chord {
    int root;  // pitch class
    // Semitones above the root, starting with 0 for the root itself.
    std::vector<int> intervals;
};

// Takes A to G in either case. The letter indexes the table directly, so the caller must pass
// nothing else.
int PitchClass(char letter) {
    constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return kClasses[std::toupper(static_cast<unsigned char>(letter)) - 'A'];
}

/// "C#5" to a MIDI number.
int ParseNote(const std::string& name) {
    int pc = PitchClass(name[0]);
    size_t i = 1;
    if (i < name.size() && name[i] == '#') ++pc, ++i;
    if (i < name.size() && name[i] == 'b') --pc, ++i;
    // The octave digits are required: std::stoi throws when there are none.
    int octave = std::stoi(name.substr(i));
    // MIDI 60 is C4, hence the extra octave: C#5 gives 12 * 6 + 1 = 73. The accidental is not
    // folded into the octave, so Cb4 is 59, one below C4.
    return 12 * (octave + 1) + pc;
}

// Reads chords separated by spaces. F#m7 becomes root 6 with intervals 0, 3, 7 and 10.
std::vector<Chord> ParseChords(const std::string& text) {
    std::vector<Chord> chords;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        Chord chord;
        chord.root = PitchClass(word[0]);
        size_t i = 1;
        if (i < word.size() && word[i] == '#') ++chord.root, ++i;
        if (i < word.size() && word[i] == 'b') --chord.root, ++i;
        // Brings the root back into 0 to 11 after an accidental: Cb goes from -1 to 11.
        chord.root = (chord.root + 12) % 12;
        bool minor = i < word.size() && word[i] == 'm';
        chord.intervals = {0, minor ? 3 : 4, 7};
        if (word.find('7') != std::string::npos) chord.intervals.push_back(10);
        chords.push_back(chord);
    }
    return chords;
}

// Reads pairs of a note name and a length in beats, with r for a rest and | for a bar line. "C5 1
// E5 2 | G5 1" puts the notes at beats 0, 1 and 4.
std::vector<Note> ParseTune(const std::string& text) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string word;
    float beat = 0;
    int bar = 0;
    while (in >> word) {
        if (word == "|") {
            // A bar line jumps to the start of the next bar whatever the lengths before it add up
            // to, so a short or long bar can't shift the ones after it. Bar lines go between bars:
            // one at the very start would leave the first bar empty.
            beat = static_cast<float>(++bar * kBeatsPerBar);
            continue;
        }
        std::string length;
        in >> length;
        float beats = std::stof(length);
        if (word != "r") notes.push_back({beat, beats, ParseNote(word)});
        beat += beats;
    }
    return notes;
}

/// The chord's notes from `c` upwards, the lowest at or above it.
std::vector<int> Voicing(const Chord& chord, int c) {
    std::vector<int> notes;
    for (int interval : chord.intervals) notes.push_back(c + (chord.root + interval) % 12);
    // Folding into one octave breaks the order, so sort again. F major from 60 comes out as 65,
    // 69, 60 and is returned as 60, 65, 69.
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Instruments: each renders one note, its release included, into a mono buffer.

Buffer Pad(float hz, float seconds) {
    constexpr float kRelease = 0.8f;
    Buffer out(synth::Samples(seconds + kRelease));
    Oscillator a(Oscillator::Shape::Saw), b(Oscillator::Shape::Saw, 0.37f);
    // The cutoff follows the note at four times its pitch and stops at 1800 Hz, which it reaches
    // at 450 Hz, so high chords don't turn bright.
    Biquad tone(Biquad::Kind::LowPass, std::min(hz * 4, 1800.0f), 0.6f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / synth::kRate;
        // Two voices a few cents apart, for warmth.
        float x = a.Next(hz * 0.997f) + b.Next(hz * 1.003f);
        out[i] = tone.Process(x) * synth::Adsr(t, 0.25f, 0.6f, 0.7f, seconds, kRelease) * 0.5f;
    }
    return out;
}

// `seconds` sets just the buffer length; the decay is fixed. The octave above carries its own
// shorter envelope beneath the main one, so the attack is bright and the tail plain.
Buffer Pluck(float hz, float seconds) {
    Buffer out(synth::Samples(seconds + 0.4f));
    Oscillator body(Oscillator::Shape::Triangle), shine(Oscillator::Shape::Sine);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / synth::kRate;
        float x = body.Next(hz) + 0.3f * shine.Next(hz * 2) * synth::Strike(t, 0.001f, 0.05f);
        out[i] = x * synth::Strike(t, 0.003f, 0.22f);
    }
    return out;
}

Buffer Bass(float hz, float seconds, float brightness) {
    constexpr float kRelease = 0.06f;
    Buffer out(synth::Samples(seconds + kRelease));
    // The sine runs at the same pitch as the saw and gives weight to the fundamental, which the
    // low-pass leaves mostly alone.
    Oscillator saw(Oscillator::Shape::Saw), sub(Oscillator::Shape::Sine);
    Biquad tone(Biquad::Kind::LowPass, 250 + 500 * brightness, 0.9f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / synth::kRate;
        float x = 0.5f * saw.Next(hz) + sub.Next(hz);
        out[i] = tone.Process(x) * synth::Adsr(t, 0.005f, 0.15f, 0.75f, seconds, kRelease);
    }
    return out;
}

Buffer Lead(float hz, float seconds, float brightness) {
    constexpr float kRelease = 0.15f;
    constexpr float kVibratoHz = 5.5f;
    Buffer out(synth::Samples(seconds + kRelease));
    Oscillator square(Oscillator::Shape::Square), sine(Oscillator::Shape::Sine);
    Oscillator vibrato(Oscillator::Shape::Sine);
    Biquad tone(Biquad::Kind::LowPass, 1500 + 2500 * brightness, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / synth::kRate;
        // The vibrato comes in once the note has spoken.
        float depth = 0.004f * std::clamp((t - 0.15f) / 0.2f, 0.0f, 1.0f);
        // The swing grows from nothing at 0.15 s to 0.4 percent of the pitch at 0.35 s, so short
        // notes stay straight.
        float f = hz * (1 + depth * vibrato.Next(kVibratoHz));
        float x = 0.35f * square.Next(f) + sine.Next(f);
        out[i] = tone.Process(x) * synth::Adsr(t, 0.015f, 0.12f, 0.75f, seconds, kRelease);
    }
    return out;
}

Buffer Kick() {
    Buffer out(synth::Samples(0.35f));
    Oscillator body(Oscillator::Shape::Sine);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / synth::kRate;
        // The pitch drops from 158 Hz towards 48 Hz, reaching about 88 Hz after 0.035 s; this fall
        // makes the thump.
        float hz = 48 + 110 * std::exp(-t / 0.035f);
        out[i] = body.Next(hz) * synth::Strike(t, 0.001f, 0.12f);
    }
    return out;
}

Buffer Snare(synth::Random& random) {
    Buffer out(synth::Samples(0.25f));
    Oscillator body(Oscillator::Shape::Sine);
    Biquad hiss(Biquad::Kind::HighPass, 1200);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / synth::kRate;
        float tone = body.Next(190) * synth::Strike(t, 0.001f, 0.03f);
        float noise = hiss.Process(random.Bipolar()) * synth::Strike(t, 0.001f, 0.07f);
        out[i] = 0.6f * tone + noise;
    }
    return out;
}

Buffer Hat(synth::Random& random, float tau) {
    // The length follows the decay: 0.012 gives 0.072 s and 0.05 gives 0.3 s.
    Buffer out(synth::Samples(tau * 6));
    Biquad hiss(Biquad::Kind::HighPass, 7000);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / synth::kRate;
        out[i] = hiss.Process(random.Bipolar()) * synth::Strike(t, 0.0005f, tau);
    }
    return out;
}

/// The stereo loop being written: every part is placed round its end.
class Loop {
public:
    Loop(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
    /// `pan` from -1 (left) to 1 (right), with equal loudness across.
    void Add(const Buffer& part, size_t at, float gain, float pan) {
        // Maps pan to an angle from 0 to a quarter turn. The squares of cosine and sine add up to
        // 1, so power holds steady: the centre gives each side about 0.707.
        float angle = (pan + 1) * synth::kPi / 4;
        synth::MixInto(left, part, at, gain * std::cos(angle), true);
        synth::MixInto(right, part, at, gain * std::sin(angle), true);
    }
    Buffer left, right;
};

}  // namespace

// Needs at least one chord if the tune has notes, since `at` takes a remainder by the loop length.
Buffer Render(const Song& song, float peak) {
    const std::vector<Chord> chords = ParseChords(song.chords);
    const std::vector<Note> tune = ParseTune(song.tune);
    const float beat = 60.0f / song.beatsPerMinute;
    const int bars = static_cast<int>(chords.size());
    const size_t frames = synth::Samples(bars * kBeatsPerBar * beat);
    // Converts a beat to a sample position inside the loop. In an eight-bar song a note on beat 33
    // lands on beat 1. Each position is worked out from the beat itself, so rounding doesn't build
    // up.
    auto at = [&](float beats) { return synth::Samples(beats * beat) % frames; };
    const bool drive = song.feel == Feel::Drive;
    // One generator feeds the snare, then the two hats, then the hat levels, so adding or moving a
    // draw changes every later one for the same seed.
    synth::Random random(song.seed);

    Loop band(frames), tuneOnly(frames);
    // Drum sounds are made once and reused, as a drummer's kit is.
    const Buffer kick = Kick(), snare = Snare(random);
    const Buffer hat = Hat(random, 0.012f), openHat = Hat(random, 0.05f);

    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = chords[bar];
        const float start = static_cast<float>(bar * kBeatsPerBar);
        const std::vector<int> pad = Voicing(chord, kChordC + 7);
        const int bass = kBassC + chord.root;

        // Chords held through the bar.
        for (size_t i = 0; i < pad.size(); ++i)
            band.Add(Pad(synth::NoteHz(pad[i]), kBeatsPerBar * beat * 0.95f), at(start),
                     drive ? 0.10f : 0.16f, i % 2 ? 0.45f : -0.45f);

        if (drive) {
            // Eighth-note bass, the octave jumping on the offbeats.
            for (int e = 0; e < 8; ++e) {
                // `bass` lies between 36 and 47, and odd eighths go 12 semitones higher.
                int note = bass + (e % 2 ? 12 : 0);
                band.Add(Bass(synth::NoteHz(note), beat * 0.42f, 0.7f), at(start + e * 0.5f), 0.42f,
                         0);
            }
            // Chord stabs on the offbeats, plucked.
            for (int b = 0; b < kBeatsPerBar; ++b)
                for (size_t i = 0; i < pad.size(); ++i)
                    band.Add(Pluck(synth::NoteHz(pad[i] + 12), beat * 0.3f), at(start + b + 0.5f),
                             0.09f, 0.3f - 0.3f * i);
            for (int b = 0; b < kBeatsPerBar; ++b) band.Add(kick, at(start + b), 0.75f, 0);
            // Beats count from 0, so 1 and 3 are the second and fourth beats of the bar.
            band.Add(snare, at(start + 1), 0.4f, 0.1f);
            band.Add(snare, at(start + 3), 0.4f, 0.1f);
            for (int s = 0; s < 16; ++s) {
                // Sixteenths 2, 6, 10 and 14 fall halfway between beats and get the open hat.
                // Levels vary a little at random so that the pattern doesn't sound mechanical.
                bool open = s % 4 == 2;
                band.Add(open ? openHat : hat, at(start + s * 0.25f),
                         (s % 2 ? 0.09f : 0.16f) * random.Range(0.8f, 1.0f), 0.35f);
            }
        } else {
            // Root and fifth on the strong beats, a passing note before the next bar.
            band.Add(Bass(synth::NoteHz(bass), beat * 1.4f, 0.3f), at(start), 0.45f, 0);
            band.Add(Bass(synth::NoteHz(bass + 7), beat * 0.9f, 0.3f), at(start + 2), 0.4f, 0);
            // The root an octave up, half a beat before the bar ends.
            band.Add(Bass(synth::NoteHz(bass + 12), beat * 0.45f, 0.3f), at(start + 3.5f), 0.3f, 0);
            // An arpeggio that climbs the chord and comes back down.
            const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 1};
            std::vector<int> arp = Voicing(chord, kChordC + 12);
            // Gives a triad the fourth note that the pattern's index 3 asks for. A seventh chord
            // already has four, so its added octave goes unplayed.
            arp.push_back(arp[0] + 12);
            for (int e = 0; e < 8; ++e)
                band.Add(Pluck(synth::NoteHz(arp[pattern[e] % arp.size()]), beat * 0.5f),
                         at(start + e * 0.5f), 0.13f, e % 2 ? 0.5f : -0.2f);
            band.Add(kick, at(start), 0.5f, 0);
            band.Add(kick, at(start + 2), 0.4f, 0);
            band.Add(snare, at(start + 1), 0.16f, -0.1f);
            band.Add(snare, at(start + 3), 0.16f, -0.1f);
            for (int e = 0; e < 8; ++e)
                band.Add(hat, at(start + e * 0.5f), e % 2 ? 0.05f : 0.08f, 0.4f);
        }
    }
    for (const Note& note : tune)
        tuneOnly.Add(Lead(synth::NoteHz(note.midi), note.beats * beat * 0.92f, drive ? 0.8f : 0.4f),
                     at(note.beat), drive ? 0.3f : 0.26f, -0.1f);
    // The tune sings into a little room: echoes a dotted eighth apart, carried round the loop.
    for (Buffer* side : {&tuneOnly.left, &tuneOnly.right})
        synth::Echo(*side, beat * 0.75f, 0.3f, 0.35f, true);

    // Nothing below hearing: an offset would only waste headroom.
    for (Buffer* side : {&band.left, &band.right}) {
        // A new filter for each side, so that the left channel's state doesn't leak into the
        // right.
        Biquad rumble(Biquad::Kind::HighPass, kLowestHz);
        synth::FilterLoop(*side, rumble);
    }
    // Left samples take the even places and right samples the odd ones.
    Buffer out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = band.left[i] + tuneOnly.left[i];
        out[2 * i + 1] = band.right[i] + tuneOnly.right[i];
    }
    // Scaling both sides in one buffer keeps the stereo balance. The gains above therefore matter
    // relative to one another, not as final levels.
    synth::Normalise(out, peak);
    return out;
}

}  // namespace content::music
