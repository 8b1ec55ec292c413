#include "menus/dashboard/SceneLoaded.h"

#include <utility>
#include <vector>

#include "engine/scene/World.h"

namespace scene_loaded {
namespace {

struct Listener {
    uint64_t id;
    std::function<void(const std::string&)> call;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

// Takes the world's notification on first use, passing it on to whoever had it.
void Hook() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::World& world = engine::World::Get();
    world.onSceneLoaded = [before = std::move(world.onSceneLoaded)](const std::string& scene) {
        if (before) before(scene);
        auto copy = Listeners();  // a listener may stop or start listening
        for (auto& listener : copy) listener.call(scene);
    };
}

}  // namespace

uint64_t Listen(std::function<void(const std::string& scene)> listener) {
    static uint64_t lastId = 0;
    Hook();
    Listeners().push_back({++lastId, std::move(listener)});
    return lastId;
}

void Stop(uint64_t id) {
    std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

}  // namespace scene_loaded
