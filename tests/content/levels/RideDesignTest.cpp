// The winter rides as designed, and the loader that keeps rides to the rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "content/levels/RideDesign.h"
#include "content/levels/WinterRides.h"
#include "content/models/Vehicles.h"
#include "content/worlds/AlpinePass.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/RoadPath.h"
#include "content/worlds/SummerValley.h"
#include "core/AssetFolder.h"
#include "engine/platform/Json.h"
#include "engine/scene/World.h"

namespace {

using content::Ride;

// Checks the winter and summer level files against the roads they are played on, then checks that
// ParseLevels refuses rides with one fault each. The two episode tests load a road, pass its
// length and half width to the loader, and look at each level before comparing each ride with the
// one before it. The last test needs no files: it builds the text of a twelve-level set around one
// ride and reads the key named in the error. The constants here fix where the winter levels start.
constexpr float kFirstStart = 80, kStartSpacing = 500;
constexpr float kRoadLength = 1000, kHalfWidth = 4;  // of the small road below

/// The seats of the taxi, the vehicle with the fewest that plays these rides.
int TaxiSeats() {
    // Builds a real vehicle in the shared world and counts its seats, so the answer follows the
    // model and not a number kept here.
    engine::Object& taxi = content::BuildVehicle(engine::World::Get(), 0, engine::Vec4(1), 0);
    // Looks for Seat1, Seat2 and so on until a name is not found. The numbering must therefore
    // have no gap: Seat1, Seat2 and Seat4 would count as 2.
    int seats = 0;
    while (taxi.FindInChildren("Seat" + std::to_string(seats + 1))) ++seats;
    return seats;
}

// Gives the place of the first prompt of that name in list order. When there is none it records a
// failure and returns -1 so that the test can go on; a later comparison may then hold by chance,
// but the test has already failed.
float FirstOf(const Ride& ride, const std::string& prompt) {
    for (const auto& p : ride.prompts)
        if (p.name == prompt) return p.at;
    ADD_FAILURE() << "level " << ride.level << " has no prompt " << prompt;
    return -1;
}

TEST(WinterRides, TwelveLevelsAlongThePassKeepTheRulesAndTheRidesGrow) {
    content::RoadDesign design = content::LoadRoadDesign(AssetFolder::File(content::kAlpineRoad));
    content::RoadPath road(design.points);
    content::LevelSet set = content::LoadLevels(AssetFolder::File("levels/winter.json"),
                                                {road.Length(), design.roadWidth / 2});
    ASSERT_EQ(set.levels.size(), 12u);
    // Works together with the check after each stop below: nobody exceeds set.seats there, and
    // set.seats does not exceed the taxi here, so the riders fit the taxi at every stop.
    EXPECT_LE(set.seats, TaxiSeats()) << "more riders aboard than the taxi seats";
    // Level 3 is the missile lesson, 4 the ring course and 7 the parking level; every other is
    // a ride.
    const std::vector<const Ride*> rides = content::RidesOf(set);
    // Twelve levels less 3, 4 and 7. With those left out, a place in this list is not a level
    // number, which is why the messages below use ride.level.
    ASSERT_EQ(rides.size(), 9u);
    ASSERT_NE(set.Level(3), nullptr);
    EXPECT_EQ(set.Level(3)->kind->name, "missiles");
    ASSERT_NE(set.Level(4), nullptr);
    EXPECT_EQ(set.Level(4)->kind->name, "rings");
    // The ring course is not in the loop over the rides, so its place in the even spacing is
    // checked here: 80 + 3 * 500 = 1580.
    EXPECT_FLOAT_EQ(set.Level(4)->start, kFirstStart + kStartSpacing * 3);
    ASSERT_NE(set.Level(7), nullptr);
    EXPECT_EQ(set.Level(7)->kind->name, "parking");

    for (const Ride* each : rides) {
        const Ride& ride = *each;
        SCOPED_TRACE("level " + std::to_string(ride.level));
        // Level 5, for instance, must start at 80 + 4 * 500 = 2080.
        EXPECT_FLOAT_EQ(ride.start, kFirstStart + kStartSpacing * float(ride.level - 1));
        // Asserted, because the code below takes the front stop and, for the first ride, the stops
        // at 0, 1 and 2.
        ASSERT_GE(ride.stops.size(), 3u);
        for (int k = 0; k < int(ride.stops.size()); ++k) {
            // One rider with this stop as either end is enough. Riders 0 to 2 and 1 to 2 cover all
            // of three stops; 0 to 2 alone would leave stop 1 without anyone.
            bool walks = std::any_of(ride.riders.begin(), ride.riders.end(),
                                     [k](auto& r) { return r.from == k || r.to == k; });
            EXPECT_TRUE(walks) << "nobody boards or leaves at stop " << k;
            EXPECT_LE(ride.AboardAfter(k), set.seats) << "after stop " << k;
        }
        EXPECT_EQ(ride.AboardAfter(int(ride.stops.size()) - 1), 0) << "riders left aboard";
        // Nobody has boarded before the first stop, so an inspection must lie beyond it. A ride
        // without inspections passes.
        for (float at : ride.inspections) EXPECT_GT(at, ride.stops.front().at);
    }

    const Ride& first = *rides.front();
    EXPECT_EQ(first.stops.size(), 3u);
    ASSERT_EQ(first.inspections.size(), 1u);
    float busStop = FirstOf(first, "BusStop");
    float ticket = FirstOf(first, "TicketChecker");
    float lastStop = FirstOf(first, "LastStopPoint");
    // Each prompt must come up before the thing it is about: BusStop, first stop, TicketChecker,
    // inspection in that order, and LastStopPoint between the second stop and the third.
    EXPECT_LT(busStop, first.stops[0].at);
    EXPECT_GT(ticket, first.stops[0].at);
    EXPECT_LT(ticket, first.inspections[0]);
    EXPECT_GT(lastStop, first.stops[1].at);
    EXPECT_LT(lastStop, first.stops[2].at);

    // Measured from the ride's own start. The starts move 500 along the road per level, so
    // comparing End() alone would show growth even between rides of equal length.
    auto length = [](const Ride& r) { return r.End() - r.start; };
    for (size_t i = 1; i < rides.size(); ++i) {
        const Ride &before = *rides[i - 1], &ride = *rides[i];
        EXPECT_GT(length(ride), length(before)) << "level " << ride.level << " is no longer";
        EXPECT_GE(ride.stops.size(), before.stops.size()) << "level " << ride.level;
    }
    const Ride& last = *rides.back();
    // The loop lets the number of stops stay level from ride to ride; this makes it rise at least
    // once over the episode.
    EXPECT_GT(last.stops.size(), first.stops.size());
    // The sum counts, so fewer obstacles can be made up for by more inspections. Rides in between
    // are not held to this.
    EXPECT_GT(last.obstacles.size() + last.inspections.size(),
              first.obstacles.size() + first.inspections.size());
}

// The summer valley's levels: the kinds in their places, the bus rides in the coach, rain on some
// but not all, and rides that grow longer, with more stops and more in the way.
TEST(SummerLevels, TwelveLevelsAlongTheValleyInTheirKindsGrowAlongTheEpisode) {
    content::RoadDesign design = content::LoadRoadDesign(AssetFolder::File(content::kSummerRoad));
    content::RoadPath road(design.points);
    content::LevelSet set = content::LoadSummerLevels(road.Length(), design.roadWidth / 2);
    ASSERT_EQ(set.levels.size(), 12u);
    EXPECT_LE(set.seats, TaxiSeats());
    int rainy = 0;
    for (const auto& level : set.levels) {
        SCOPED_TRACE("level " + std::to_string(level->level));
        // Two levels of other kinds leave the ten rides expected below.
        const char* kind = level->level == 4 ? "parking" : level->level == 8 ? "course" : "ride";
        EXPECT_EQ(level->kind->name, kind);
        bool bus = level->level == 6 || level->level == 11;
        // The field holds the catalogue index plus one, which leaves 0 for levels that name no
        // vehicle.
        EXPECT_EQ(level->vehicle, bus ? content::kCoachIndex + 1 : 0);
        rainy += level->rain;
    }
    // From 3 to 11 rainy levels pass.
    EXPECT_GT(rainy, 2);
    EXPECT_LT(rainy, 12);

    const std::vector<const Ride*> rides = content::RidesOf(set);
    ASSERT_EQ(rides.size(), 10u);
    auto length = [](const Ride& r) { return r.End() - r.start; };
    for (size_t i = 1; i < rides.size(); ++i) {
        const Ride &before = *rides[i - 1], &ride = *rides[i];
        SCOPED_TRACE("level " + std::to_string(ride.level));
        EXPECT_GT(length(ride), length(before));
        EXPECT_GE(ride.stops.size(), before.stops.size());
        // Compares neighbours only, and asks for no fixed spacing as the winter rides do.
        EXPECT_NE(ride.start, before.start);
    }
    const Ride &first = *rides.front(), &last = *rides.back();
    EXPECT_GT(last.stops.size(), first.stops.size());
    EXPECT_GT(last.obstacles.size() + last.inspections.size(),
              first.obstacles.size() + first.inspections.size());
}

/// Twelve plain rides on a short road, the first of them replaced by `first`.
std::string Rides(const std::string& first) {
    // `first` must be a complete object, closing brace included. The three seats set here are the
    // limit that the case with four riders breaks.
    std::string text = R"({"seats": 3, "levels": [)" + first;
    // The other eleven levels are valid and in order, so any error comes from the first.
    for (int level = 2; level <= 12; ++level)
        text += R"(, {"level": )" + std::to_string(level) +
                R"(, "start": 0, "stops": [{"at": 100}, {"at": 200}, {"at": 300}],
                   "riders": [{"from": 0, "to": 2}, {"from": 1, "to": 2}]})";
    return text + "]}";
}

TEST(RideDesign, ABrokenRideIsRefusedNamingItsKey) {
    struct Case {
        const char* fault;
        const char* where;  // the key the error names
    };
    const std::string stops = R"("stops": [{"at": 100}, {"at": 200}, {"at": 300}])";
    const std::string riders = R"("riders": [{"from": 0, "to": 1}, {"from": 1, "to": 2}])";
    // Left without its closing brace, so that a case can add one more key and then close it.
    const std::string plain = R"({"level": 1, "start": 0, )" + stops + ", " + riders;
    // Each text breaks one rule. Four riders board at stop 0 with three seats, so that stop is
    // named and not a rider. The inspection at 195 is only 5 short of the stop at 200. An offset
    // of 6 is outside the half width of 4. The stop at 990 is still on the 1000 of road, yet
    // refused: a ride may not run right up to the end.
    const std::vector<std::pair<Case, std::string>> cases = {
        {{"two stops", "levels[0].stops"},
         R"({"level": 1, "start": 0, "stops": [{"at": 100}, {"at": 200}],
             "riders": [{"from": 0, "to": 1}]})"},
        {{"a stop where nobody walks", "levels[0].stops[1]"},
         R"({"level": 1, "start": 0, )" + stops + R"(, "riders": [{"from": 0, "to": 2}]})"},
        {{"stops out of order", "levels[0].stops[2].at"},
         R"({"level": 1, "start": 0, "stops": [{"at": 100}, {"at": 300}, {"at": 200}], )" + riders +
             "}"},
        {{"four aboard a three-seater", "levels[0].stops[0]"},
         R"({"level": 1, "start": 0, )" + stops +
             R"(, "riders": [{"from": 0, "to": 2}, {"from": 0, "to": 2}, {"from": 0, "to": 1},
                             {"from": 0, "to": 2}]})"},
        {{"boarding at the last stop", "levels[0].riders[1].from"},
         R"({"level": 1, "start": 0, )" + stops +
             R"(, "riders": [{"from": 0, "to": 1}, {"from": 2, "to": 2}]})"},
        {{"leaving before boarding", "levels[0].riders[0].to"},
         R"({"level": 1, "start": 0, )" + stops +
             R"(, "riders": [{"from": 1, "to": 0}, {"from": 0, "to": 2}]})"},
        {{"an inspection before the first stop", "levels[0].inspections[0].at"},
         plain + R"(, "inspections": [{"at": 60}]})"},
        {{"an inspection on a stop", "levels[0].inspections[0].at"},
         plain + R"(, "inspections": [{"at": 195}]})"},
        {{"an unknown prompt", "levels[0].prompts[0].name"},
         plain + R"(, "prompts": [{"name": "Hello", "at": 50}]})"},
        {{"an obstacle off the road", "levels[0].obstacles[0].offset"},
         plain + R"(, "obstacles": [{"kind": "barrier", "at": 150, "offset": 6}]})"},
        {{"an obstacle of no kind", "levels[0].obstacles[0].kind"},
         plain + R"(, "obstacles": [{"kind": "cow", "at": 150, "offset": 1}]})"},
        {{"a ride past the road's end", "levels[0].stops[2].at"},
         R"({"level": 1, "start": 0, "stops": [{"at": 100}, {"at": 200}, {"at": 990}], )" + riders +
             "}"},
        {{"an intro flight at ground level", "levels[0].intro.height"},
         plain + R"(, "intro": {"ahead": 120, "height": 0}})"},
        {{"a vehicle outside the catalogue", "levels[0].vehicle"}, plain + R"(, "vehicle": 6})"},
        {{"rain that is neither yes nor no", "levels[0].rain"}, plain + R"(, "rain": "often"})"},
        {{"an unknown kind of level", "levels[0].kind"},
         R"({"level": 1, "kind": "picnic", "start": 0, )" + stops + ", " + riders + "}"},
        {{"a ride in the wrong place", "levels[0].level"},
         R"({"level": 2, "start": 0, )" + stops + ", " + riders + "}"},
    };
    for (const auto& [c, ride] : cases) {
        SCOPED_TRACE(c.fault);
        try {
            content::ParseLevels(Rides(ride), "rides.json", {kRoadLength, kHalfWidth});
            ADD_FAILURE() << "accepted";
        } catch (const engine::JsonError& e) {
            std::string message = e.what();
            // The space after the key makes it match in full: levels[0].stops is not found in a
            // message about levels[0].stops[1].
            EXPECT_NE(message.find(std::string("rides.json: ") + c.where + " "), std::string::npos)
                << message;
        }
    }
    // The shared text must pass once closed; otherwise the cases built on it could be refused for
    // a fault they all have in common.
    EXPECT_NO_THROW(
        content::ParseLevels(Rides(plain + "}"), "rides.json", {kRoadLength, kHalfWidth}));
}

}  // namespace
