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

using layout_checks::Overlap;
using layout_checks::Within;

struct Screen {
    int width, height;
};

class GarageLayout : public GarageTest, public ::testing::WithParamInterface<Screen> {
protected:
    void Shoot(engine::Renderer& renderer, const std::string& name) {
        Frames(2);
        engine::DrawList2D overlay;
        ui.BuildDrawList(overlay);
        renderer.Draw(engine::World::Get(), &overlay);
        const Screen screen = GetParam();
        engine::SavePng(renderer.Capture(), std::string(VELMONTRA_SHOT_DIR) + "/garage-" + name +
                                                "-" + std::to_string(screen.width) + "x" +
                                                std::to_string(screen.height) + ".png");
    }
};

TEST_P(GarageLayout, NothingOverlapsOrLeavesTheScreenAndTheBannerStripStaysFree) {
    const Screen screen = GetParam();
    testing_support::Offscreen drawing(screen.width, screen.height);
    input.SetWindowSize(screen.width, screen.height, screen.width, screen.height);
    ui.SetScreenSize(engine::Vec2(screen.width, screen.height));
    UserPrefs::currentVehicle = 2;  // locked: the lock and the price show
    OpenGarage();
    engine::World::Get().CreateObject("Main Camera").Add<engine::Camera>();
    Frames(2);

    const float unit = screen.height / engine::kCanvasHeight;
    const engine::Vec4 banner{screen.width / 2.0f - 320 * unit, 0, 640 * unit, 104 * unit};
    const engine::Vec4 whole{0, 0, float(screen.width), float(screen.height)};
    for (const char* tab : {"UpgradeBtn", "PaintBtn", "WheelsBtn"}) {
        Named("VehicleSelectionMenu").Get<VehicleSelectionMenuListenerNew>()->OnClick(Named(tab));
        Frames(1);
        ui.LayOut();
        std::vector<engine::Object*> parts;
        for (const char* name : {"VehicleInfo", "Customise", "StandFrame", "Coins", "Title"})
            parts.push_back(&Named(name));
        for (const char* name : {"UpgradesPanel", "PaintPanel", "WheelsPanel"})
            if (engine::Object* page = engine::Find(name))
                for (engine::Object* item : page->Children()) parts.push_back(item);
        for (const char* name :
             {"backBtn", "settingsBtn", "LeftBtn", "RightBtn", "nextBtnFromSelection", "car_buy"})
            parts.push_back(&Named(name));
        for (size_t i = 0; i < parts.size(); ++i) {
            engine::Vec4 a = engine::Widget::Of(*parts[i])->PixelRect();
            SCOPED_TRACE(std::string(tab) + ": " + parts[i]->Name());
            EXPECT_GE(a.x, whole.x);
            EXPECT_GE(a.y, whole.y);
            EXPECT_LE(a.x + a.z, whole.z);
            EXPECT_LE(a.y + a.w, whole.w);
            EXPECT_FALSE(Overlap(a, banner)) << "in the banner strip";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                if (Within(*parts[i], *parts[j]) || Within(*parts[j], *parts[i])) continue;
                EXPECT_FALSE(Overlap(a, engine::Widget::Of(*parts[j])->PixelRect()))
                    << "over " << parts[j]->Name();
            }
        }
        Shoot(drawing.renderer, std::string(tab));
    }
    for (auto [state, popup] : {std::pair{GameState::VEHICLEUNLOCK, "VehicleUpgradeConfirmation"},
                                {GameState::OUTOFCOINSWHEELUPGRADE, "LevelBuyCoin"},
                                {GameState::OUTOFCOINSBRAKESUPGRADE, "UpgradeBreaksNew"},
                                {GameState::OUTOFCOINSSTEERINGUPGRADE, "UpgradeSteeringNew"},
                                {GameState::OUTOFCOINSTYRESUPGRADE, "UpgradeTyresNew"}}) {
        Game().ChangeState(state);
        Frames(1);
        ASSERT_TRUE(Shown(popup)) << popup;
        Shoot(drawing.renderer, popup);
        Game().ChangeState(GameState::VEHICLESELECTIONMENU);
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyOneNine, GarageLayout,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 720},
                                           Screen{2520, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& shown) {
                             return std::to_string(shown.param.width) + "x" +
                                    std::to_string(shown.param.height);
                         });

}  // namespace
