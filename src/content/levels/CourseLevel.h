#pragma once
/// A checkpoint course: gates to drive through in order, then the finish line. Only the next gate
/// stands; the arrow over the vehicle points at it and the HUD counts "k/n".
///
///     {"level": 8, "kind": "course", "start": 10,
///      "checkpoints": [{"at": 60, "offset": -8}, ...],   // in driving order
///      "finish": {"at": 240, "offset": 0}}
///
/// and, optionally, what moves on it (CourseMovers.h).
///
/// Each gate is a trigger named "checkpoint" between two posts under a banner; the finish is
/// "Finish", tagged "FinishLine", under a chequered banner. The level's CheckPoints list the
/// gates and, last, the finish.

#include <vector>

#include "content/levels/CourseMovers.h"
#include "content/levels/LevelKinds.h"

namespace content {

struct CourseGate {
    float at = 0;
    float offset = 0;
};

class CoursePlan : public LevelPlan {
public:
    void Build(const LevelSite& site, engine::Object& root) const override;
    std::vector<float> Goals() const override;

    std::vector<CourseGate> checkpoints;
    CourseGate finish;
    CourseMovers movers;
};

/// How wide a gate is between its posts, in metres.
inline constexpr float kGateWidth = 7;

const LevelKind& CourseLevelKind();

}  // namespace content
