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
using layout_checks::Inside;
using layout_checks::Overlap;

struct Screen {
    int width, height;
    const char* language = "English";
};

class OlderPopupPictures : public HudTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(OlderPopupPictures, EachFitsTheScreenWithItsButtonsApart) {
    const Screen screen = GetParam();
    ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
    testing_support::Offscreen drawing(screen.width, screen.height);
    input.SetWindowSize(screen.width, screen.height, screen.width, screen.height);
    ui.SetScreenSize(engine::Vec2(screen.width, screen.height));
    testing_support::StartGame(MenuManager::kOlderMenus);
    content::RegisterOlderLevelScreens();
    content::RegisterOlderScreens();
    World::Get().CreateObject("Main Camera").Add<engine::Camera>();
    ASSERT_TRUE(engine::Localization::SetLanguage(screen.language));
    World::Get().Instantiate(content::kOlderHudTemplate);
    Frames(1);

    const float unit = screen.height / engine::kCanvasHeight;
    const Vec4 banner{screen.width / 2.0f - 320 * unit, 0, 640 * unit, 104 * unit};
    const Vec4 whole{0, 0, float(screen.width), float(screen.height)};
    for (const char* name :
         {"LevelComplete", "LevelCrash", "LevelOutOfFuel", "LevelSkip", "LevelExit",
          "ParkingAchieved", "LevelRateUs", "LevelPause", "ParkStatus"}) {
        SCOPED_TRACE(name);
        Object* popup = World::Get().Instantiate(std::string("SubMenus/") + name);
        ASSERT_NE(popup, nullptr);
        Frames(2);
        ui.LayOut();
        if (Object* window = popup->FindInChildren("Window")) {
            const Vec4 w = engine::Widget::Of(*window)->PixelRect();
            EXPECT_TRUE(Inside(w, whole));
            EXPECT_FALSE(Overlap(w, banner)) << "in the banner strip";
            std::vector<Vec4> buttons;
            for (const auto& control : ui.Tappables()) {
                if (!layout_checks::Within(*control.object, *popup)) continue;
                const Vec4 r = engine::Widget::Of(*control.object)->PixelRect();
                EXPECT_TRUE(Inside(r, w)) << control.name;
                for (const Vec4& other : buttons) EXPECT_FALSE(Overlap(r, other)) << control.name;
                buttons.push_back(r);
            }
            EXPECT_GE(buttons.size(), 1u);
        }
        layout_checks::ExpectTextsUnshrunk(*popup);
        engine::DrawList2D overlay;
        ui.BuildDrawList(overlay);
        drawing.renderer.Draw(World::Get(), &overlay);
        engine::SavePng(drawing.renderer.Capture(), std::string(VELMONTRA_SHOT_DIR) + "/older-" +
                                                        name + "-" + std::to_string(screen.width) +
                                                        "x" + std::to_string(screen.height) + "-" +
                                                        screen.language + ".png");
        engine::Destroy(*popup);
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, OlderPopupPictures,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080},
                                           Screen{1024, 768, "French"}),
                         [](const ::testing::TestParamInfo<Screen>& s) {
                             return std::to_string(s.param.width) + "x" +
                                    std::to_string(s.param.height) + s.param.language;
                         });

}  // namespace
