/*
 * Moves an object along a curve at an even pace. Play measures the curve into a table of running
 * lengths; then, once a frame, Advance turns the time flown into an eased distance, ParameterAt
 * looks that distance up in the table, and Place sets the position and rotation found there. The
 * table and the flight time belong to the last Play, so points or a speed changed in flight are
 * not measured until the next one.
 */
#include "engine/tween/CameraPathAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {

// Samples per segment for measuring the path; enough that the speed varies by well under 1%.
constexpr int kSamplesPerSegment = 64;

// The curve through `at(0)` .. `at(count - 1)` at segment parameter u; the ends are extended
// by mirroring their neighbours, so the curve starts and ends on the first and last points.
template <class At>
Vec3 Curve(int count, float u, At at) {
    // With three points, u = 2 gives segment 1 and t = 1, the last point itself. The count must be
    // at least 2, or the clamp's bounds cross.
    int segment = std::clamp(static_cast<int>(std::floor(u)), 0, count - 2);
    float t = u - static_cast<float>(segment);
    Vec3 p1 = at(segment);
    Vec3 p2 = at(segment + 1);
    Vec3 p0 = segment > 0 ? at(segment - 1) : 2.0f * p1 - p2;
    Vec3 p3 = segment + 2 < count ? at(segment + 2) : 2.0f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, t);
}

Quat PointRotation(const PathPoint& point) {
    return point.lookAt ? LookRotation(*point.lookAt - point.position) : FromEuler(point.rotation);
}

}  // namespace

void CameraPathAnimator::OnStart() {
    if (playOnStart) Play();
}

// Leaves one entry a sample plus the leading 0, so three points give 129. A length of 30 at a
// speed of 2 makes a flight of 15 seconds.
void CameraPathAnimator::Prepare() {
    int segments = static_cast<int>(points.size()) - 1;
    lengths.assign(1, 0.0f);
    Vec3 last = points.front().position;
    for (int i = 1; i <= segments * kSamplesPerSegment; ++i) {
        Vec3 p = PositionAt(static_cast<float>(i) / kSamplesPerSegment);
        lengths.push_back(lengths.back() + glm::length(p - last));
        last = p;
    }
    flightTime = speed > 0 ? lengths.back() / speed : duration;
}

void CameraPathAnimator::Play() {
    if (points.size() < 2) {
        log::Error("CameraPathAnimator on \"{}\" needs at least two points", Name());
        return;
    }
    Prepare();
    elapsed = 0;
    playing = true;
    Place(0);
}

// A fraction of the time before easing, so under a curved ease it differs from the share of the
// distance covered.
float CameraPathAnimator::Progress() const {
    if (flightTime <= 0) return playing ? 0.0f : 1.0f;
    return Clamp01(static_cast<float>(elapsed / flightTime));
}

Vec3 CameraPathAnimator::PositionAt(float u) const {
    return Curve(static_cast<int>(points.size()), u, [&](int i) { return points[i].position; });
}

Quat CameraPathAnimator::RotationAt(float u) const {
    bool targets = std::all_of(points.begin(), points.end(),
                               [](const PathPoint& p) { return p.lookAt.has_value(); });
    // A single point without a target sends the whole path to the blend below, which eases within
    // each segment, so the turning slows to rest at every point.
    if (targets) {
        Vec3 target =
            Curve(static_cast<int>(points.size()), u, [&](int i) { return *points[i].lookAt; });
        return LookRotation(target - PositionAt(u));
    }
    int segment =
        std::clamp(static_cast<int>(std::floor(u)), 0, static_cast<int>(points.size()) - 2);
    float t = u - static_cast<float>(segment);
    return glm::slerp(PointRotation(points[segment]), PointRotation(points[segment + 1]),
                      EaseValue(Ease::InOutSine, t));
}

float CameraPathAnimator::ParameterAt(float distance) const {
    auto after = std::upper_bound(lengths.begin(), lengths.end(), distance);
    if (after == lengths.begin()) return 0;
    if (after == lengths.end()) return static_cast<float>(lengths.size() - 1) / kSamplesPerSegment;
    size_t i = static_cast<size_t>(after - lengths.begin());
    float span = lengths[i] - lengths[i - 1];
    float f = span > 0 ? (distance - lengths[i - 1]) / span : 0;
    return (static_cast<float>(i - 1) + f) / kSamplesPerSegment;
}

void CameraPathAnimator::Place(float distance) {
    float u = ParameterAt(distance);
    GetTransform().SetPositionAndRotation(PositionAt(u), RotationAt(u));
}

void CameraPathAnimator::Advance() {
    if (!playing) return;
    elapsed += unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (elapsed + kTimeSlack < flightTime) {
        Place(lengths.back() * EaseValue(ease, Progress()));
        return;
    }
    if (loop) {
        // The surplus carries over, so 10.02 seconds of a 10 second flight become 0.02; the max
        // covers an end reached a hair early through the slack.
        elapsed = flightTime > 0 ? std::max(0.0, elapsed - flightTime) : 0;
        Place(lengths.back() * EaseValue(ease, Progress()));
        return;
    }
    Place(lengths.back());
    // Cleared before the callback, so that a Play called from `onEnd` is not undone.
    playing = false;
    if (onEnd) onEnd();
}

}  // namespace engine
