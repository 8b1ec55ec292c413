/*
 * Builds an evenly sampled road curve once and then answers questions about it. The constructor
 * draws a dense curve through the points, walks it to place the samples, gives each a direction,
 * and last files the pieces between samples in a level grid. At, Bank and Surface go from a
 * distance to a place on the road by binary search; Project goes the other way, using the grid to
 * look only at pieces near the point. Nothing changes the samples or the grid after construction.
 */
#include "content/worlds/RoadPath.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Vec3;

// The road leans into its bends, by how fast it turns over a few metres either way.
constexpr float kBankGain = 1.2f, kMaxBank = 0.05f;  // rise per metre across
constexpr float kCurvatureSpan = 6;                  // metres either side to measure a bend
constexpr float kGridCell = 32;                      // metres, the side of a projection square

Vec3 LevelRight(Vec3 forward) {
    Vec3 r = glm::cross(engine::kUp, forward);  // left-handed: up x forward points right
    float len = glm::length(Vec3(r.x, 0, r.z));
    // A vertical forward has no level right, so a fixed one stands in rather than dividing by
    // zero.
    if (len < 1e-5f) return engine::kRight;
    return glm::normalize(Vec3(r.x, 0, r.z));
}

}  // namespace

RoadPath::RoadPath(const std::vector<Vec3>& points, float spacing) {
    // Dense polyline first, then resample at even spacing.
    std::vector<Vec3> dense;
    size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The curve needs a neighbour on both sides of a piece. At the ends one is made by
        // mirroring: points at 0 and 10 give a neighbour at -10.
        Vec3 p0 = i == 0 ? 2.0f * points[0] - points[1] : points[i - 1];
        Vec3 p3 = i + 2 >= n ? 2.0f * points[n - 1] - points[n - 2] : points[i + 2];
        // About one step per half metre: a 10 m piece gets 20 steps. At least two, however short
        // the piece.
        int steps = std::max(2, static_cast<int>(glm::length(points[i + 1] - points[i]) * 2));
        for (int s = 0; s < steps; ++s)
            dense.push_back(engine::CatmullRom(p0, points[i], points[i + 1], p3, float(s) / steps));
    }
    dense.push_back(points.back());

    float travelled = 0, nextAt = 0;
    for (size_t i = 0; i + 1 < dense.size(); ++i) {
        Vec3 a = dense[i], b = dense[i + 1];
        float len = glm::length(b - a);
        // One dense piece may hold several samples or none, so nextAt carries over to the next
        // piece. The test on len also guards the division below.
        while (len > 0 && nextAt <= travelled + len) {
            float t = (nextAt - travelled) / len;
            samples.push_back({glm::mix(a, b, t), {}, {}, nextAt});
            nextAt += spacing;
        }
        travelled += len;
    }
    // The end rarely falls on an even step, so it gets a sample of its own and Length() covers the
    // whole curve. A 10.4 m road at spacing 1 has samples at 0 to 10 and one at 10.4.
    if (samples.empty() || samples.back().distance < travelled)
        samples.push_back({dense.back(), {}, {}, travelled});
    for (size_t i = 0; i < samples.size(); ++i) {
        // Direction runs from the sample before to the one after, which smooths it; the two ends
        // use their single neighbour.
        Vec3 ahead = samples[std::min(i + 1, samples.size() - 1)].position;
        Vec3 behind = samples[i == 0 ? 0 : i - 1].position;
        Vec3 f = ahead - behind;
        samples[i].forward = glm::length(f) > 1e-6f ? glm::normalize(f) : engine::kForward;
        samples[i].right = LevelRight(samples[i].forward);
    }
    // Must come after the samples are complete, since the grid stores their indices.
    BuildGrid();
}

void RoadPath::BuildGrid() {
    engine::Vec2 low(1e30f), high(-1e30f);
    for (const RoadSample& s : samples) {
        low = glm::min(low, engine::Vec2(s.position.x, s.position.z));
        high = glm::max(high, engine::Vec2(s.position.x, s.position.z));
    }
    grid.cell = kGridCell;
    grid.origin = low;
    // The extra column takes points on the far edge: a width of 64 m gives 3 columns, and x = 64
    // falls in column 2.
    grid.columns = int((high.x - low.x) / kGridCell) + 1;
    grid.rows = int((high.y - low.y) / kGridCell) + 1;
    // Each piece is filed in every square its bounds touch: count, then place.
    auto squaresOf = [this](size_t i, auto&& each) {
        Vec3 a = samples[i].position, b = samples[i + 1].position;
        int x0 = int((std::min(a.x, b.x) - grid.origin.x) / grid.cell);
        int x1 = int((std::max(a.x, b.x) - grid.origin.x) / grid.cell);
        int z0 = int((std::min(a.z, b.z) - grid.origin.y) / grid.cell);
        int z1 = int((std::max(a.z, b.z) - grid.origin.y) / grid.cell);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) each(size_t(z) * size_t(grid.columns) + size_t(x));
    };
    // Counts are stored one slot late, so that the running sum turns them into start positions:
    // squares with 2, 0 and 3 pieces give 0, 2, 2, 5.
    std::vector<uint32_t> counts(size_t(grid.columns * grid.rows) + 1, 0);
    for (size_t i = 0; i + 1 < samples.size(); ++i)
        squaresOf(i, [&](size_t square) { ++counts[square + 1]; });
    for (size_t square = 1; square < counts.size(); ++square) counts[square] += counts[square - 1];
    // Copied before the second pass, which uses counts as write positions and moves them on.
    grid.first = counts;
    grid.pieces.resize(counts.back());
    for (size_t i = 0; i + 1 < samples.size(); ++i)
        squaresOf(i, [&](size_t square) { grid.pieces[counts[square]++] = uint32_t(i); });
}

RoadSample RoadPath::At(float distance) const {
    distance = std::clamp(distance, 0.0f, Length());
    auto it = std::lower_bound(samples.begin(), samples.end(), distance,
                               [](const RoadSample& s, float d) { return s.distance < d; });
    // There is no sample before the first to blend with.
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

// Nearness is judged in the level plane, so height never decides which piece wins.
void RoadPath::Consider(size_t i, Vec3 p, Projection& best, float& bestFlat,
                        size_t& bestPiece) const {
    Vec3 a = samples[i].position, b = samples[i + 1].position;
    Vec3 ab = b - a, ap = p - a;
    ab.y = 0;
    ap.y = 0;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0;
    // Uses the full b - a, not the flattened ab, so q has the road's height at t and d.y is the
    // height above it.
    Vec3 q = a + (b - a) * t;
    Vec3 d = p - q;
    float flat = d.x * d.x + d.z * d.z;
    // Rings do not visit pieces in road order, so ties go by index. This also drops a piece met
    // again in another square.
    if (flat > bestFlat || (flat == bestFlat && i >= bestPiece)) return;
    bestFlat = flat;
    bestPiece = i;
    best.distance = samples[i].distance + (samples[i + 1].distance - samples[i].distance) * t;
    best.offset = glm::dot(Vec3(d.x, 0, d.z), samples[i].right);
    best.heightAbove = d.y;
}

RoadPath::Projection RoadPath::Project(Vec3 p) const {
    Projection best{0, 0, 0};
    float bestFlat = 1e30f;
    size_t bestPiece = samples.size();
    // Squares ring by ring around the point's own: a piece first met in ring r + 1 lies at least
    // r squares away, so once the nearest so far is closer than that, no later ring can beat it.
    const int cx = int(std::floor((p.x - grid.origin.x) / grid.cell));
    const int cz = int(std::floor((p.z - grid.origin.y) / grid.cell));
    const int lastRing = std::max({cx, grid.columns - 1 - cx, cz, grid.rows - 1 - cz});
    // A point off the grid starts at the first ring that reaches it.
    const int firstRing = std::max({0, -cx, cx - (grid.columns - 1), -cz, cz - (grid.rows - 1)});
    auto row = [&](int z, int x0, int x1) {
        if (z < 0 || z >= grid.rows) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, grid.columns - 1);
        for (int x = x0; x <= x1; ++x) {
            const size_t square = size_t(z) * size_t(grid.columns) + size_t(x);
            for (uint32_t k = grid.first[square]; k < grid.first[square + 1]; ++k)
                Consider(grid.pieces[k], p, best, bestFlat, bestPiece);
        }
    };
    for (int r = firstRing; r <= lastRing; ++r) {
        row(cz - r, cx - r, cx + r);
        // Ring 0 is a single square, which the row above has already covered.
        if (r > 0) row(cz + r, cx - r, cx + r);
        for (int z = std::max(cz - r + 1, 0); z <= std::min(cz + r - 1, grid.rows - 1); ++z) {
            row(z, cx - r, cx - r);
            row(z, cx + r, cx + r);
        }
        // After ring 1, for example, the search stops if the nearest piece is under 32 m away.
        float reach = float(r) * grid.cell;
        if (bestPiece < samples.size() && bestFlat < reach * reach) break;
    }
    return best;
}

// The change in forward over 12 m, measured along right, is about 1 / radius. A right-hand bend of
// 200 m gives 0.005 x 1.2 x 6 = 0.036, negated so that the right side drops; at 100 m the 0.072 is
// held to 0.05. Near the ends At clamps, so the real span is used as divisor.
float RoadPath::Bank(float distance) const {
    RoadSample r = At(distance);
    RoadSample ahead = At(distance + kCurvatureSpan), behind = At(distance - kCurvatureSpan);
    float curvature = glm::dot(ahead.forward - behind.forward, r.right) /
                      std::max(ahead.distance - behind.distance, 1.0f);
    return -std::clamp(curvature * kBankGain * kCurvatureSpan, -kMaxBank, kMaxBank);
}

Vec3 RoadPath::Surface(float distance, float offset) const {
    RoadSample r = At(distance);
    // With a bank of -0.036, a point 4 m to the right lies about 14 cm below the centre line.
    return r.position + r.right * offset + engine::kUp * (offset * Bank(distance));
}

}  // namespace content
