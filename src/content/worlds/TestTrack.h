#pragma once
/// A short test track for the vehicles: a flat straight, a 15 % climb to a plateau and scenery
/// around it. Tests and the benchmark drive on it.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kTestTrackScene = "TestTrack";
/// Where the track's climb begins and how steep it is.
inline constexpr float kTestTrackRampStart = 60;  // metres along +z
inline constexpr float kTestTrackRampLength = 30;
inline constexpr float kTestTrackGrade = 0.15f;

void BuildTestTrack(engine::World& world);

}  // namespace content
