// The route arms one stop at a time and says when the stop just served was the last.

#include "StopFixture.h"
#include "driving/navigation/MapHandler.h"

namespace stops {
namespace {

using Stops = StopFixture;

TEST_F(Stops, OnlyTheCurrentStopIsLiveAndTheLastServedEndsTheRoute) {
    auto& marker = World::Get().CreateObject("stopp").Add<MapHandler>();
    Route(3);
    for (auto& stop : lots->parkingIndicators) stop->Child("Parking")->SetActive(true);
    Frames(1);
    auto live = [&] {
        std::vector<bool> out;
        for (auto& stop : lots->parkingIndicators)
            out.push_back(stop->Child("Parking")->ActiveSelf());
        return out;
    };
    auto& stops = lots->parkingIndicators;
    EXPECT_EQ(live(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(marker.target, stops[0]);
    EXPECT_FALSE(lots->NextParking());
    // The served stop's trigger is the vehicle's to remove.
    EXPECT_EQ(live(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(marker.target, stops[1]);
    EXPECT_FALSE(lots->NextParking());
    EXPECT_EQ(live(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(lots->NextParking());
    EXPECT_EQ(lots->currentParking, 3);
    EXPECT_EQ(marker.target, stops[2]) << "the marker stays on the last stop";
}

}  // namespace
}  // namespace stops
