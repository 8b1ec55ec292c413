#include "content/screens/EpisodeMenu.h"

#include "content/screens/MenuPlaceholder.h"
#include "engine/scene/World.h"

namespace content {

void RegisterEpisodeMenu() {
    engine::World::RegisterTemplate("MenusNew/EpisodeMenu", [](engine::World&) -> engine::Object& {
        return PlaceholderMenu("MenusNew/EpisodeMenu", "Episodes", "Episode1");
    });
}

std::vector<engine::Ref<engine::Object>> BuildEpisodePopups(engine::Canvas&) {
    return {};
}

}  // namespace content
