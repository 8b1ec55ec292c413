// Every popup of a level drawn at 4:3, 16:9 and 21:9, and in French at 4:3: its window on screen
// and clear of the banner's strip, its buttons apart, its texts at their full size; the pictures
// are kept to be looked at.

#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "LayoutChecks.h"
#include "content/screens/LevelPopups.h"
#include "core/AssetFolder.h"
#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace {

using engine::Object;
using engine::Vec4;
using engine::World;
using GameState = GameManager::GameState;

struct Screen {
    int width, height;
    const char* language = "English";
};

struct Shown {
    const char* popup;
    GameState state;
    const char* tap = nullptr;  // a page further in
};

using layout_checks::Inside;
using layout_checks::Overlap;

class PopupPictures : public HudTest, public ::testing::WithParamInterface<Screen> {
protected:
    PopupPictures() { World::Get().AddSystem(&tweens); }
    ~PopupPictures() override { World::Get().RemoveSystem(&tweens); }
    engine::Tweens tweens;
};

TEST_P(PopupPictures, EachPopupFitsTheScreenWithItsButtonsApart) {
    const Screen screen = GetParam();
    ASSERT_TRUE(engine::Localization::Load(AssetFolder::File("texts")));
    testing_support::Offscreen drawing(screen.width, screen.height);
    StartLevel(screen.width, screen.height);
    World::Get().CreateObject("Main Camera").Add<engine::Camera>();
    // After the game's start, which takes the system's language.
    ASSERT_TRUE(engine::Localization::SetLanguage(screen.language));
    content::BuildLevelPopups(World::Get());
    UserPrefs::totalCoins = 40;  // the skip popup's longest hint
    Frames(1);

    const Shown shown[] = {
        {"LevelCrashMenuNew", GameState::CRASHED},
        {"LevelOutOfFuel", GameState::TIMEOVER},
        {"SkipLevelNew", GameState::LEVELSKIP},
        {"LevelOutOfCoins", GameState::OUTOFCOINS},
        {"PauseMenuNew", GameState::PAUSED},
        {"LevelRateUs", GameState::RATEUS},
        {"LevelRateUs", GameState::RATEUS, "Yes"},
        {"LevelInstructions", GameState::PICKPASSENGERINSTRUCTIONS},
        {"ThiefEscapedMenu", GameState::THIEFESCAPED},
        {"UnlockLevelMenuNew", GameState::EPISODEUNLOCK},
        {"OutOfMissile", GameState::GAMEPLAY},
    };
    const float unit = screen.height / engine::kCanvasHeight;
    const Vec4 banner{screen.width / 2.0f - 320 * unit, 0, 640 * unit, 104 * unit};
    const Vec4 whole{0, 0, float(screen.width), float(screen.height)};
    for (const Shown& s : shown) {
        const std::string name = std::string(s.popup) + (s.tap ? std::string("-") + s.tap : "");
        SCOPED_TRACE(name);
        Game().ChangeState(GameState::GAMEPLAY);
        Game().ChangeState(s.state);
        // A panel of no state of its own is opened by its button.
        if (Object* unlisted = World::Get().Find("Popups")->Child(s.popup); !unlisted->ActiveSelf())
            unlisted->SetActive(true);
        Frames(2);
        if (s.tap) Tap(s.tap);
        Frames(60 * 6);  // typed, filled and swung into place
        Object* popup = engine::Find(s.popup);
        ASSERT_NE(popup, nullptr);
        ui.LayOut();
        const Vec4 window = engine::Widget::Of(*popup->Child("Window"))->PixelRect();
        EXPECT_TRUE(Inside(window, whole));
        EXPECT_FALSE(Overlap(window, banner)) << "in the banner strip";

        std::vector<Vec4> buttons;
        for (const auto& control : ui.Tappables()) {
            Vec4 rect = engine::Widget::Of(*control.object)->PixelRect();
            EXPECT_TRUE(Inside(rect, window)) << control.name;
            for (const Vec4& other : buttons) EXPECT_FALSE(Overlap(rect, other)) << control.name;
            buttons.push_back(rect);
        }
        EXPECT_GE(buttons.size(), 1u);
        layout_checks::ExpectTextsUnshrunk(*popup);

        engine::DrawList2D overlay;
        ui.BuildDrawList(overlay);
        drawing.renderer.Draw(World::Get(), &overlay);
        engine::SavePng(drawing.renderer.Capture(), std::string(VELMONTRA_SHOT_DIR) + "/popup-" +
                                                        name + "-" + std::to_string(screen.width) +
                                                        "x" + std::to_string(screen.height) + "-" +
                                                        screen.language + ".png");
        SubMenusNew::ClosePopup(*popup);
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, PopupPictures,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080},
                                           Screen{1024, 768, "French"}),
                         [](const ::testing::TestParamInfo<Screen>& s) {
                             return std::to_string(s.param.width) + "x" +
                                    std::to_string(s.param.height) + s.param.language;
                         });

}  // namespace
