/*
 * Turns the JSON text of a road into a RoadDesign, or throws JsonError at the first value that
 * breaks a rule. LoadRoadDesign reads the file and passes its text to ParseRoadDesign, which takes
 * the points before the places, since the places are measured against the length those points
 * give. The small helpers check single values and report through Reject, which adds where in the
 * JSON the value stands.
 */
#include "content/worlds/RoadDesign.h"

#include <cmath>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace content {
namespace {

using engine::Json;
using engine::JsonError;

constexpr float kShortestPlace = 10;  // metres: a place shorter than this cannot hold its scenery

[[noreturn]] void Reject(const Json& value, const std::string& why) {
    throw JsonError(value.Where() + " " + why);
}

float Positive(const Json& value) {
    float v = value.AsFloat();
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(v > 0) || !std::isfinite(v)) Reject(value, "must be a number above zero");
    return v;
}

engine::Vec3 Point(const Json& value) {
    if (!value.IsArray() || value.Size() != 3) Reject(value, "must be a list of three numbers");
    return {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat()};
}

// The key is a name when `places` is an object and an index when it is the list of cross streets.
template <class Key>
RoadPlace Place(const Json& places, Key key) {
    Json place = places[key];
    RoadPlace p{place["at"].AsFloat(), place["length"].AsFloat()};
    if (p.at < 0) Reject(place["at"], "must not be negative");
    if (p.length < kShortestPlace)
        Reject(place["length"], "must be at least " + std::to_string(int(kShortestPlace)) + " m");
    return p;
}

}  // namespace

RoadDesign ParseRoadDesign(std::string_view text, const std::string& source) {
    Json root = Json::Parse(text, source);
    RoadDesign d;
    d.name = root["name"].AsString();
    int seed = root["seed"].AsInt();
    // Checked before the cast, which would turn -1 into 4294967295.
    if (seed < 0) Reject(root["seed"], "must not be negative");
    d.seed = static_cast<uint32_t>(seed);
    d.roadWidth = Positive(root["roadWidth"]);

    Json mountain = root["mountain"];
    Json uphill = mountain["uphill"];
    if (!uphill.IsArray() || uphill.Size() != 2) Reject(uphill, "must be a list of two numbers");
    engine::Vec2 direction(uphill[0].AsFloat(), uphill[1].AsFloat());
    // A vector of no length cannot be normalized; the division would give NaN.
    if (glm::length(direction) < 1e-3f) Reject(uphill, "must point somewhere");
    d.uphill = glm::normalize(direction);
    d.slope = Positive(mountain["slope"]);

    Json points = root["points"];
    if (!points.IsArray() || points.Size() < 2) Reject(points, "must list at least two points");
    for (size_t i = 0; i < points.Size(); ++i) {
        d.points.push_back(Point(points[i]));
        // Two equal neighbours would make a piece with no length or direction. Only neighbours are
        // compared, so a road may come back to an earlier point.
        if (i > 0 && glm::length(d.points[i] - d.points[i - 1]) < 1e-3f)
            Reject(points[i], "repeats the point before it");
    }

    // Places are checked against the length of the polyline, which the smooth road follows.
    float length = 0;
    for (size_t i = 1; i < d.points.size(); ++i)
        length += glm::length(d.points[i] - d.points[i - 1]);
    Json places = root["places"];
    struct Named {
        const char* name;
        RoadPlace* place;
    };
    // These four are required. The table pairs each JSON key with the field it fills, so all share
    // one check.
    for (Named n : {Named{"village", &d.village}, Named{"bridge", &d.bridge},
                    Named{"lake", &d.lake}, Named{"tunnel", &d.tunnel}}) {
        *n.place = Place(places, n.name);
        if (n.place->End() > length)
            Reject(places[n.name],
                   "runs past the end of the road (" + std::to_string(int(length)) + " m)");
    }
    if (places.Has("sideRoad")) {
        d.sideRoad = Place(places, "sideRoad");
        // Only the crossing point has to lie on the road, because this length runs across it. On a
        // 700 m road, at 640 with length 120 is accepted here, while a village with those numbers
        // ends at 760 and is rejected.
        if (d.sideRoad.at > length)
            Reject(places["sideRoad"]["at"],
                   "is past the end of the road (" + std::to_string(int(length)) + " m)");
    }
    for (Named n :
         {Named{"farms", &d.farms}, Named{"waterfall", &d.waterfall}, Named{"forest", &d.forest}}) {
        // A place left out keeps its length of 0, which stands for none.
        if (!places.Has(n.name)) continue;
        *n.place = Place(places, n.name);
        if (n.place->End() > length)
            Reject(places[n.name],
                   "runs past the end of the road (" + std::to_string(int(length)) + " m)");
    }
    if (places.Has("crossStreets")) {
        Json streets = places["crossStreets"];
        if (!streets.IsArray()) Reject(streets, "must be a list");
        for (size_t i = 0; i < streets.Size(); ++i) {
            RoadPlace street = Place(streets, i);
            if (street.at > length)
                Reject(streets[i]["at"],
                       "is past the end of the road (" + std::to_string(int(length)) + " m)");
            d.crossStreets.push_back(street);
        }
    }
    return d;
}

RoadDesign LoadRoadDesign(const std::string& path) {
    auto text = engine::ReadFile(path);
    if (!text) throw JsonError(path + ": cannot be read");
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept
    // as the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return ParseRoadDesign(*text, name);
}

}  // namespace content
