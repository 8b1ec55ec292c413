#pragma once
/// Hands the world's one scene-loaded notification on to every behaviour that listens, in the
/// order they began to listen.

#include <cstdint>
#include <functional>
#include <string>

namespace scene_loaded {

uint64_t Listen(std::function<void(const std::string& scene)> listener);
void Stop(uint64_t id);

}  // namespace scene_loaded
