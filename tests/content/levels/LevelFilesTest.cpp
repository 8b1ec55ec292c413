// The level files as a designer meets them: a mistake in one is named by its file, its key and its
// level, in our own words; and no two levels of the game send the player along the same route.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/levels/LevelKinds.h"
#include "content/levels/WinterRides.h"
#include "content/worlds/AlpinePass.h"
#include "content/worlds/FoothillTown.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/SummerValley.h"
#include "core/AssetFolder.h"
#include "engine/platform/Json.h"

namespace {

// Exercises level loading from two sides. The first half wraps small hand-written entries into a
// level file's text, each with one fault, and reads the message of the engine::JsonError that
// ParseLevels throws. The second half loads the game's own road and level files, turns each level
// into a list of distances, its start followed by its goals, and compares the lists within an
// episode pair by pair. Only the second half reads files; the first uses these two constants as
// its road, so entries go wrong by passing 1000 along it or straying too far from its centre line.
constexpr float kRoadLength = 1000, kHalfWidth = 4;

TEST(LevelFiles, AMistakeIsReportedWithItsFileKeyAndLevel) {
    struct Case {
        const char* fault;
        // Only what goes between the list's brackets; the loop below adds the object and the
        // brackets around it.
        std::string entries;  // the "levels" list
        const char* names;    // what the message must hold
    };
    // Valid stops and riders, so that an entry using them is wrong only in the key under test. The
    // text has no braces or outer commas; each case supplies its own.
    const std::string ride = R"("stops": [{"at": 100}, {"at": 200}, {"at": 300}],
                                "riders": [{"from": 0, "to": 2}, {"from": 1, "to": 2}])";
    const Case cases[] = {
        {"a missing comma, shown where the reading stopped",
         "{\"level\": 1, \"start\": 0\n \"stops\": []}",
         "levels.json: not valid JSON at line 2, "
         "column 8"},
        {"a number too large to read", R"({"level": 1, "start": 1e999})",
         "levels.json: holds a number too large"},
        {"a number too large for the game", R"({"level": 1, "start": 1e300, )" + ride + "}",
         "levels.json: levels[0].start (level 1) is out of range"},
        {"a missing key", R"({"level": 1, "stops": []})",
         "levels.json: levels[0].start (level 1) is missing"},
        {"a wrong type", R"({"level": 1, "start": "here", )" + ride + "}",
         "levels.json: levels[0].start (level 1) is not a number"},
        {"an unknown kind", R"({"level": 2, "kind": "picnic", "start": 0})",
         "levels.json: levels[0].kind (level 2) is not a kind of level"},
        {"a stop past the road's end, in the second entry",
         R"({"level": 1, "start": 0, )" + ride + R"(}, {"level": 5, "start": 0,
             "stops": [{"at": 100}, {"at": 200}, {"at": 1300}],
             "riders": [{"from": 0, "to": 2}, {"from": 1, "to": 2}]})",
         "levels.json: levels[1].stops[2].at (level 5) must lie between"},
        {"a bay off the road",
         R"({"level": 3, "kind": "parking", "start": 0, "bays": [{"at": 100, "offset": 9}]})",
         "levels.json: levels[0].bays[0].offset (level 3) must lie on the road"},
        {"a gate off the road",
         R"({"level": 3, "kind": "course", "start": 0, "checkpoints": [{"at": 100, "offset": 0}],
             "finish": {"at": 200, "offset": -7}})",
         "levels.json: levels[0].finish.offset (level 3) must lie on the ground"},
        {"a ring past the road's end",
         R"({"level": 4, "kind": "rings", "start": 0, "rings": [100, 1200]})",
         "levels.json: levels[0].rings[1] (level 4) must lie between"},
        {"missiles without barriers",
         R"({"level": 4, "kind": "missiles", "start": 0, "finish": 300})",
         "levels.json: levels[0] (level 4) needs \"barriers\""},
        {"a lesson that is not one of the message triggers",
         R"({"level": 3, "kind": "missiles", "start": 0, "barriers": [100], "finish": 300,
             "lessons": [{"name": "col7", "at": 50, "title": "T", "text": "T"}]})",
         "levels.json: levels[0].lessons[0].name (level 3) is not a lesson"},
        {"a hurdle on a lesson other than the first",
         R"({"level": 3, "kind": "missiles", "start": 0, "barriers": [100], "finish": 300,
             "lessons": [{"name": "col2", "at": 50, "title": "T", "text": "T", "hurdle": 80}]})",
         "levels.json: levels[0].lessons[0].hurdle (level 3) is only for \"col1\""},
        {"an intro flight from beyond the road's end",
         R"({"level": 1, "start": 900, "intro": {"ahead": 160, "height": 70}, )" + ride + "}",
         "levels.json: levels[0].intro.ahead (level 1) must lie between"},
        {"an intro flight from the start itself",
         R"({"level": 1, "start": 0, "intro": {"ahead": 0, "height": 70}, )" + ride + "}",
         "levels.json: levels[0].intro.ahead (level 1)"},
        {"a start with no room for the intro flight",
         R"({"level": 1, "kind": "chase", "start": 900, "end": 990})",
         "levels.json: levels[0].start (level 1) leaves less than the intro flight's"},
        {"a level out of order",
         R"({"level": 2, "start": 0, )" + ride + R"(}, {"level": 1, "start": 0})",
         "levels.json: levels[1].level must be 3 to 12 here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        try {
            // With false as the last argument a lone entry may carry level 2, 3 or 4 and still be
            // read as far as its own fault.
            content::ParseLevels("{\"levels\": [" + c.entries + "]}", "levels.json",
                                 {kRoadLength, kHalfWidth}, false);
            // Reached only when nothing was thrown. It records the failure without stopping, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::JsonError& e) {
            const std::string message = e.what();
            // A part of the message is enough, so limits that follow "must lie between" can change
            // without touching the table.
            EXPECT_NE(message.find(c.names), std::string::npos) << message;
            EXPECT_EQ(message.find("exception"), std::string::npos) << message;
            // Holds even for the entry that has a line break in its own text.
            EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
        }
    }
}

// The two files belong together, because the levels are checked against the length and width of
// this road.
struct Episode {
    const char* road;
    const char* levels;
};
constexpr Episode kEpisodes[] = {{content::kAlpineRoad, content::kWinterRides},
                                 {content::kSummerRoad, content::kSummerLevels},
                                 {content::kTownRoad, content::kTownLevels}};

// A route is where a level starts and the places it sends the player to in turn; two levels of
// an episode share one when every place is within a few metres of the other's.
TEST(LevelFiles, NoTwoLevelsShareARoute) {
    // The comparison is strict: places exactly 10 apart already count as different.
    constexpr float kSamePlace = 10;  // metres
    for (const Episode& episode : kEpisodes) {
        const content::RoadDesign design = content::LoadRoadDesign(AssetFolder::File(episode.road));
        // The road is loaded first because the loader needs its limits, and it takes half the
        // width, since offsets are measured from the centre line.
        const content::LevelSet set =
            content::LoadLevels(AssetFolder::File(episode.levels),
                                {content::RoadPath(design.points).Length(), design.roadWidth / 2});
        std::vector<std::vector<float>> routes;
        for (const auto& plan : set.levels) {
            // With the start in front, two levels that share all their goals still differ if they
            // set off from different places.
            std::vector<float> route{plan->start};
            for (float goal : plan->Goals()) route.push_back(goal);
            routes.push_back(route);
        }
        // Starting b after a visits each pair once and never compares a level with itself.
        for (size_t a = 0; a < routes.size(); ++a)
            for (size_t b = a + 1; b < routes.size(); ++b) {
                // Equal sizes are also what keeps routes[b][k] in range below, as k runs to the
                // size of routes[a]. The loop ends at the first place that differs, so one distant
                // goal is enough to tell two routes apart.
                bool same = routes[a].size() == routes[b].size();
                for (size_t k = 0; same && k < routes[a].size(); ++k)
                    same = std::abs(routes[a][k] - routes[b][k]) < kSamePlace;
                EXPECT_FALSE(same) << episode.levels << ": levels " << a + 1 << " and " << b + 1;
            }
    }
}

}  // namespace
