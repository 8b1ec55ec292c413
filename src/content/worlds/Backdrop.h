#pragma once
/// Mountain scenery behind the menus and the screens that later fill in: snowy peaks, pines, a
/// strip of road, sun and sky, seen from a camera above the valley.

namespace engine {
class World;
}

namespace content {

void BuildMountainBackdrop(engine::World& world);

}  // namespace content
