// The third episode's levels along the town's road, and the chase and police entries' checks.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/levels/RideDesign.h"
#include "content/models/Vehicles.h"
#include "content/worlds/FoothillTown.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadPath.h"
#include "core/AssetFolder.h"
#include "engine/platform/Json.h"

namespace {

using content::Ride;

// Checks the town's levels as loaded from their file, then the refusal of broken chase, crime and
// accident entries. The first test takes its limits from the town's road, walks the twelve levels
// for kind, vehicle and start, and then compares each ride with the one before it in length and
// stops. The second hands ParseLevels one short text after another with made-up limits, 2000 long
// and 4.5 to each side, and looks for the file and key in the error.
TEST(TownLevels, TwelveLevelsOfTheirKindsOnRoutesOfTheirOwnAndTheRidesGrow) {
    content::RoadDesign design = content::LoadRoadDesign(AssetFolder::File(content::kTownRoad));
    content::RoadPath road(design.points);
    content::LevelSet set = content::LoadLevels(AssetFolder::File("levels/town.json"),
                                                {road.Length(), design.roadWidth / 2});
    ASSERT_EQ(set.levels.size(), 12u);
    const char* kinds[12] = {"chase", "chase", "chase", "chase",    "crime", "accident",
                             "ride",  "ride",  "rings", "missiles", "ride",  "ride"};
    std::set<float> starts;
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const content::LevelPlan* plan = set.Level(level);
        // Asserted, as the lines below read through the pointer.
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->kind->name, kinds[level - 1]);
        // The last ride is a bus ride, in the coach.
        EXPECT_EQ(plan->vehicle, level == 12 ? content::kCoachIndex + 1 : 0);
        // insert reports false when the value is already in the set. The match is exact, so starts
        // a metre apart count as different.
        EXPECT_TRUE(starts.insert(plan->start).second) << "starts where another level does";
    }
    const std::vector<const Ride*> rides = content::RidesOf(set);
    // Levels 7, 8, 11 and 12.
    ASSERT_EQ(rides.size(), 4u);
    auto length = [](const Ride& r) { return r.End() - r.start; };
    for (size_t i = 1; i < rides.size(); ++i) {
        const Ride &before = *rides[i - 1], &ride = *rides[i];
        EXPECT_GT(length(ride), length(before)) << "level " << ride.level << " is no longer";
        // Stricter than for the winter and summer rides, where the number of stops may stay the
        // same.
        EXPECT_GT(ride.stops.size(), before.stops.size()) << "level " << ride.level;
    }
    // The chases run on the highway beyond the bend out of town, where the road bends gently.
    for (int level = 1; level <= 4; ++level)
        EXPECT_GT(set.Level(level)->start, design.village.End() + 500) << "level " << level;
}

// The numbers sit on either side of the limits when read with the valid entries at the end. A
// chase from 100 to 500 covers 400 and is too short, while 100 to 900 covers 800 and passes; an
// end at 3000 is past the road's 2000. A spot at 110 is only 10 beyond the start and is refused,
// while 200 passes.
TEST(TownLevels, ABrokenChaseOrPoliceEntryIsRefusedNamingItsKey) {
    struct Case {
        const char* fault;
        const char* entry;
        const char* where;  // the key the error names
    } const cases[] = {
        {"a chase without its end", R"({"level": 1, "kind": "chase", "start": 100})",
         "levels[0].end"},
        {"a chase too short to be a chase",
         R"({"level": 1, "kind": "chase", "start": 100, "end": 500})", "levels[0].end"},
        {"a chase past the road's end",
         R"({"level": 1, "kind": "chase", "start": 100, "end": 3000})", "levels[0].end"},
        {"a thief who starts behind the player",
         R"({"level": 1, "kind": "chase", "start": 100, "thief": -5, "end": 900})",
         "levels[0].thief"},
        {"a police spot at the start",
         R"({"level": 1, "kind": "crime", "start": 100, "spot": 110})", "levels[0].spot"},
        {"an accident without its spot", R"({"level": 1, "kind": "accident", "start": 100})",
         "levels[0].spot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string text = std::string(R"({"levels": [)") + c.entry + "]}";
        try {
            // The last argument, false, lets a text hold a single level instead of a whole
            // episode.
            content::ParseLevels(text, "town.json", {2000, 4.5f}, false);
            ADD_FAILURE() << "accepted";
        } catch (const engine::JsonError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(std::string("town.json: ") + c.where), std::string::npos)
                << message;
        }
    }
    // Shows that the entries above fail for their own fault and not for their form. Both levels
    // start at 100, which the parser accepts; that starts differ is asked only of the town's own
    // file.
    EXPECT_NO_THROW(content::ParseLevels(
        R"({"levels": [{"level": 1, "kind": "chase", "start": 100, "end": 900},
                       {"level": 2, "kind": "crime", "start": 100, "spot": 200}]})",
        "town.json", {2000, 4.5f}, false));
}

}  // namespace
