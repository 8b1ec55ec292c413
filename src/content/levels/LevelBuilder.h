#pragma once
/// Builds a ride under its level's root, along the scene's road: the stops (a shelter and sign on
/// the kerb, the green box on the lane and its "Parking" trigger), the stop list and the
/// passenger exchange with the people waiting at each stop, the ticket inspections with their
/// inspectors, the teaching prompts, the obstacles on the road and the minimap's stop marker, and
/// the scenery round them: name tags, lit trees, a car park's boom, flares, fireworks at the last
/// stop and rocks that fall from their crags. Chevrons ahead of the start, "StartArrows", show the
/// way off for the first six seconds.
///
/// The people waiting are named "Rider1", "Rider2", ...: the seated rider of the vehicle that each
/// becomes on board. Riders aboard at the same time never share a name.

#include <string>
#include <vector>

#include "content/levels/RideDesign.h"
#include "engine/math/Math.h"

namespace engine {
class MeshBuilder;
class Object;
class World;
}  // namespace engine

namespace content {

class RoadPath;

class LevelBuilder {
public:
    LevelBuilder(engine::World& world, const RoadPath& road, float roadHalfWidth);
    void Build(engine::Object& root, const Ride& ride);

    /// The seat name ("Rider1", ...) of each rider of a ride, in the ride's order: the lowest
    /// seat free when it boards.
    static std::vector<int> Seats(const Ride& ride);

    // What the other kinds' builders lay out on the road too.
    /// An object on the road `offset` metres right of the centre line, turned along the road.
    engine::Object& Place(const std::string& name, engine::Object& parent, float along,
                          float offset);
    /// Chevrons on the road from `from` to `to` metres along it, `offset` metres right of the
    /// centre line, that run on towards `to`.
    engine::Object& Chevrons(engine::Object& parent, float from, float to, float offset);
    /// A box outline lying on the road, `length` along it and `width` across, at `along`.
    void RoadBox(engine::Object& parent, float along, float offset, float length, float width,
                 engine::Vec4 color, bool filled);
    /// A mesh lit by the sun, or one that ignores the light (markings, signs that glow).
    static void Draw(engine::Object& o, const engine::MeshBuilder& b, bool lit = true);
    /// The arrow that floats over a place to drive to, its head pointing down at it.
    static void DownArrow(engine::Object& o, engine::Vec4 color);
    void Obstacle(engine::Object& parent, const RideObstacle& obstacle);
    /// A trigger across the whole road at `along`.
    engine::Object& Trigger(const std::string& name, engine::Object& parent, float along);
    /// A teaching prompt's trigger across the road.
    void Prompt(engine::Object& parent, const RidePrompt& prompt);

private:
    engine::Object& Stop(engine::Object& parent, int index, float along);
    void Inspection(engine::Object& parent, int index, float along);
    // The scenery a ride adds (RideEffects.cpp).
    void NameTag(engine::Object& person, bool male, bool raised);
    void StopDecorations(engine::Object& stop, float along, int index, bool last);
    void BarrierFlares(engine::Object& barrier);
    void FallingRock(engine::Object& parent, const RideObstacle& obstacle);

    engine::World& world;
    const RoadPath& road;
    float halfWidth;
    float laneOffset;  // the right lane's middle
};

}  // namespace content
