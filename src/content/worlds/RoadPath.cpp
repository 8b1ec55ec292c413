#include "content/worlds/RoadPath.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Vec3;

// The road leans into its bends, by how fast it turns over a few metres either way.
constexpr float kBankGain = 1.2f, kMaxBank = 0.05f;  // rise per metre across
constexpr float kCurvatureSpan = 6;                  // metres either side to measure a bend

Vec3 LevelRight(Vec3 forward) {
    Vec3 r = glm::cross(engine::kUp, forward);  // left-handed: up x forward points right
    float len = glm::length(Vec3(r.x, 0, r.z));
    if (len < 1e-5f) return engine::kRight;
    return glm::normalize(Vec3(r.x, 0, r.z));
}

}  // namespace

RoadPath::RoadPath(const std::vector<Vec3>& points, float spacing) {
    // Dense polyline first, then resample at even spacing.
    std::vector<Vec3> dense;
    size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec3 p0 = i == 0 ? 2.0f * points[0] - points[1] : points[i - 1];
        Vec3 p3 = i + 2 >= n ? 2.0f * points[n - 1] - points[n - 2] : points[i + 2];
        int steps = std::max(2, static_cast<int>(glm::length(points[i + 1] - points[i]) * 2));
        for (int s = 0; s < steps; ++s)
            dense.push_back(engine::CatmullRom(p0, points[i], points[i + 1], p3, float(s) / steps));
    }
    dense.push_back(points.back());

    float travelled = 0, nextAt = 0;
    for (size_t i = 0; i + 1 < dense.size(); ++i) {
        Vec3 a = dense[i], b = dense[i + 1];
        float len = glm::length(b - a);
        while (len > 0 && nextAt <= travelled + len) {
            float t = (nextAt - travelled) / len;
            samples.push_back({glm::mix(a, b, t), {}, {}, nextAt});
            nextAt += spacing;
        }
        travelled += len;
    }
    if (samples.empty() || samples.back().distance < travelled)
        samples.push_back({dense.back(), {}, {}, travelled});
    for (size_t i = 0; i < samples.size(); ++i) {
        Vec3 ahead = samples[std::min(i + 1, samples.size() - 1)].position;
        Vec3 behind = samples[i == 0 ? 0 : i - 1].position;
        Vec3 f = ahead - behind;
        samples[i].forward = glm::length(f) > 1e-6f ? glm::normalize(f) : engine::kForward;
        samples[i].right = LevelRight(samples[i].forward);
    }
}

RoadSample RoadPath::At(float distance) const {
    distance = std::clamp(distance, 0.0f, Length());
    auto it = std::lower_bound(samples.begin(), samples.end(), distance,
                               [](const RoadSample& s, float d) { return s.distance < d; });
    if (it == samples.begin()) return samples.front();
    if (it == samples.end()) return samples.back();
    const RoadSample& b = *it;
    const RoadSample& a = *(it - 1);
    float t = (distance - a.distance) / std::max(b.distance - a.distance, 1e-6f);
    RoadSample s;
    s.position = glm::mix(a.position, b.position, t);
    s.forward = glm::normalize(glm::mix(a.forward, b.forward, t));
    s.right = LevelRight(s.forward);
    s.distance = distance;
    return s;
}

RoadPath::Projection RoadPath::Project(Vec3 p) const {
    Projection best{0, 0, 0};
    float bestDistance = 1e30f;
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        Vec3 a = samples[i].position, b = samples[i + 1].position;
        Vec3 ab = b - a, ap = p - a;
        ab.y = 0;
        ap.y = 0;
        float len2 = glm::dot(ab, ab);
        float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0;
        Vec3 q = a + (b - a) * t;
        Vec3 d = p - q;
        float flat = d.x * d.x + d.z * d.z;
        if (flat < bestDistance) {
            bestDistance = flat;
            Vec3 right = samples[i].right;
            best.distance =
                samples[i].distance + (samples[i + 1].distance - samples[i].distance) * t;
            best.offset = glm::dot(Vec3(d.x, 0, d.z), right);
            best.heightAbove = d.y;
        }
    }
    return best;
}

float RoadPath::Bank(float distance) const {
    RoadSample r = At(distance);
    RoadSample ahead = At(distance + kCurvatureSpan), behind = At(distance - kCurvatureSpan);
    float curvature = glm::dot(ahead.forward - behind.forward, r.right) /
                      std::max(ahead.distance - behind.distance, 1.0f);
    return -std::clamp(curvature * kBankGain * kCurvatureSpan, -kMaxBank, kMaxBank);
}

Vec3 RoadPath::Surface(float distance, float offset) const {
    RoadSample r = At(distance);
    return r.position + r.right * offset + engine::kUp * (offset * Bank(distance));
}

}  // namespace content
