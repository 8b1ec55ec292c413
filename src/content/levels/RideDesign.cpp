#include "content/levels/RideDesign.h"

#include <array>
#include <cmath>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace content {
namespace {

using engine::Json;
using engine::JsonError;

constexpr int kLevels = 12;
constexpr int kFewestStops = 3;
constexpr float kStopSpacing = 60;  // metres: the least from the start to a stop and between stops
constexpr float kRoadEndMargin = 40;  // metres kept short of the road's end
constexpr std::array<const char*, 5> kPromptNames{"BusStop", "TicketChecker", "TraficSignal",
                                                  "LastStopPoint", "FirstTraficSignal"};

[[noreturn]] void Reject(const Json& value, const std::string& why) {
    throw JsonError(value.Where() + " " + why);
}

std::string Metres(float m) {
    return std::to_string(int(std::lround(m))) + " m";
}

/// A distance along the road, in [from, to].
float Along(const Json& value, float from, float to) {
    float v = value.AsFloat();
    if (!std::isfinite(v) || v < from || v > to)
        Reject(value, "must lie between " + Metres(from) + " and " + Metres(to));
    return v;
}

/// An optional list; absent means empty.
template <class F>
void EachOf(const Json& ride, std::string_view key, F&& read) {
    if (!ride.Has(key)) return;
    Json list = ride[key];
    if (!list.IsArray()) Reject(list, "must be a list");
    for (size_t i = 0; i < list.Size(); ++i) read(list[i]);
}

/// True when `at` lies within `margin` metres of a stop or of an inspection area.
bool NearStopOrInspection(const Ride& r, float at, float margin) {
    for (const RideStop& s : r.stops)
        if (std::abs(at - s.at) < margin) return true;
    for (float i : r.inspections)
        if (at > i - margin && at < i + kInspectionLength + margin) return true;
    return false;
}

Ride ReadRide(const Json& json, int level, float roadLength, float halfWidth) {
    Ride r;
    r.level = json["level"].AsInt();
    if (r.level != level) Reject(json["level"], "must be " + std::to_string(level) + " here");
    const float last = roadLength - kRoadEndMargin;
    r.start = Along(json["start"], 0, last);

    Json stops = json["stops"];
    if (!stops.IsArray() || int(stops.Size()) < kFewestStops)
        Reject(stops, "must list at least " + std::to_string(kFewestStops) + " stops");
    float previous = r.start;
    for (size_t i = 0; i < stops.Size(); ++i) {
        r.stops.push_back({Along(stops[i]["at"], previous + kStopSpacing, last)});
        previous = r.stops.back().at;
    }
    const int count = int(r.stops.size());

    Json riders = json["riders"];
    if (!riders.IsArray()) Reject(riders, "must be a list");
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
        float at = Along(inspection["at"], r.stops.front().at + kClearOfStops,
                         r.End() - kClearOfStops - kInspectionLength);
        if (NearStopOrInspection(r, at, kClearOfStops))
            Reject(inspection["at"], "is too near a stop or another inspection");
        r.inspections.push_back(at);
    });
    EachOf(json, "prompts", [&](const Json& prompt) {
        RidePrompt p{prompt["name"].AsString(), Along(prompt["at"], r.start, r.End())};
        bool known = false;
        for (const char* name : kPromptNames) known = known || p.name == name;
        if (!known) Reject(prompt["name"], "is not a prompt (\"" + p.name + "\")");
        r.prompts.push_back(p);
    });
    EachOf(json, "obstacles", [&](const Json& obstacle) {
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
        o.at = Along(obstacle["at"], r.start + kStopSpacing, r.End());
        if (NearStopOrInspection(r, o.at, kClearOfStops))
            Reject(obstacle["at"], "is too near a stop or an inspection");
        o.offset = obstacle["offset"].AsFloat();
        if (!std::isfinite(o.offset) || std::abs(o.offset) > halfWidth)
            Reject(obstacle["offset"],
                   "must lie on the road (within " + Metres(halfWidth) + " of the centre line)");
        r.obstacles.push_back(o);
    });
    if (json.Has("intro")) {
        Json intro = json["intro"];
        r.intro.ahead = Along(intro["ahead"], 0, roadLength);
        r.intro.height = intro["height"].AsFloat();
        if (!(r.intro.height > 0)) Reject(intro["height"], "must be a number above zero");
    }
    return r;
}

}  // namespace

int Ride::AboardAfter(int stop) const {
    int aboard = 0;
    for (const RideRider& p : riders)
        if (p.from <= stop && stop < p.to) ++aboard;
    return aboard;
}

RideSet ParseRides(std::string_view text, std::string source, float roadLength,
                   float roadHalfWidth) {
    Json root = Json::Parse(text, std::move(source));
    RideSet set;
    set.seats = root["seats"].AsInt();
    if (set.seats < 1) Reject(root["seats"], "must be at least 1");
    Json rides = root["rides"];
    if (!rides.IsArray() || rides.Size() != kLevels)
        Reject(rides, "must list " + std::to_string(kLevels) + " rides");
    for (size_t i = 0; i < rides.Size(); ++i) {
        Ride ride = ReadRide(rides[i], int(i) + 1, roadLength, roadHalfWidth);
        for (int k = 0; k < int(ride.stops.size()); ++k)
            if (ride.AboardAfter(k) > set.seats)
                Reject(rides[i]["stops"][size_t(k)],
                       "leaves " + std::to_string(ride.AboardAfter(k)) +
                           " riders aboard, more than " + std::to_string(set.seats) + " seats");
        set.rides.push_back(std::move(ride));
    }
    return set;
}

RideSet LoadRides(const std::string& path, float roadLength, float roadHalfWidth) {
    auto text = engine::ReadFile(path);
    if (!text) throw JsonError(path + ": cannot be read");
    return ParseRides(*text, path.substr(path.find_last_of('/') + 1), roadLength, roadHalfWidth);
}

}  // namespace content
