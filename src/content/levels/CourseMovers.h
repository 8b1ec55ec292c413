#pragma once
/// What moves on a checkpoint course, each optional in the level's entry:
///
///     "ferry": {"at": 1590},                       // the middle of a flooded stretch
///     "hurdles": [{"at": 1512}, {"at": 1545}],     // arms that swing over the oncoming lane
///     "roller": {"at": 1462},                      // a barrel that rolls across the street
///     "footbridge": {"at": 1535}                   // a low bridge with a camera zone under it
///
/// The ferry is a pontoon between two quays over water that sinks a vehicle: it shuttles from
/// quay to quay, waiting at each, and carries what stands on it (the deck's CarDetection, the
/// AnimActivator and ChildMaker trigger points); once it has carried a vehicle it stays at the
/// far quay. Its name is "Ferry", its deck "Deck", the water between the quays "Crossing".
/// The hurdles are obstacles, each with a Stophurdle trigger before it; the barrel starts rolling
/// ForceTime seconds after the level starts and vanishes at its "dest" catch across the street.
/// The footbridge's zone is "DetectHurdles", woken by the "SwitchCameraExit" trigger before it.

#include <optional>
#include <vector>

#include "engine/platform/Json.h"

class MoveHurdle;

namespace engine {
class Object;
}  // namespace engine

namespace content {

class LevelBuilder;
struct LevelSite;

/// Starts, on the hurdle's target, the tween that its settings describe: a move, turn or scale
/// by (XValue, YValue, ZValue) in the target's own frame over `duration`, after `startDelay`. A
/// ping-pong goes back and forth and waits `Delay` before each run; a loop repeats the run (a
/// turn by a whole circle spins on).
void PlayHurdle(MoveHurdle& hurdle);

struct CourseMovers {
    std::optional<float> ferry;
    std::vector<float> hurdles;
    std::optional<float> roller;
    std::optional<float> footbridge;

    /// Reads the optional keys of a course's entry, each within [from, to] along the road.
    static CourseMovers Read(const engine::Json& entry, float from, float to);
    void Build(const LevelSite& site, LevelBuilder& builder, engine::Object& root) const;
};

/// The ferry's run from quay to quay, its wait at each, and its length.
inline constexpr float kFerryRun = 13, kFerryCrossing = 8, kFerryWait = 6, kDeckLength = 13.6f;

}  // namespace content
