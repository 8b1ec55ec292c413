#pragma once
/// The rain that a level may switch on: streaks falling round the camera and their hiss, which
/// plays while it rains in play. Built inactive under the camera; the chase camera switches it on.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace content {

engine::Object& BuildRain(engine::World& world, engine::Object& camera);

}  // namespace content
