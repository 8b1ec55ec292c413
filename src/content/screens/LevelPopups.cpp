/*
 * Gathers the popups of a level or menu scene and hands them to SubMenusNew. Both builders follow
 * one path: make a canvas, let each screen's builder add its popups to it, join the returned
 * references in one list, and pass that list on in a single SetMenus call once it is complete.
 */
#include "content/screens/LevelPopups.h"

#include <vector>

#include "content/screens/EpisodeMenu.h"
#include "content/screens/FailPopups.h"
#include "content/screens/Garage.h"
#include "content/screens/LevelCompletePopup.h"
#include "content/screens/SettingsScreens.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "hud/SubMenusNew.h"

namespace content {

namespace {

constexpr int kOverTheScreens =
    5;  // canvas order: over the HUD and menus, under the loading screen

using Popups = std::vector<engine::Ref<engine::Object>>;

engine::Canvas& PopupCanvas(engine::World& world) {
    auto& canvas = world.CreateObject("Popups").Add<engine::Canvas>();
    canvas.sortOrder = kOverTheScreens;
    return canvas;
}

void Append(Popups& popups, Popups more) {
    popups.insert(popups.end(), more.begin(), more.end());
}

}  // namespace

void BuildLevelPopups(engine::World& world) {
    engine::Canvas& canvas = PopupCanvas(world);
    Popups popups{BuildLevelCompletePopup(canvas)};
    Append(popups, BuildFailPopups(canvas));
    Append(popups, BuildOutOfCoinsPopup(canvas));
    Append(popups, BuildSmallPopups(canvas));
    // Shares the popups' canvas but is not put in the list, so the switcher is not handed it.
    BuildMissilesPanel(canvas);
    SubMenusNew::Instance().SetMenus(std::move(popups));
}

void BuildMenuPopups(engine::World& world) {
    engine::Canvas& canvas = PopupCanvas(world);
    Popups popups = BuildGaragePopups(canvas);
    Append(popups, BuildEpisodePopups(canvas));
    Append(popups, BuildSettingsPopups(canvas));
    // This popup is built for both scenes, each time on that scene's own canvas.
    Append(popups, BuildOutOfCoinsPopup(canvas));
    SubMenusNew::Instance().SetMenus(std::move(popups));
}

}  // namespace content
