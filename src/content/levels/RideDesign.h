#pragma once
/// A ride, the level kind of stops and passengers, as a level file holds it (LevelKinds.h): its
/// stops, who boards and leaves where, ticket inspections, teaching prompts and obstacles.
/// Loading checks every value and the rules a ride must keep (at least three stops, somebody
/// walking at every stop, no inspection before the first stop, never more riders aboard than a
/// vehicle of every kind can seat); an error names the file and the key.
///
///     {"level": 1, "start": 80,
///      "stops": [{"at": 240}, ...],
///      "riders": [{"from": 0, "to": 2}, ...],        // stop indices
///      "inspections": [{"at": 330}],
///      "prompts": [{"name": "BusStop", "at": 160}],
///      "obstacles": [{"kind": "barrier", "at": 520, "offset": -2},
///                    {"kind": "rock", "at": 610, "offset": -2}],
///      "intro": {"ahead": 160, "height": 70}}
///
/// Distances are metres along the road; an offset is metres to the right of the centre line.

#include <string>
#include <vector>

#include "content/levels/LevelKinds.h"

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

class Ride : public LevelPlan {
public:
    void Build(const LevelSite& site, engine::Object& root) const override;
    std::vector<float> Goals() const override;

    std::vector<RideStop> stops;
    std::vector<RideRider> riders;
    std::vector<float> inspections;  // where each inspection area begins
    std::vector<RidePrompt> prompts;
    std::vector<RideObstacle> obstacles;

    float End() const { return stops.back().at; }
    /// Riders aboard once the exchange at stop `stop` is over.
    int AboardAfter(int stop) const;
};

/// Metres of road that an inspection area covers, from where it begins.
inline constexpr float kInspectionLength = 14;
/// Metres of road either side of a stop or an inspection that are kept clear.
inline constexpr float kClearOfStops = 25;

/// An obstacle of a level's entry, between `from` and `to` along the road and on it. Throws
/// engine::JsonError naming the key.
RideObstacle ReadObstacle(const engine::Json& obstacle, float from, float to, float halfWidth);

/// The teaching prompts of a level's entry ("prompts"), between `from` and `to` along the road.
/// Throws engine::JsonError naming the key.
std::vector<RidePrompt> ReadPrompts(const engine::Json& entry, float from, float to);

/// The kind of level that rides are.
const LevelKind& RideLevelKind();
/// The rides among a level file's levels, in order.
std::vector<const Ride*> RidesOf(const LevelSet& set);

}  // namespace content
