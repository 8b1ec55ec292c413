#include "content/screens/LevelPopups.h"

#include <vector>

#include "content/screens/LevelCompletePopup.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "hud/SubMenusNew.h"

namespace content {

namespace {
constexpr int kOverTheHud = 5;  // canvas order: over the HUD, under the loading screen
}  // namespace

void BuildLevelPopups(engine::World& world) {
    engine::Object& holder = world.CreateObject("Popups");
    auto& canvas = holder.Add<engine::Canvas>();
    canvas.sortOrder = kOverTheHud;
    std::vector<engine::Ref<engine::Object>> popups{BuildLevelCompletePopup(canvas)};
    SubMenusNew::Instance().SetMenus(std::move(popups));
}

}  // namespace content
