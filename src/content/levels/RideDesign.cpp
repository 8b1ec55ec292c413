/*
 * Turns a ride's entry in a level file into a checked Ride and answers questions about it.
 * ReadRide, which RideLevelKind hands out as the kind's reader, fills the plan in a fixed order:
 * stops, riders, inspections, prompts, obstacles, then the seat count, since later checks lean on
 * values already stored. A value that breaks a rule goes to Reject with the Json it came from.
 * ReadObstacle and ReadPrompts take their stretch of road as arguments and know nothing of stops.
 * Building the scene is passed on to LevelBuilder.
 */
#include "content/levels/RideDesign.h"

#include <array>
#include <cmath>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelJson.h"
#include "content/models/Vehicles.h"

namespace content {
namespace {

using engine::Json;
using namespace levels_json;

constexpr int kFewestStops = 3;
constexpr float kStopSpacing = 60;  // metres: the least from the start to a stop and between stops
constexpr float kRoadEndMargin = 40;  // metres kept short of the road's end
// The ride's prompts, then the missile lesson's.
constexpr std::array<const char*, 8> kPromptNames{
    "BusStop",           "TicketChecker", "TraficSignal", "LastStopPoint",
    "FirstTraficSignal", "FireButton",    "ShootBarrier", "MissilesOut"};

/// True when `at` lies within `margin` metres of a stop or of an inspection area.
bool NearStopOrInspection(const Ride& r, float at, float margin) {
    for (const RideStop& s : r.stops)
        if (std::abs(at - s.at) < margin) return true;
    // An inspection begins at i and runs forward, so its length is added on the far side only: one
    // at 330 with a margin of 25 claims everything between 305 and 369.
    for (float i : r.inspections)
        if (at > i - margin && at < i + kInspectionLength + margin) return true;
    return false;
}

std::unique_ptr<LevelPlan> ReadRide(const Json& json, const LevelHead& head,
                                    const LevelRules& rules) {
    auto ride = std::make_unique<Ride>();
    Ride& r = *ride;
    r.start = head.start;
    const float halfWidth = rules.roadHalfWidth;
    const float last = rules.roadLength - kRoadEndMargin;

    Json stops = json["stops"];
    if (!stops.IsArray() || int(stops.Size()) < kFewestStops)
        Reject(stops, "must list at least " + std::to_string(kFewestStops) + " stops");
    float previous = r.start;
    for (size_t i = 0; i < stops.Size(); ++i) {
        // Spacing is measured from the stop just stored, or from the start for the first one. With
        // a start of 80 the first stop's range begins at 140, and after a stop at 240 the next
        // one's begins at 300.
        r.stops.push_back({Along(stops[i]["at"], previous + kStopSpacing, last)});
        previous = r.stops.back().at;
    }
    const int count = int(r.stops.size());

    Json riders = json["riders"];
    if (!riders.IsArray()) Reject(riders, "must be a list");
    // Marks the stops where somebody boards or leaves; the loop after the riders rejects a stop
    // left unmarked.
    std::vector<bool> walks(size_t(count), false);
    for (size_t i = 0; i < riders.Size(); ++i) {
        Json rider = riders[i];
        RideRider p{rider["from"].AsInt(), rider["to"].AsInt()};
        // Nobody boards at the last stop, so a rider leaves at a later stop than it boards.
        if (p.from < 0 || p.from >= count - 1)
            Reject(rider["from"],
                   "must be a stop before the last (0 to " + std::to_string(count - 2) + ")");
        if (p.to <= p.from || p.to >= count)
            Reject(rider["to"],
                   "must be a later stop than \"from\" (up to " + std::to_string(count - 1) + ")");
        walks[size_t(p.from)] = walks[size_t(p.to)] = true;
        r.riders.push_back(p);
    }
    for (int k = 0; k < count; ++k)
        if (!walks[size_t(k)]) Reject(stops[size_t(k)], "has nobody who boards or leaves there");

    EachOf(json, "inspections", [&](const Json& inspection) {
        // Inspections lie between the first and last stop, with the clear margin at both ends. For
        // stops from 240 to 900 the range is 265 to 861, as the inspection's own 14 metres must
        // also fit before the last margin.
        float at = Along(inspection["at"], r.stops.front().at + kClearOfStops,
                         r.End() - kClearOfStops - kInspectionLength);
        // The new inspection is stored only after this check, so it is compared with the earlier
        // ones and never with itself.
        if (NearStopOrInspection(r, at, kClearOfStops))
            Reject(inspection["at"], "is too near a stop or another inspection");
        r.inspections.push_back(at);
    });
    r.prompts = ReadPrompts(json, r.start, r.End());
    EachOf(json, "obstacles", [&](const Json& obstacle) {
        RideObstacle o = ReadObstacle(obstacle, r.start + kStopSpacing, r.End(), halfWidth);
        if (NearStopOrInspection(r, o.at, kClearOfStops))
            Reject(obstacle["at"], "is too near a stop or an inspection");
        r.obstacles.push_back(o);
    });
    for (int k = 0; k < count; ++k)
        if (r.AboardAfter(k) > rules.seats)
            Reject(stops[size_t(k)], "leaves " + std::to_string(r.AboardAfter(k)) +
                                         " riders aboard, more than " +
                                         std::to_string(rules.seats) + " seats");
    return ride;
}

}  // namespace

RideObstacle ReadObstacle(const Json& obstacle, float from, float to, float halfWidth) {
    RideObstacle o;
    std::string kind = obstacle["kind"].AsString();
    if (kind == "barrier")
        o.kind = RideObstacle::Kind::Barrier;
    else if (kind == "boulder")
        o.kind = RideObstacle::Kind::Boulder;
    else if (kind == "rock")
        o.kind = RideObstacle::Kind::Rock;
    else
        Reject(obstacle["kind"], "must be \"barrier\", \"boulder\" or \"rock\"");
    o.at = Along(obstacle["at"], from, to);
    o.offset = Offset(obstacle["offset"], halfWidth);
    return o;
}

std::vector<RidePrompt> ReadPrompts(const Json& entry, float from, float to) {
    std::vector<RidePrompt> prompts;
    EachOf(entry, "prompts", [&](const Json& prompt) {
        RidePrompt p{prompt["name"].AsString(), Along(prompt["at"], from, to)};
        bool known = false;
        for (const char* name : kPromptNames) known = known || p.name == name;
        if (!known) Reject(prompt["name"], "is not a prompt (\"" + p.name + "\")");
        prompts.push_back(p);
    });
    return prompts;
}

int Ride::AboardAfter(int stop) const {
    int aboard = 0;
    // A rider counts from the boarding stop up to, but not including, the stop where they leave:
    // one going from 0 to 2 is aboard after stops 0 and 1 but not after 2.
    for (const RideRider& p : riders)
        if (p.from <= stop && stop < p.to) ++aboard;
    return aboard;
}

const LevelKind& RideLevelKind() {
    // Rides fast-forward the stops.
    static const LevelKind kind{"ride", VehicleControl::Ride, {"btnSpeed"}, ReadRide};
    return kind;
}

std::vector<const Ride*> RidesOf(const LevelSet& set) {
    std::vector<const Ride*> rides;
    // Levels of other kinds are skipped. The pointers are borrowed from the set's plans, so they
    // must not outlive them.
    for (const auto& plan : set.levels)
        if (auto* ride = dynamic_cast<const Ride*>(plan.get())) rides.push_back(ride);
    return rides;
}

std::vector<float> Ride::Goals() const {
    std::vector<float> goals;
    for (const RideStop& s : stops) goals.push_back(s.at);
    return goals;
}

void Ride::Build(const LevelSite& site, engine::Object& root) const {
    LevelBuilder(site.world, site.road, site.halfWidth).Build(root, *this);
}

}  // namespace content
