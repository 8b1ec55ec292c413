#pragma once
/// A designer's rides for one episode's road, read from JSON: for each level where it starts,
/// its stops, who boards and leaves where, ticket inspections, teaching prompts, obstacles and
/// the intro flight. Loading checks every value and the rules a ride must keep (at least three
/// stops, somebody walking at every stop, no inspection before the first stop, never more riders
/// aboard than a vehicle of every kind can seat); an error names the file and the key.
///
///     {"seats": 3,
///      "rides": [{"level": 1, "start": 80,
///                 "stops": [{"at": 240}, ...],
///                 "riders": [{"from": 0, "to": 2}, ...],        // stop indices
///                 "inspections": [{"at": 330}],
///                 "prompts": [{"name": "BusStop", "at": 160}],
///                 "obstacles": [{"kind": "barrier", "at": 520, "offset": -2},
///                               {"kind": "rock", "at": 610, "offset": -2}],
///                 "intro": {"ahead": 160, "height": 70}}, ...]}
///
/// Distances are metres along the road; an offset is metres to the right of the centre line.

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct RideStop {
    float at = 0;
};

/// A passenger: boards at stop `from` and leaves at stop `to` (indices into the stops).
struct RideRider {
    int from = 0;
    int to = 0;
};

struct RidePrompt {
    std::string name;  // the prompt trigger's name, which picks its text
    float at = 0;
};

/// A barrier or a boulder stands on the road; a rock waits on a crag over it and falls when the
/// vehicle comes near, landing `offset` metres right of the centre line.
struct RideObstacle {
    enum class Kind { Barrier, Boulder, Rock };
    Kind kind = Kind::Barrier;
    float at = 0;
    float offset = 0;
};

struct RideIntro {
    float ahead = 160;  // metres along the road from the start to where the flight begins
    float height = 70;  // metres above the road there
};

struct Ride {
    int level = 1;
    float start = 0;
    std::vector<RideStop> stops;
    std::vector<RideRider> riders;
    std::vector<float> inspections;  // where each inspection area begins
    std::vector<RidePrompt> prompts;
    std::vector<RideObstacle> obstacles;
    RideIntro intro;

    float End() const { return stops.back().at; }
    /// Riders aboard once the exchange at stop `stop` is over.
    int AboardAfter(int stop) const;
};

struct RideSet {
    int seats = 3;  // riders that a vehicle of every kind can seat
    std::vector<Ride> rides;
};

/// Metres of road that an inspection area covers, from where it begins.
inline constexpr float kInspectionLength = 14;
/// Metres of road either side of a stop or an inspection that are kept clear.
inline constexpr float kClearOfStops = 25;

/// Reads rides for a road of `roadLength` metres and a half width of `roadHalfWidth` metres;
/// `source` names the text in errors. Throws engine::JsonError.
RideSet ParseRides(std::string_view text, std::string source, float roadLength,
                   float roadHalfWidth);
/// The same from a file; a missing file is an error too.
RideSet LoadRides(const std::string& path, float roadLength, float roadHalfWidth);

}  // namespace content
