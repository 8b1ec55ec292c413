// The route arms one stop at a time, points the minimap's stop marker at it, and says when the
// stop just served was the last.

#include "StopFixture.h"
#include "driving/navigation/MapHandler.h"

namespace stops {
namespace {

using Stops = StopFixture;

TEST_F(Stops, OnlyTheCurrentStopIsLiveAndTheLastServedEndsTheRoute) {
    auto& marker = engine::World::Get().CreateObject("stopp").Add<MapHandler>();
    Route(3);
    for (auto& stop : lots->parkingIndicators) stop->Child("Parking")->SetActive(true);
    Frames(1);
    auto live = [&] {
        std::vector<bool> out;
        for (auto& stop : lots->parkingIndicators)
            out.push_back(stop->Child("Parking")->ActiveSelf());
        return out;
    };
    EXPECT_EQ(live(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(marker.target.Get(), lots->parkingIndicators[0].Get());
    EXPECT_FALSE(lots->NextParking());
    // The served stop's trigger is the vehicle's to remove.
    EXPECT_EQ(live(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(marker.target.Get(), lots->parkingIndicators[1].Get());
    EXPECT_FALSE(lots->NextParking());
    EXPECT_EQ(live(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(lots->NextParking());
    EXPECT_EQ(lots->currentParking, 3);
}

}  // namespace
}  // namespace stops
