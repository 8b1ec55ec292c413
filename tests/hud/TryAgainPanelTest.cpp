// The HUD's try-again panel as a mishap brings it up: handed to the level's respawn offer when
// the HUD is enabled, over the road and clear of the banner strip, counting down from 4, and
// closed by its button. The picture is kept to be looked at.

#include <string>

#include "HudTestSupport.h"
#include "driving/hazards/CarRespawn.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "hud/HudMenuLocalize.h"

namespace {

class TryAgainPanel : public HudTest {};

TEST_F(TryAgainPanel, TheOfferCountsDownOverTheRoadAndItsButtonClosesIt) {
    testing_support::Offscreen drawing(1280, 720);
    engine::Object& hud = StartLevel();
    engine::World& world = engine::World::Get();
    world.CreateObject("Main Camera").Add<engine::Camera>();
    auto& respawn = world.CreateObject("CarRespawn").Add<CarRespawn>();
    // The HUD hands its panel over whenever it is enabled.
    hud.SetActive(false);
    hud.SetActive(true);
    Frames(1);
    engine::Object* panel = hud.Get<HudMenuLocalize>()->TryAgainPabel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(respawn.msg.Get(), panel);

    respawn.ReSpawnMsg();
    Frames(3 * 60 + 2);
    ASSERT_TRUE(panel->ActiveInHierarchy());
    auto* seconds = engine::Find("CountdownText")->Get<engine::Label>();
    EXPECT_EQ(seconds->text, "4");
    Frames(60);
    EXPECT_EQ(seconds->text, "3");
    ui.LayOut();
    const engine::Vec4 rect = engine::Widget::Of(*panel)->PixelRect();
    constexpr float kBannerTop = 104;  // pixels at 720 high
    EXPECT_GT(rect.y, kBannerTop);
    EXPECT_LT(rect.y + rect.w, 720);
    const engine::Vec4 ring = engine::Widget::Of(*engine::Find("Countdown"))->PixelRect();
    EXPECT_NEAR(ring.z, 100, 1) << "the countdown's ring, set to 100 units as it starts";

    engine::DrawList2D overlay;
    ui.BuildDrawList(overlay);
    drawing.renderer.Draw(world, &overlay);
    engine::SavePng(drawing.renderer.Capture(),
                    std::string(VELMONTRA_SHOT_DIR) + "/hud-try-again.png");

    Tap("btnTryAgain");
    EXPECT_FALSE(panel->ActiveInHierarchy());
}

}  // namespace
