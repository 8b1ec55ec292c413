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

struct Shown {
    const char* popup;
    GameState state;
    const char* tap = nullptr;  // a page further in
};

class PopupPictures : public HudTest,
                      public ::testing::WithParamInterface<layout_checks::PopupScreen> {
protected:
    PopupPictures() { World::Get().AddSystem(&tweens); }
    ~PopupPictures() override { World::Get().RemoveSystem(&tweens); }
    engine::Tweens tweens;
};

TEST_P(PopupPictures, EachPopupFitsTheScreenWithItsButtonsApart) {
    const layout_checks::PopupScreen screen = GetParam();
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
        layout_checks::ExpectWindowHoldsItsButtonsApart(ui, *popup->Child("Window"), nullptr,
                                                        screen.width, screen.height);
        layout_checks::ExpectTextsUnshrunk(*popup);
        layout_checks::Shoot(drawing.renderer, ui,
                             "popup-" + name + "-" + screen.Size() + "-" + screen.language);
        SubMenusNew::ClosePopup(*popup);
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, PopupPictures,
                         ::testing::ValuesIn(layout_checks::kPopupScreens),
                         layout_checks::PopupScreenName);

}  // namespace
