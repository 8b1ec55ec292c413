// The exchange at each stop (who leaves, who boards), the staggered steps off the vehicle, and
// the poll that hands the road back once nobody walks.

#include "StopFixture.h"
#include "driving/vehicles/Doors.h"

namespace stops {
namespace {

using Exchange = StopFixture;

// Reads the flag that marks a passenger as picked for boarding; the tests look at it right after
// the exchange, before a frame has run.
bool Walking(const PassengerControl& p) {
    return p.doordetected;
}

TEST_F(Exchange, RidersLeaveAtTheirStopAndNobodyBoardsAtTheLast) {
    // With two stops the first ServeStop returns false and the second true, so Anna boards at stop
    // 0 and gets off at stop 1, the last.
    Route(2);
    auto& anna = Passenger("Anna", {4, 0, 1}, 0, 1);
    auto& ben = Passenger("Ben", {4, 0, -1}, 1);  // waits at the last stop: never boards
    Frames(1);

    EXPECT_FALSE(ServeStop());
    EXPECT_TRUE(Walking(anna));
    EXPECT_FALSE(Walking(ben));
    // No frame has passed since the exchange, so the count already includes a boarder who is still
    // walking to the door.
    EXPECT_EQ(controler->getPassengerExistInBus(), 1);
    // FramesUntil gives up quietly after 30 s (1800 frames), so the assertion after it is what
    // tells a finished stop from a timeout.
    FramesUntil(StopOver, 30);
    ASSERT_TRUE(InPlay()) << "the walk to the seat never ended";
    EXPECT_TRUE(Seated(anna).ActiveSelf());
    EXPECT_FALSE(anna.GetObject().ActiveSelf());

    EXPECT_TRUE(ServeStop());
    EXPECT_TRUE(anna.isPassengerDroping);
    EXPECT_FALSE(Walking(ben));
    EXPECT_EQ(controler->getPassengerExistInBus(), 0);
    FramesUntil(StopOver, 30);
    ASSERT_TRUE(bus->CompleteNow) << "the vehicle was not told the route is over";
    EXPECT_FALSE(Seated(anna).ActiveSelf());
    EXPECT_TRUE(anna.GetObject().ActiveSelf()) << "stepped out and stands outside";
    EXPECT_TRUE(anna.animator->GetBool("IsTurn"));
    // The exit stands at x = 1.2 and its pavement point 3 further out, so a full walk ends near x
    // = 4.2; stopping at the kerb point would leave her at 2.7.
    EXPECT_GT(anna.GetTransform().Position().x, 4) << "on the pavement, clear of the vehicle";
    EXPECT_FALSE(Walking(ben));
    EXPECT_EQ(controler->currentParkingLot, 2);
}

TEST_F(Exchange, StepsOffAreStaggeredAndTheStaggerCarriesOnAtTheNextStop) {
    Route(3);
    std::vector<PassengerControl*> out;
    out.reserve(4);
    for (int i = 0; i < 4; ++i)
        out.push_back(&Passenger("Rider" + std::to_string(i), {9, 0, 9}, 0, i < 3 ? 0 : 1));
    Frames(1);
    for (auto* p : out) SeatAboard(*p);

    // The scaled time at which each rider got up from its seat, from the exchange on.
    auto timesOfSteppingOut = [&](const std::vector<PassengerControl*>& riders) {
        // -1 means not up yet, so each rider's time is written once, on the first frame its figure
        // is seen active.
        std::vector<double> at(riders.size(), -1);
        double start = engine::Time::Now();
        FramesUntil(
            [&] {
                for (size_t i = 0; i < riders.size(); ++i)
                    if (at[i] < 0 && riders[i]->GetObject().ActiveSelf())
                        at[i] = engine::Time::Now() - start;
                return StopOver();
            },
            60);
        return at;
    };

    ServeStop();
    auto first = timesOfSteppingOut({out[0], out[1], out[2]});
    ASSERT_TRUE(InPlay());
    double previous = 0;
    // Each gap is 0.1 to 2 s, the first counted from the exchange itself; one frame of slack
    // covers times that are only sampled once a frame.
    for (double t : first) {
        EXPECT_GE(t - previous, 0.1 - 1.0 / kFps);
        EXPECT_LE(t - previous, 2.0 + 1.0 / kFps);
        previous = t;
    }
    // The static delay is a running total, not the last gap: gaps of 0.5, 1.2 and 0.3 s put the
    // riders at 0.5, 1.7 and 2.0 s and leave it at 2.0.
    EXPECT_NEAR(PassengerControl::delay, first.back(), 1.0 / kFps);

    // Copied before the next exchange, which adds to the total; from 2.0 the fourth rider must get
    // up between 2.1 and 4.0 s.
    double carried = PassengerControl::delay;
    ServeStop();
    auto second = timesOfSteppingOut({out[3]});
    ASSERT_TRUE(InPlay());
    EXPECT_GE(second[0], carried + 0.1 - 1.0 / kFps) << "the stagger starts again from zero";
    EXPECT_LE(second[0], carried + 2.0 + 1.0 / kFps);
}

TEST_F(Exchange, ARiderWhoseFigureNeverWokeStillStepsOut) {
    Route(2);
    auto& rider = Passenger("Aboard", {9, 0, 9}, 0, 0);
    rider.GetObject().SetActive(false);  // seated before the level's first frame
    Seated(rider).SetActive(true);
    Frames(1);
    ServeStop();
    FramesUntil(StopOver, 30);
    ASSERT_TRUE(InPlay());
    EXPECT_TRUE(rider.GetObject().ActiveSelf());
    EXPECT_TRUE(rider.animator->GetBool("IsTurn")) << "got up, then stood where it woke";
}

/// Stands for a walker whose walk ends at a given moment.
class TimedWalker : public engine::Behaviour {
public:
    double endsAt = 0;

private:
    // Holds the shared walking flag up on every frame until the end time, then lowers it once and
    // leaves it alone.
    void OnFrame() override {
        if (engine::Time::Now() < endsAt) {
            PassengerControl::isPassenerStillwalking = true;
        } else if (!ended) {
            PassengerControl::isPassenerStillwalking = false;
            ended = true;
        }
    }
    bool ended = false;
};

TEST_F(Exchange, ThePollLooksEveryTwoSeconds) {
    // Just past the look at 2 s, so the walk's end is first noticed at 4 s; a check made every
    // frame would end the stop at about 2.1 s.
    constexpr double kWalkEnds = 2.1;
    Route(1);
    Frames(1);
    auto& walker = World::Get().CreateObject("Walker").Add<TimedWalker>();
    walker.endsAt = engine::Time::Now() + kWalkEnds;
    double start = engine::Time::Now();
    ServeStop();
    FramesUntil(StopOver, 10);
    EXPECT_NEAR(engine::Time::Now() - start, 4.0, 1.0 / kFps);
    EXPECT_TRUE(bus->CompleteNow) << "the vehicle was not handed the road back";
}

TEST_F(Exchange, ARiderStillWaitingToStepOutHoldsTheStop) {
    // Three stops keep stop 1 from being the last, so the stop under test ends in play rather than
    // in a completed level.
    Route(3);
    auto& late = Passenger("Late", {9, 0, 9}, 0, 1);
    auto& quick = Passenger("Quick", {2.8f, 0, 1}, 1);  // one step from the door
    Frames(1);
    SeatAboard(late);
    ServeStop();  // stop 0: nothing happens
    FramesUntil(StopOver, 10);
    ASSERT_TRUE(InPlay());

    // Earlier stops have piled up the stagger: this rider gets up long after the quick boarder
    // has sat down.
    PassengerControl::delay = 8;
    auto& door = World::Get().CreateObject("Right", vehicle).Add<Doors>();
    Doors::OpenAll(*vehicle);
    ServeStop();
    FramesUntil([&] { return !quick.GetObject().ActiveSelf(); }, 10);
    ASSERT_FALSE(quick.GetObject().ActiveSelf()) << "the quick boarder never sat down";
    ASSERT_FALSE(late.GetObject().ActiveSelf()) << "seated before the late rider gets up";
    FramesUntil([&] { return late.GetObject().ActiveSelf(); }, 10);
    // Checked as the late rider gets up, when the quick boarder is already seated: one finished
    // passenger must not shut the door on another.
    EXPECT_FALSE(door.CloseDoor) << "the door closed on the rider still to step out";
    FramesUntil(StopOver, 40);
    ASSERT_TRUE(InPlay());
    EXPECT_TRUE(late.animator->GetBool("IsTurn")) << "the vehicle left before the rider was off";
}

}  // namespace
}  // namespace stops
