// A boarding passenger picks the nearest point of the ring round the vehicle and the shorter way
// round to the door, goes in at the door whichever way it came, and sits down; one that circles
// a point just out of reach still gets there.

#include "StopFixture.h"
#include "driving/cameras/SmoothLookAt.h"

namespace stops {
namespace {

using Walker = StopFixture;

struct RingCase {
    const char* what;
    Vec3 standsAt;
    int nearest;
    bool forward;
    const char* firstTarget;
    std::vector<std::string> way;  // the points it heads for after the first, up to the seat
};

TEST_F(Walker, TakesTheNearestPointAndTheShorterWayRoundIntoItsSeat) {
    const std::vector<RingCase> cases = {
        {"behind the door side", {3, 0, -3.5f}, 2, false, "p2", {"point1"}},
        {"ahead of the door", {2.6f, 0, 3.4f}, 5, true, "p5", {"point1"}},
        {"level with the far side, nearer the vehicle than the ring",
         {-3, 0, 0},
         3,
         false,
         "Bus",
         {"p2", "point1"}},  // p3 and p4 tie: the earlier one counts
        {"next to the ring's root",
         {0.5f, 0, -7},
         0,
         false,
         "Path",
         {"p5", "p4", "p3", "p2", "point1"}},
    };
    Route(2);
    std::vector<PassengerControl*> walkers;
    walkers.reserve(cases.size());
    for (const RingCase& c : cases)
        walkers.push_back(&Passenger(std::string("Walker ") + c.what, c.standsAt, 0));
    Frames(1);
    ServeStop();

    std::vector<std::vector<std::string>> headedFor(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(walkers[i]->index, cases[i].nearest);
        EXPECT_EQ(walkers[i]->isForwardLoop, cases[i].forward);
        EXPECT_EQ(walkers[i]->TargetDoor->Name(), cases[i].firstTarget);
    }
    auto noted = [&] {
        bool allSeated = true;
        for (size_t i = 0; i < walkers.size(); ++i) {
            auto* target = walkers[i]->TargetDoor.Get();
            auto& seen = headedFor[i];
            if (walkers[i]->GetObject().ActiveSelf() && target &&
                target->Name() != cases[i].firstTarget &&
                (seen.empty() || seen.back() != target->Name()))
                seen.push_back(target->Name());
            allSeated &= !walkers[i]->GetObject().ActiveSelf();
        }
        return allSeated;
    };
    FramesUntil(noted, 60);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        std::vector<std::string> way = cases[i].way;
        for (auto& inside : bus->busInsidePoints) way.push_back(inside->Name());
        EXPECT_EQ(headedFor[i], way);
        EXPECT_TRUE(Seated(*walkers[i]).ActiveSelf());
    }
}

// A walker only turns as it walks on, so a point beside it, at right angles to the way it faces,
// can leave it on a circle round the point a little wider than the reach; the more slowly it
// turns, the wider the circle (about 0.28 m here).
TEST_F(Walker, OneCirclingAPointJustOutOfReachStillGetsIn) {
    Route(2);
    auto& walker = Passenger("Circler", {2.3f, 0, -3}, 0);  // beside p2, facing +z
    walker.GetObject().Add<SmoothLookAt>().damping = 3;
    Frames(1);
    ServeStop();
    ASSERT_EQ(walker.TargetDoor->Name(), "p2");
    FramesUntil(StopOver, 30);
    EXPECT_TRUE(InPlay()) << "still walking round " << walker.TargetDoor->Name();
    EXPECT_TRUE(Seated(walker).ActiveSelf());
}

}  // namespace
}  // namespace stops
