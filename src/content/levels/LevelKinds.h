#pragma once
/// The kinds of level an episode's level file holds, and the file itself. Every level names its
/// number, where it starts, its intro flight and its kind; the rest of its entry is the kind's
/// own, read and checked by the kind when the file loads and built by the kind under the level's
/// root. A kind also says which controller the player's vehicle carries and which of the HUD's
/// optional controls it shows.
///
///     {"seats": 3,
///      "levels": [{"level": 1, "start": 80, "stops": [...], ...},          // a ride
///                 {"level": 7, "kind": "parking", "start": 3080, ...},
///                 {"level": 10, "vehicle": 5, "start": 4580, ...}, ...]}  // a ride in the coach
///
/// A level may also name "vehicle" (the catalogue's number of the vehicle it is driven in),
/// "rain" (true: it rains) and "startOffset" (metres right of the centre line where it starts).
/// "kind" absent is a ride. The intro flight ("intro": {"ahead": 160, "height": 70}) begins on the
/// road ahead of the start and 10 to 200 m above it. An unknown kind, like any bad value, is an
/// error naming the file, the key and the level ("winter.json: levels[3].stops[0].at (level 4) must
/// lie between ..."). Distances are metres along the scene's road (on flat ground, a straight
/// line).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/Vehicles.h"

namespace engine {
class Json;
class Object;
class World;
}  // namespace engine

namespace content {

class RoadPath;

/// The controller the player's vehicle carries: the taxi's for rides, the generic one otherwise.
enum class VehicleControl { Ride, Generic };

/// What a level's kind may check its entry against.
struct LevelRules {
    float roadLength = 0;
    float roadHalfWidth = 0;
    int seats = 3;                 // riders that a vehicle of every kind can seat
    int vehicles = kVehicleCount;  // in the catalogue
};

/// Where a level is built: the scene's world and the road its distances run along.
struct LevelSite {
    engine::World& world;
    const RoadPath& road;
    float halfWidth;
};

struct LevelIntro {
    float ahead = 160;  // metres along the road from the start to where the flight begins
    float height = 70;  // metres above the road there
};

struct LevelKind;

/// What every level has.
struct LevelHead {
    const LevelKind* kind = nullptr;
    int level = 1;
    float start = 0;
    LevelIntro intro;
    /// The catalogue's number of a vehicle that the level stands in for the garage's (a bus
    /// ride's coach); 0 drives the garage's.
    int vehicle = 0;
    bool rain = false;  // it rains through the level
    /// Where the vehicle starts across the road, metres right of the centre line, when not in
    /// the right lane's middle: a marker of the level's own puts it there.
    std::optional<float> startOffset;
};

/// One level as read: the head, and in the kind's own class the rest.
class LevelPlan : public LevelHead {
public:
    virtual ~LevelPlan() = default;
    /// Builds the level's objects under its root.
    virtual void Build(const LevelSite& site, engine::Object& root) const = 0;
    /// Where along the road the level sends the player, in order (stops, bays, gates, rings, the
    /// end of a chase...); from the start, the level's route.
    virtual std::vector<float> Goals() const = 0;
};

struct LevelKind {
    std::string_view name;
    VehicleControl control = VehicleControl::Ride;
    /// The names of the HUD's optional controls that this kind shows (see Hud.h).
    std::vector<std::string_view> hudControls;
    /// Reads the kind's part of a level's entry; `head` holds what every level has. Throws
    /// engine::JsonError naming the key.
    std::unique_ptr<LevelPlan> (*read)(const engine::Json& entry, const LevelHead& head,
                                       const LevelRules& rules) = nullptr;
    /// Whether the scene's traffic drives in the level: not where barriers close the whole road,
    /// nor where a kind brings scripted cars of its own.
    bool traffic = true;
};

/// The kinds a level file may name, one line each in LevelKinds.cpp.
const std::vector<const LevelKind*>& LevelKinds();
/// The kind of that name, or none.
const LevelKind* FindLevelKind(std::string_view name);
/// The kind of a level whose entry has no "kind".
const LevelKind& RideKind();

/// The levels of one episode's file, in order of their numbers.
struct LevelSet {
    int seats = 3;
    std::vector<std::unique_ptr<LevelPlan>> levels;

    /// The level of that number, or none.
    const LevelPlan* Level(int level) const;
};

/// Reads a level file for a road of `rules.roadLength` metres; `source` names the text in errors.
/// Each level appears at most once, in order; `everyLevel` asks for all twelve. Throws
/// engine::JsonError.
LevelSet ParseLevels(std::string_view text, const std::string& source, LevelRules rules,
                     bool everyLevel = true);
/// The same from a file; a missing file is an error too.
LevelSet LoadLevels(const std::string& path, LevelRules rules, bool everyLevel = true);

/// The kind of the level being played: the episode scene says so as it builds, before the HUD
/// and the vehicle are made. A ride until a scene says otherwise.
const LevelKind& CurrentLevelKind();
void SetCurrentLevelKind(const LevelKind& kind);
/// The same for the level that the episode scene builds (none: a ride), which also stands the
/// level's own vehicle, if it names one, in for the garage's until the scene goes.
void StartLevel(engine::World& world, const LevelPlan* plan);
/// Shorthand for the vehicle and the HUD.
bool CurrentLevelUses(std::string_view hudControl);
/// Whether the level being played is a ride, with riders to carry and fares to pay.
bool CurrentLevelCarriesRiders();

}  // namespace content
