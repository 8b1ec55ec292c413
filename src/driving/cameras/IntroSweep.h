#pragma once
/// The shape of a level's intro flight along a road: from high above the road ahead of the start
/// it sweeps back along the road and down to the chase camera's place behind the vehicle, always
/// looking at the vehicle. The points stand over the road's centre line, close enough together
/// that the curve through them keeps over the road, and under a low roof (a tunnel) they keep
/// below it.
///
/// Content sets: ahead, startHeight, nearHeight, spacing, duration, and the low stretches.

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/CameraPathAnimator.h"

struct IntroSweep {
    /// Where the road is at a distance along it and which way it runs there.
    struct RoadPoint {
        engine::Vec3 position;
        engine::Vec3 forward;
    };
    /// A stretch of road under a roof, and how high above the road the flight may be there.
    struct LowStretch {
        float from, to;
        float clearance;
    };

    float ahead = 160;        // metres along the road from the start to the first point
    float startHeight = 70;   // metres above the road at the first point
    float nearHeight = 7;     // at the last point over the road ahead, high enough that the
                              // drop from there to behind the vehicle clears its roof
    float spacing = 10;       // metres along the road between points
    float duration = 7;       // seconds
    float lookHeight = 0.5f;  // above the vehicle's origin, where the view is aimed
    std::vector<LowStretch> low;

    /// The path for a vehicle standing at `start` metres along the road, ending where a chase
    /// camera `behind` metres back and `above` metres up looks at it.
    std::vector<engine::PathPoint> Points(const std::function<RoadPoint(float)>& road, float start,
                                          float behind, float above) const;
    /// Puts the path on an animator, which then flies it once.
    void Apply(engine::CameraPathAnimator& animator, const std::function<RoadPoint(float)>& road,
               float start, float behind, float above) const;
};
