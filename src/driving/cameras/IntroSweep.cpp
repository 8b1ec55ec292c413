#include "driving/cameras/IntroSweep.h"

#include <algorithm>
#include <cmath>

std::vector<engine::PathPoint> IntroSweep::Points(const std::function<RoadPoint(float)>& road,
                                                  float start, float behind, float above) const {
    RoadPoint at = road(start);
    engine::Vec3 target = at.position + engine::Vec3(0, lookHeight, 0);
    std::vector<engine::PathPoint> points;
    int steps = std::max(1, int(std::ceil(ahead / spacing)));
    for (int i = 0; i < steps; ++i) {
        float left = ahead * float(steps - i) / float(steps);  // metres still to go to the start
        float along = start + left;
        // Falls fast at first and levels out near the road, so that the end of the flight is a
        // low pass over the vehicle rather than a plunge onto it.
        float share = left / ahead;
        float height = nearHeight + (startHeight - nearHeight) * share * share;
        for (const LowStretch& s : low)
            if (along >= s.from && along <= s.to) height = std::min(height, s.clearance);
        engine::PathPoint p;
        p.position = road(along).position + engine::Vec3(0, height, 0);
        p.lookAt = target;
        points.push_back(p);
    }
    engine::Vec3 level = engine::Vec3(at.forward.x, 0, at.forward.z);
    level = glm::length(level) > 0 ? glm::normalize(level) : engine::kForward;
    engine::PathPoint last;
    last.position = at.position - level * behind + engine::Vec3(0, above, 0);
    last.lookAt = target;
    points.push_back(last);
    return points;
}

void IntroSweep::Apply(engine::CameraPathAnimator& animator,
                       const std::function<RoadPoint(float)>& road, float start, float behind,
                       float above) const {
    animator.points = Points(road, start, behind, above);
    animator.duration = duration;
    animator.speed = 0;
    animator.ease = engine::Ease::InOutSine;
    animator.loop = false;
    animator.playOnStart = true;
}
