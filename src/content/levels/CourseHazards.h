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

}  // namespace content
