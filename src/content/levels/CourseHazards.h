#pragma once
/// What a checkpoint course adds to punish a mishap and to bring the vehicle back: a respawn
/// point at each gate passed, a striped barrier half way to the second gate that blows a vehicle
/// apart, and a pond beside the course that swallows one.

#include <vector>

namespace engine {
class Object;
}  // namespace engine

namespace content {

class LevelBuilder;
struct CourseGate;

void BuildCourseHazards(LevelBuilder& builder, engine::Object& root,
                        const std::vector<CourseGate>& gates);

/// Striped barriers across the whole road `at` metres along it, `halfWidth` either side of the
/// centre line: a course on a road is closed to the traffic before its start and after its
/// finish, so that the cars wait outside it.
void BuildRoadClosure(LevelBuilder& builder, engine::Object& root, float at, float halfWidth);

}  // namespace content
