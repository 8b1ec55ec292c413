#pragma once
/// The game's sound catalogue: every clip, made by our own code the first time it is asked for
/// and shared after. The same name always gives the same samples.
///
/// One-shots: buttonClick, popup, coinsAdded, coinsDeducted, nextStop, wait, levelSuccess,
/// levelFail, applause, vehicleCrash, waterSplash, shout, explosion, missileExplosion, rocket,
/// fireworks, policeRadio1 to policeRadio3, indicatorStart, horn.
/// Loops: policeSiren, engine (its pitch follows the revs, 1 to 3), skid, indicator,
/// reverseBeeper, menuMusic, drivingMusic.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace content {

class Sounds {
public:
    /// The clip of that name; null, with a log line, for a name that is not in the catalogue.
    static std::shared_ptr<engine::AudioClip> Get(std::string_view name);
    /// Whether the clip is made to be played with loop set.
    static bool IsLoop(std::string_view name);
    static const std::vector<std::string>& Names();
    /// Makes every clip now (the music takes a moment), say behind the splash.
    static void PrepareAll();
    /// Starts making the music on threads of its own, so that start-up does not wait for it;
    /// asking for a piece that is not ready yet waits for it then.
    static void PrepareInBackground();
};

}  // namespace content
