#include "driving/vehicles/CarBalance.h"

#include "driving/vehicles/Degrees.h"
#include "engine/scene/Time.h"

namespace {

// Roll in degrees, 0 to 360: from here to there the vehicle is on its side or worse...
constexpr float kTippedFrom = 60, kTippedTo = 320;
// ...and from here to there on its roof.
constexpr float kRoofFrom = 150, kRoofTo = 210;
constexpr float kRoofLift = 0.1f;  // metres a frame

/// Interpolates the shorter way round and normalises.
engine::Quat Nlerp(engine::Quat from, engine::Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void CarBalance::OnFrame() {
    engine::Transform& t = GetTransform();
    const float roll = ReadDegrees(t.EulerAngles().z);
    const engine::Quat now = t.Rotation();
    doLerp = roll >= kTippedFrom && roll <= kTippedTo;
    // Dropping the roll's part of the rotation leaves the heading and the pitch.
    if (doLerp) toRotation = engine::Quat(1, now.x, now.y, 0);
    if (roll >= kRoofFrom && roll <= kRoofTo)
        t.SetPosition(t.Position() + engine::Vec3(0, kRoofLift, 0));
    if (doLerp) t.SetRotation(Nlerp(now, toRotation, engine::Time::DeltaTime()));
}
