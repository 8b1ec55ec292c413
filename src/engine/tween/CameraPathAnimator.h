#pragma once
/// Flies its object (the intro camera of a level) along a smooth path through control points at
/// an even speed, looking where each point says, and reports when it arrives.
///
/// Fields that content sets: `points` (at least two), `duration` or `speed` (a speed above 0
/// wins), `ease` (how the flight speeds up and slows down over its whole length), `loop`,
/// `playOnStart`, `unscaled` and `onEnd`. The path is a centripetal Catmull-Rom curve: it passes
/// through every point and does not overshoot between unevenly spaced ones. When every point
/// has a look target the view follows a curve through the targets; otherwise each point's
/// rotation (or the rotation towards its target) is blended along the way.

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

namespace engine {

struct PathPoint {
    Vec3 position{0};
    std::optional<Vec3> lookAt{};  // a world point to look at from here
    Vec3 rotation{0};              // Euler degrees, used when there is no look target
};

class CameraPathAnimator final : public Behaviour {
public:
    std::vector<PathPoint> points{};
    float duration = 10;  // seconds for the whole path
    float speed = 0;      // metres a second; above 0 it sets the duration from the path's length
    Ease ease = Ease::Linear;
    bool loop = false;  // start again at the first point instead of ending
    bool playOnStart = true;
    bool unscaled = false;          // real seconds: flies on at time scale 0
    std::function<void()> onEnd{};  // once, at the last point (never while looping)

    /// Starts from the first point, placing the object there at once.
    void Play();
    /// Stops where it is, without `onEnd`.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    /// How far along the path, 0 to 1.
    float Progress() const;

private:
    friend class Tweens;

    void OnStart() override;
    void Advance();
    void Prepare();
    /// The point of the path at `u`, counted in segments: 1.5 is halfway from point 1 to 2.
    Vec3 PositionAt(float u) const;
    Quat RotationAt(float u) const;
    /// The segment parameter at a distance along the path.
    float ParameterAt(float distance) const;
    void Place(float distance);

    std::vector<float> lengths;  // path length at each sample
    double elapsed = 0;          // seconds of flight
    double flightTime = 0;
    bool playing = false;
};

}  // namespace engine
