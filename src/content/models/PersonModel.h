#pragma once
/// Jointed low-poly people: passengers in several colour sets and skin tones with hair or a hat,
/// and the ticket inspector in uniform and cap, each posed by an Animator with the clips
/// "idle", "walk" and "stepout" (which carry the figure forward), "turn" (round on the spot),
/// "sit" and "wave".
///
/// The figure's root stands on the ground (or, sitting, on the seat) and holds the Animator;
/// the joints below it are "Hips", "Torso", "Head", "UpperArmLeft", "LowerArmLeft",
/// "UpperLegLeft", "LowerLegLeft" and their right-hand twins. Game code picks the clip with
/// the parameters "IsWalk", "IsSecondWalk", "IsTurn", "IsIdle", "IsSit" and "IsWave"; a
/// passenger's walk leaves its earlier flags set, so the later ones win.

#include "engine/math/Math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content {

inline constexpr float kWalkSpeed = 1.3f;      // metres a second
inline constexpr float kStepOutSpeed = 1.45f;  // leaving a vehicle, a little brisker

struct PersonLook {
    enum class Headwear { Hair, Hat, Cap };

    engine::Vec4 skin{0.93f, 0.76f, 0.62f, 1};
    engine::Vec4 top{0.2f, 0.45f, 0.8f, 1};  // shirt or coat
    engine::Vec4 legs{0.2f, 0.22f, 0.3f, 1};
    engine::Vec4 shoes{0.15f, 0.12f, 0.1f, 1};
    engine::Vec4 hair{0.25f, 0.16f, 0.1f, 1};  // or the hat's colour
    Headwear headwear = Headwear::Hair;
    float height = 1.0f;  // a scale on the figure
    bool badge = false;   // the inspector's badge and buttons
};

/// The n-th passenger look: colour sets, skin tones and headwear varied so a crowd differs.
PersonLook PassengerLook(int n);
/// The ticket inspector: navy uniform, peaked cap and a badge.
PersonLook InspectorLook();

/// A person standing at the origin, facing +z, with its Animator.
engine::Object& BuildPerson(engine::World& world, const PersonLook& look);

}  // namespace content
