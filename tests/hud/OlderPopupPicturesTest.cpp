// Every older popup of a level drawn over the older HUD at 4:3, 16:9 and 21:9, and in French at
// 4:3: its window on screen and clear of the banner's strip, its buttons inside it and apart, its
// texts at their full size; the pictures are kept to be looked at.

#include <string>

#include "HudTestSupport.h"
#include "LayoutChecks.h"
#include "content/screens/OlderLevelScreens.h"
#include "content/screens/OlderScreens.h"
#include "core/AssetFolder.h"
#include "core/UserPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace {

using engine::Object;
using engine::Vec4;
using engine::World;
// Each parameter is one screen: a width, a height and a language.
class OlderPopupPictures : public HudTest,
                           public ::testing::WithParamInterface<layout_checks::PopupScreen> {};

// Renderer, window and canvas all get the parameter's size, so the layout that is checked is also
// the one drawn.
TEST_P(OlderPopupPictures, EachFitsTheScreenWithItsButtonsApart) {
    const layout_checks::PopupScreen screen = GetParam();
    ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
    testing_support::Offscreen drawing(screen.width, screen.height);
    input.SetWindowSize(screen.width, screen.height, screen.width, screen.height);
    ui.SetScreenSize(engine::Vec2(screen.width, screen.height));
    testing_support::StartGame(MenuManager::kOlderMenus);
    content::RegisterOlderLevelScreens();
    content::RegisterOlderScreens();
    World::Get().CreateObject("Main Camera").Add<engine::Camera>();
    // Set after StartGame, which takes the system's language and would override this choice, and
    // before the HUD and the popups are instantiated.
    ASSERT_TRUE(engine::Localization::SetLanguage(screen.language));
    World::Get().Instantiate(content::kOlderHudTemplate);
    Frames(1);

    // Each name is both the end of a template path, as in SubMenus/LevelCrash, and part of the
    // picture's file name.
    for (const char* name :
         {"LevelComplete", "LevelCrash", "LevelOutOfFuel", "LevelSkip", "LevelExit",
          "ParkingAchieved", "LevelRateUs", "LevelPause", "ParkStatus"}) {
        SCOPED_TRACE(name);
        Object* popup = World::Get().Instantiate(std::string("SubMenus/") + name);
        ASSERT_NE(popup, nullptr);
        Frames(2);
        ui.LayOut();
        // A popup without a child called Window skips this check but still has its texts checked
        // and its picture taken.
        if (Object* window = popup->FindInChildren("Window"))
            layout_checks::ExpectWindowHoldsItsButtonsApart(ui, *window, popup, screen.width,
                                                            screen.height);
        layout_checks::ExpectTextsUnshrunk(*popup);
        // Popup, size and language all go into the name, so no picture of one run or screen
        // overwrites another.
        layout_checks::Shoot(
            drawing.renderer, ui,
            std::string("older-") + name + "-" + screen.Size() + "-" + screen.language);
        // Removed, with a frame for it to go, so that the next popup is drawn over the HUD alone.
        engine::Destroy(*popup);
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, OlderPopupPictures,
                         ::testing::ValuesIn(layout_checks::kPopupScreens),
                         layout_checks::PopupScreenName);

}  // namespace
