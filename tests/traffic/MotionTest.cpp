// The AI cars on their lane line: half a road right of the centre in both directions, on slopes
// and round hairpins, sitting on the road, and never at a place or heading that is not finite.

#include "TrafficFixture.h"

namespace {

using engine::Vec3;

struct Drive {
    const char* name;
    std::vector<Vec3> points;
    bool opposite;
};

bool Finite(const Vehicle_Control& car) {
    const Vec3 p = car.GetTransform().Position(), e = car.GetTransform().EulerAngles();
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(e.y) &&
           std::isfinite(car.Aceleration);
}

// A climbing hairpin: up a slope along +z, round a tight bend, and back up along -z.
std::vector<Vec3> Hairpin() {
    std::vector<Vec3> at{{0, 0, 0}, {0, 3, 40}, {0, 6, 80}};
    constexpr float kRadius = 12;
    for (int i = 1; i < 6; ++i) {
        const float a = engine::kPi * float(i) / 6;
        at.emplace_back(kRadius - kRadius * std::cos(a), 6.5f, 80 + kRadius * std::sin(a));
    }
    for (Vec3 p : {Vec3{24, 7, 80}, Vec3{24, 10, 40}, Vec3{24, 13, 0}}) at.push_back(p);
    return at;
}

class Drives : public TrafficTest, public ::testing::WithParamInterface<Drive> {};

TEST_P(Drives, CarsKeepToTheRightOnSlopesAndInHairpinsAndSitOnTheRoad) {
    const Drive& drive = GetParam();
    {
        Manager(1);
        auto points = Chain(drive.points);
        Road(drive.points);
        CCP& start = drive.opposite ? *points.back() : *points.front();
        (drive.opposite ? start.Spawn_Direction2 : start.Spawn_Direction1) = true;
        Seconds(1.1f);
        ASSERT_EQ(CarsInUse().size(), 1u);
        start.Spawn_Direction1 = start.Spawn_Direction2 = false;
        Vehicle_Control& car = *CarsInUse()[0];
        float worstOff = 0, worstHeight = 0;
        int framesOnLine = 0;
        for (int frame = 0; frame < 60 * 60 && !car.isFreeNow; ++frame) {
            Frames(1);
            ASSERT_TRUE(Finite(car)) << "frame " << frame;

            if (car.isFreeNow || frame < 120) continue;  // dropped and settling onto the line
            // The segment being driven, in the direction of travel.
            const CCP* from = car.CPP_C.Get();
            const CCP* to = from->NextCCP.Get();
            if (!to) continue;
            Vec3 a = from->GetTransform().Position(), b = to->GetTransform().Position();
            if (drive.opposite) std::swap(a, b);
            const Vec3 d = b - a;
            if (d.x * d.x + d.z * d.z < 1) continue;
            ++framesOnLine;
            const float right = RightOf(car, a, b);
            worstOff = std::max(worstOff, std::abs(right - 3.5f * 0.5f));
            // Height of the road under the car, along the segment.
            const Vec3 p = car.GetTransform().Position();
            const float along = glm::clamp(
                ((p.x - a.x) * d.x + (p.z - a.z) * d.z) / (d.x * d.x + d.z * d.z), 0.0f, 1.0f);
            const float height = std::abs(p.y - (a.y + d.y * along));
            worstHeight = std::max(worstHeight, height);
            const Vec3 e = car.GetTransform().EulerAngles();
            ASSERT_FALSE(e.z > 20 && e.z < 340)
                << "rolled at frame " << frame << ": " << e.x << " " << e.y << " " << e.z;
        }
        EXPECT_TRUE(car.isFreeNow) << "never reached the end of the chain";
        EXPECT_GT(framesOnLine, 300);
        // Bends are cut a little while the heading turns; straights are on the line.
        EXPECT_LT(worstOff, 2.0f);
        EXPECT_LT(worstHeight, 0.6f) << "floated or sank";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, Drives,
    ::testing::Values(
        Drive{"UphillForward", Hairpin(), false}, Drive{"DownhillOpposite", Hairpin(), true},
        // Segments along the axes, and a point doubled on one spot.
        Drive{"Square", {{0, 0, 0}, {0, 0, 30}, {0, 0, 30}, {30, 0, 30}, {30, 0, 0}}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TrafficTest, ALeavingPointSendsForwardCarsBackToThePool) {
    Manager(1);
    auto points = Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}, {0, 0, 120}});
    Road({{0, 0, 0}, {0, 0, 120}});
    points[0]->Spawn_Direction1 = true;
    points[2]->Destroy_Direction1 = true;
    Seconds(1.1f);
    Vehicle_Control& car = *CarsInUse().at(0);
    points[0]->Spawn_Direction1 = false;
    float lastZ = 0;
    while (!car.isFreeNow && lastZ < 120) {
        lastZ = car.GetTransform().Position().z;
        Frames(1);
    }
    EXPECT_TRUE(car.isFreeNow);
    EXPECT_GT(lastZ, 55);
    EXPECT_LT(lastZ, 65) << "it left at the point that sends it off";
}

}  // namespace
