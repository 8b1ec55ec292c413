#include <cstdlib>
#include <vector>

#include "HudTestSupport.h"
#include "LayoutChecks.h"
#include "content/levels/LevelKinds.h"
#include "content/levels/ParkingLevel.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "hud/HudMenuLocalize.h"

namespace {

struct Screen {
    int width, height;
    bool parking = false;  // a parking level's HUD, else a ride's
};

class HudLayout : public HudTest, public ::testing::WithParamInterface<Screen> {};

}  // namespace

// Every control and panel of the HUD on screen, none over another and none in the banner's
// strip at the bottom centre: on a ride, and on a parking level with its signs up. The pictures
// are kept to be looked at.
TEST_P(HudLayout, NothingOverlapsOrLeavesTheScreenAndTheBannerStripStaysFree) {
    const Screen screen = GetParam();
    testing_support::Offscreen drawing(screen.width, screen.height);
    engine::Renderer& renderer = drawing.renderer;
    const bool parking = screen.parking;
    if (parking) content::SetCurrentLevelKind(content::ParkingLevelKind());
    StartLevel(screen.width, screen.height);
    engine::World::Get().CreateObject("Main Camera").Add<engine::Camera>();
    // What the level shows at times, so that it is placed too.
    auto* labels = engine::FindWithTag("Hud")->Get<HudMenuLocalize>();
    labels->respawnBtn->SetActive(true);
    std::vector<const char*> shown{"FuelPanel", "CoinsPanel", "RevGauge",
                                   "GearLever", "MiniMap",    "arrow"};
    if (parking) {
        labels->nextSpotSprite->SetActive(true);
        labels->NextText->SetActive(true);
        labels->zoneText->text = "1/3";
        shown.insert(shown.end(), {"nextSpot", "NextText", "zoneText", "Life2", "ParkingArrow"});
    } else {
        labels->FastForwardBtn->SetActive(true);
        shown.push_back("RidersPanel");
    }
    Frames(2);

    std::vector<engine::Object*> parts;
    for (const auto& control : ui.Tappables()) parts.push_back(control.object);
    for (const char* name : shown) parts.push_back(engine::Find(name));
    EXPECT_GE(ui.Tappables().size(), 16u);
    layout_checks::ExpectApartOnScreen(parts, screen.width, screen.height);
    layout_checks::Shoot(renderer, ui,
                         (parking ? "hud-parking-" : "hud-") + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height));
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, HudLayout,
                         ::testing::Values(Screen{1280, 720}, Screen{960, 720}, Screen{1680, 720},
                                           Screen{1280, 720, true}, Screen{960, 720, true},
                                           Screen{1680, 720, true}),
                         [](const ::testing::TestParamInfo<Screen>& shown) {
                             return std::to_string(shown.param.width) + "x" +
                                    std::to_string(shown.param.height) +
                                    (shown.param.parking ? "Parking" : "");
                         });
