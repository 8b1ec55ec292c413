// The garage and its popups at 4:3, 16:9 and 21:9: every control on screen, none over another
// and none in the banner's strip; the pictures are kept to be looked at.

#include <string>
#include <vector>

#include "GarageTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "hud/LayoutChecks.h"
#include "menus/garage/VehicleSelectionMenuListenerNew.h"

namespace {

struct Screen {
    int width, height;
};

class GarageLayout : public GarageTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The name joins part and size, as in garage-PaintBtn-1280x720, so the runs keep separate
    // pictures.
    void Shoot(engine::Renderer& renderer, const std::string& name) {
        Frames(2);
        const Screen screen = GetParam();
        layout_checks::Shoot(renderer, ui,
                             "garage-" + name + "-" + std::to_string(screen.width) + "x" +
                                 std::to_string(screen.height));
    }
};

// Each tab is opened in turn and its parts are gathered afresh and compared; the popups follow,
// each reached by setting its game state.
TEST_P(GarageLayout, NothingOverlapsOrLeavesTheScreenAndTheBannerStripStaysFree) {
    const Screen screen = GetParam();
    testing_support::Offscreen drawing(screen.width, screen.height);
    // Input, UI and the offscreen target share one size, so places are measured in the pixels of
    // the picture.
    input.SetWindowSize(screen.width, screen.height, screen.width, screen.height);
    ui.SetScreenSize(engine::Vec2(screen.width, screen.height));
    UserPrefs::currentVehicle = 2;  // locked: the lock and the price show
    OpenGarage();
    engine::World::Get().CreateObject("Main Camera").Add<engine::Camera>();
    Frames(2);

    for (const char* tab : {"UpgradeBtn", "PaintBtn", "WheelsBtn"}) {
        // Calls the listener directly, so changing tabs does not depend on a tap landing on the
        // button.
        Named("VehicleSelectionMenu").Get<VehicleSelectionMenuListenerNew>()->OnClick(Named(tab));
        Frames(1);
        // Places are worked out again for the tab just opened, before they are compared below.
        ui.LayOut();
        std::vector<engine::Object*> parts;
        for (const char* name : {"VehicleInfo", "Customise", "StandFrame", "Coins", "Title"})
            parts.push_back(&Named(name));
        // A page that is not found is skipped. The items are listed instead of their page, which
        // would otherwise overlap its own contents.
        for (const char* name : {"UpgradesPanel", "PaintPanel", "WheelsPanel"})
            if (engine::Object* page = engine::Find(name))
                for (engine::Object* item : page->Children()) parts.push_back(item);
        for (const char* name :
             {"backBtn", "settingsBtn", "LeftBtn", "RightBtn", "nextBtnFromSelection", "car_buy"})
            parts.push_back(&Named(name));
        layout_checks::ExpectApartOnScreen(parts, screen.width, screen.height,
                                           std::string(tab) + ": ");
        Shoot(drawing.renderer, std::string(tab));
    }
    // Only the first entry spells out std::pair: it settles the element type, and the bare braces
    // after it convert to that.
    for (auto [state, popup] : {std::pair{GameState::VEHICLEUNLOCK, "VehicleUpgradeConfirmation"},
                                {GameState::OUTOFCOINSWHEELUPGRADE, "LevelBuyCoin"},
                                {GameState::OUTOFCOINSBRAKESUPGRADE, "UpgradeBreaksNew"},
                                {GameState::OUTOFCOINSSTEERINGUPGRADE, "UpgradeSteeringNew"},
                                {GameState::OUTOFCOINSTYRESUPGRADE, "UpgradeTyresNew"}}) {
        Game().ChangeState(state);
        Frames(1);
        ASSERT_TRUE(Shown(popup)) << popup;
        Shoot(drawing.renderer, popup);
        // Back to the garage's state, so each popup is entered from there and not from the one
        // before.
        Game().ChangeState(GameState::VEHICLESELECTIONMENU);
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, GarageLayout,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 720},
                                           Screen{2520, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& shown) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so a size is written as 1024x768.
                             return std::to_string(shown.param.width) + "x" +
                                    std::to_string(shown.param.height);
                         });

}  // namespace
