#pragma once
/// Writes the game's music, for the menus and for the road: chords, a bass, an accompaniment,
/// drums and a tune, rendered as a stereo loop whose last bar runs seamlessly into its first.

#include <cstdint>
#include <string>
#include <vector>

#include "content/sounds/Synth.h"

namespace content::music {

/// How the band plays the chords: unhurried for the menus, pushing on for the road.
enum class Feel { Calm, Drive };

struct Song {
    float beatsPerMinute = 120;
    /// One chord a bar, such as "C G Am F D7".
    std::string chords;
    /// The tune: notes such as "E5 1" (name and octave, beats), "r 2" for a rest; "|" starts
    /// the next bar, so that a miscounted bar cannot shift the rest.
    std::string tune;
    Feel feel = Feel::Calm;
    uint64_t seed = 1;
};

/// Interleaved left and right samples at synth::kRate, peaking at `peak`.
synth::Buffer Render(const Song& song, float peak);

}  // namespace content::music
