/*
 * Turns a level file into checked plans and remembers which kind of level is being played.
 * LoadLevels hands the text to ParseLevels, which checks the numbering and passes each entry to
 * ReadLevel; that reads the shared head, picks the kind and lets the kind's own reader make the
 * plan. A bad value ends the load with a JsonError, so no partial set comes back. The kind being
 * played sits in one pointer shared by the whole program, so the queries at the end answer for a
 * level only after its kind has been set.
 */
#include "content/levels/LevelKinds.h"

#include <algorithm>

#include "content/levels/CourseLevel.h"
#include "content/levels/LevelJson.h"
#include "content/levels/ParkingLevel.h"
#include "content/levels/RideDesign.h"
#include "content/modes/ChasePoliceKinds.h"
#include "content/modes/ModeKinds.h"
#include "driving/level/StandInVehicle.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Json;
using namespace levels_json;

// Also the highest level number accepted when a file may leave levels out.
constexpr int kLevels = 12;

// Null until a scene sets it, which CurrentLevelKind reads as a ride.
const LevelKind* current = nullptr;

// An intro flight: how far ahead of the start it begins, and how high.
constexpr float kShortestIntro = 20;
constexpr float kLowestIntro = 10, kHighestIntro = 200;

const LevelKind& KindOf(const Json& entry) {
    if (!entry.Has("kind")) return RideLevelKind();
    std::string name = entry["kind"].AsString();
    if (const LevelKind* kind = FindLevelKind(name)) return *kind;
    std::string known;
    // Builds the list from the registered kinds, so the message keeps up when one is added.
    for (const LevelKind* kind : LevelKinds())
        known += (known.empty() ? "\"" : ", \"") + std::string(kind->name) + "\"";
    Reject(entry["kind"], "is not a kind of level (\"" + name + "\"; one of " + known + ")");
}

/// The rest of a level's entry once its number is known.
std::unique_ptr<LevelPlan> ReadLevel(const Json& entry, LevelHead head, const LevelRules& rules) {
    head.kind = &KindOf(entry);
    head.start = Along(entry["start"], 0, rules.roadLength);
    if (entry.Has("intro")) {
        // Checked against the road left after the start: on a 5000 m road a start at 4900 allows
        // 20 to 100 m ahead.
        Json intro = entry["intro"];
        // The flight runs back along the road to the start, so it begins on the road too.
        head.intro.ahead = Along(intro["ahead"], kShortestIntro, rules.roadLength - head.start);
        head.intro.height = Along(intro["height"], kLowestIntro, kHighestIntro);
    } else if (head.start + head.intro.ahead > rules.roadLength) {
        // Only the default flight needs this check, as a given one has passed its own: with 160 m
        // ahead, a start at 4900 on a 5000 m road is refused, though an "intro" of 100 m there
        // would pass.
        Reject(entry["start"], "leaves less than the intro flight's " + Metres(head.intro.ahead) +
                                   " of road ahead");
    }
    if (entry.Has("vehicle")) {
        head.vehicle = entry["vehicle"].AsInt();
        if (head.vehicle < 1 || head.vehicle > rules.vehicles)
            Reject(entry["vehicle"],
                   "must be a vehicle of the catalogue, 1 to " + std::to_string(rules.vehicles));
    }
    if (entry.Has("rain")) head.rain = entry["rain"].AsBool();
    if (entry.Has("startOffset"))
        head.startOffset = Offset(entry["startOffset"], rules.roadHalfWidth);
    // The head must be complete by now, because the kind's reader measures its own entries from
    // it.
    std::unique_ptr<LevelPlan> plan = head.kind->read(entry, head, rules);
    // Assigns only the LevelHead part of the plan, so a kind's reader need not copy the head, and
    // what it read into its own class stays.
    static_cast<LevelHead&>(*plan) = head;
    return plan;
}

/// "town.json: levels[4].spot must ..." becomes "town.json: levels[4].spot (level 5) must ...":
/// the level's number after the key, since a designer counts levels, not entries.
std::string NamingTheLevel(const std::string& error, const Json& entry, int level) {
    // The entry's own place in the file, such as "town.json: levels[4]". An error that starts
    // otherwise is passed on unchanged.
    const std::string& prefix = entry.Where();
    if (error.compare(0, prefix.size(), prefix) != 0) return error;
    // Searching from the prefix's end skips the space after "town.json:" and finds the one that
    // ends the key. An error with no further space gets the level's number at its end.
    size_t keyEnd = error.find(' ', prefix.size());
    if (keyEnd == std::string::npos) keyEnd = error.size();
    return error.substr(0, keyEnd) + " (level " + std::to_string(level) + ")" +
           error.substr(keyEnd);
}

}  // namespace

const std::vector<const LevelKind*>& LevelKinds() {
    // Each kind joins with one line.
    static const std::vector<const LevelKind*> kinds{
        &RideLevelKind(),           // stops and passengers
        &ParkingLevelKind(),        // bays one after another
        &CourseLevelKind(),         // checkpoints to a finish line
        &RingsLevelKind(),          // a row of rings, with nitro
        &MissilesLevelKind(),       // obstacles that only missiles clear
        &ChaseLevelKind(),          // follow the thief down the highway
        &CrimeSceneLevelKind(),     // the police at a robbery
        &AccidentSceneLevelKind(),  // the police at a crash
    };
    // The kinds are held by address, so each must live as long as the program; this order is also
    // the one in which an unknown kind's error lists them.
    return kinds;
}

const LevelKind* FindLevelKind(std::string_view name) {
    for (const LevelKind* kind : LevelKinds())
        if (kind->name == name) return kind;
    return nullptr;
}

const LevelKind& RideKind() {
    return RideLevelKind();
}

// Searches by number, not by index, since a set may have gaps. The set keeps ownership of the plan
// it returns.
const LevelPlan* LevelSet::Level(int level) const {
    for (const auto& plan : levels)
        if (plan->level == level) return plan.get();
    return nullptr;
}

LevelSet ParseLevels(std::string_view text, const std::string& source, LevelRules rules,
                     bool everyLevel) {
    Json root = Json::Parse(text, source);
    LevelSet set;
    if (root.Has("seats")) {
        set.seats = root["seats"].AsInt();
        if (set.seats < 1) Reject(root["seats"], "must be at least 1");
    }
    // The file's seats, or the set's default of 3, replace whatever the caller put in the rules,
    // so the kinds check against the same number that the set reports.
    rules.seats = set.seats;
    Json levels = root["levels"];
    if (!levels.IsArray() || (everyLevel && levels.Size() != kLevels))
        Reject(levels, everyLevel ? "must list " + std::to_string(kLevels) + " levels"
                                  : std::string("must be a list"));
    int previous = 0;
    for (size_t i = 0; i < levels.Size(); ++i) {
        Json entry = levels[i];
        LevelHead head;
        head.level = entry["level"].AsInt();
        // With every level asked for, entry i must be level i + 1. Otherwise numbers need only
        // rise: after level 4 the next may be 5 to 12, which rules out duplicates and steps back.
        int first = everyLevel ? int(i) + 1 : previous + 1;
        int lastLevel = everyLevel ? int(i) + 1 : kLevels;
        if (head.level < first || head.level > lastLevel)
            Reject(entry["level"], first == lastLevel
                                       ? "must be " + std::to_string(first) + " here"
                                       : "must be " + std::to_string(first) + " to " +
                                             std::to_string(lastLevel) + " here");
        previous = head.level;
        try {
            set.levels.push_back(ReadLevel(entry, head, rules));
        } catch (const engine::JsonError& e) {
            // Thrown again with the level's number, which the kinds' readers need not add
            // themselves.
            throw engine::JsonError(NamingTheLevel(e.what(), entry, head.level));
        }
    }
    return set;
}

LevelSet LoadLevels(const std::string& path, LevelRules rules, bool everyLevel) {
    auto text = engine::ReadFile(path);
    if (!text) throw engine::JsonError(path + ": cannot be read");
    // Errors name the file without its folders. With no slash, find_last_of gives npos, and adding
    // 1 wraps to 0, which keeps the whole path.
    return ParseLevels(*text, path.substr(path.find_last_of('/') + 1), rules, everyLevel);
}

const LevelKind& CurrentLevelKind() {
    return current ? *current : RideKind();
}

void SetCurrentLevelKind(const LevelKind& kind) {
    // Keeps the address, so the kind must outlive its use here; a temporary would leave the
    // pointer dangling.
    current = &kind;
}

void StartLevel(engine::World& world, const LevelPlan* plan) {
    // Set even without a plan, so that the kind of the level played before does not linger.
    SetCurrentLevelKind(plan ? *plan->kind : RideKind());
    // A vehicle of 0 creates no object and leaves the garage's in place.
    if (plan && plan->vehicle != 0)
        world.CreateObject("StandInVehicle").Add<StandInVehicle>().StandIn(plan->vehicle);
}

// The name must match an entry of the kind's list exactly.
bool CurrentLevelUses(std::string_view hudControl) {
    const auto& controls = CurrentLevelKind().hudControls;
    return std::find(controls.begin(), controls.end(), hudControl) != controls.end();
}

// Goes by the controller, not by the kind's name. Ride is the default of LevelKind::control, so a
// kind that doesn't set it counts as carrying riders.
bool CurrentLevelCarriesRiders() {
    return CurrentLevelKind().control == VehicleControl::Ride;
}

}  // namespace content
